#pragma once

#include "app/props/Clickable.h"

/// The sign that leads a signed-in pupil into the school room.
class SchoolSign : public Clickable
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Whether a prop may take the user away from the games now: no exercise, homework or lesson is running, and with
    /// the AR room loaded the camera shows the whole room.
    static bool MayLeaveGames();

protected:
    void Clicked(const PressedObjects& components) override;
};
