/*
 * Closes on yes, then ends the lesson as an ordinary finish rather than a sign-out, so
 * LessonManager shows the totals before it drops the lesson.
 */
#pragma once

#include "engine/widgets/Button.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// Asks before the lesson is ended.
class EndLessonWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, yesBtn)

protected:
    void OnCreate() override
    {
        yesBtn->onClick.Subscribe(this, [this] {
            Close();
            LessonManager::I()->EndLesson(false);
        });
    }
};

} // namespace Quillon
