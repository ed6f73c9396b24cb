#pragma once

class Replay;

/// The grandpa's part in a round. Each reaction is added to the host's follow-ups, and reports to it when it ends.
namespace Reactions {

/// Turns the camera to the grandpa, unless animations are switched off.
void LookAtGrandpa();
/// Joy, a dance for a winning streak, or anger, each with its sound.
void ToAnswer(Replay& host, bool isRight);
/// A meal, if a part of the homework's time has passed.
void EatIfDue(Replay& host);

} // namespace Reactions
