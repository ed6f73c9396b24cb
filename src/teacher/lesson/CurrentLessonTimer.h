#pragma once

#include "engine/widgets/Label.h"
#include "teacher/lesson/LessonManager.h"

namespace Quillon::UI {

/// Makes the label that carries it show the time left in the lesson.
class CurrentLessonTimer : public Component
{
    Q_OBJECT
    QML_ELEMENT

protected:
    void OnStart() override { _text = Object().GetComponent<Label>(); }
    void OnFrame() override { _text->SetText(LessonManager::I()->GetStringTimer()); }

private:
    QPointer<Label> _text;
};

} // namespace Quillon::UI
