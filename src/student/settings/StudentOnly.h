#pragma once

#include "app/session/Session.h"
#include "net/testing/TestHelper.h"

/// Hides an object from guests and teachers.
class StudentOnly : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(target)
    /// They do see it in test mode.
    SCENE_VALUE(bool, isTest, false)

protected:
    void OnStart() override
    {
        const bool isStudent = !Session::I()->IsGuest() && !Session::I()->IsTeacher();
        target.SetActive(isStudent || (isTest && TestHelper::IsTestMode()));
    }
};
