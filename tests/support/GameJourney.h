#pragma once

#include "net/records/GameType.h"
#include "tests/support/DeviceJourney.h"

class GameSettings;

/// A journey that picks games from the shelf and plays them.
class GameJourney : public DeviceJourney
{
public:
    /// Clicks the game's prop on the shelf. Ends at its settings board, with the camera at rest.
    void OpenGame(GameType type);
    /// Clicks the gear, and waits until the board has turned.
    void OpenTopics();
    /// Presses the start button of a flash game, and waits for its count-in to begin.
    void StartFlashGame();
    /// Waits for the number pad, types on it and submits.
    void Answer(int number);
    /// Waits until the reaction is over and the settings board is back.
    void AwaitMenu();
    void AwaitCamera();

    /// The school answers every further request for a plus-and-minus sequence with this one.
    void ServeSequence(const std::vector<int>& numbers);
    /// Of the flash exercise that is being played.
    static std::vector<int> Sequence();
    static int RightAnswer();
    static GameSettings& Chosen();
};
