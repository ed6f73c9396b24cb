#pragma once

#include "engine/widgets/Button.h"
#include "engine/widgets/Dropdown.h"
#include "engine/widgets/Label.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// Offers more time when the lesson's is up, and ends the lesson when the teacher does not answer.
class LessonContinueWind : public Window
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Dropdown, dropdownMinutes)
    SCENE_REF(Button, buttonText)
    SCENE_REF(Label, timerText)

public:
    void Open() override;
    void Close() override;

    Q_INVOKABLE void AddMinutes();
    Q_INVOKABLE void OnSelectedMinutes();
    Q_INVOKABLE void OnStopLesson();

protected:
    void OnFrame() override;

private:
    void Init();
    void UpdateButtonText() { buttonText->SetText(dropdownMinutes->Text()); }

    float _timer = 0;
    bool timerActive = false;
};

} // namespace Quillon
