#pragma once

#include "tests/support/Journey.h"

namespace Demo = Standin::Demo;

/// A journey through a student edition, with the way from launch into the room. Each step that finds the edition not
/// yet started launches the default one; call Launch first for another.
class StudentJourney : public Journey
{
public:
    /// Ends on the start screen.
    void Launch(const Edition& edition = Editions::Ar(), QSize windowSize = {1280, 720});

    // Both end in the room, with the camera at rest.
    void EnterAsGuest();
    void EnterAs(const Demo::Person& person);
    /// As EnterAs, but stays at the homework card, if there is one, instead of going on to the games.
    void EnterForHomework(const Demo::Person& person);
    /// By the button at the shelf. Ends on the choice between pupil and guest.
    void SignOut();

    void OpenUserChoice();
    void OpenSignInForm();
    void SubmitSignIn(const QString& email, const QString& password);
    void ArriveInRoom();
    static bool IsInRoom();
};
