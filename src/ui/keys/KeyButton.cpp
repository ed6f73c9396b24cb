#include "ui/keys/KeyButton.h"

#include "engine/input/Input.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Button.h"
#include "foundation/log/DebugEx.h"

void KeyButton::LogOnClick() const
{
    DebugEx::Log("LogOnClick() - " + (button ? button->Text() : QString()));
}

void KeyButton::OnCreate()
{
    button = Object().GetComponentInParent<Button>();
    // A key that is switched off keeps its colours.
    if (button)
        button->SetDimsWhenDisabled(false);
}

void KeyButton::OnStart()
{
    if (button)
        button->SetTinted(false);
    Up();
}

void KeyButton::OnFrame()
{
    if (Input::KeyDown(Qt::Key(key)))
        Down();
    else if (Input::KeyUp(Qt::Key(key)))
        Up();
}

void KeyButton::Up()
{
    if (button)
        StartColorTween(button->Color(), false);
}

void KeyButton::Down()
{
    if (!button)
        return;
    StartColorTween(button->PressedColor(), false);
    // A button that is switched off stays deaf to its key as well.
    button->Click();
}

void KeyButton::StartColorTween(const QColor& targetColor, bool instant)
{
    if (button)
        Tween::Property(button, "faceColor", targetColor, instant ? 0.0f : button->fadeDuration).InRealTime();
}
