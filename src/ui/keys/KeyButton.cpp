#include "ui/keys/KeyButton.h"

#include "engine/input/Input.h"
#include "engine/widgets/Button.h"
#include "foundation/log/DebugEx.h"

void KeyButton::LogOnClick() const
{
    DebugEx::Log("LogOnClick() - " + (button ? button->Text() : QString()));
}

void KeyButton::OnCreate()
{
    button = Object().GetComponentInParent<Button>();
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
        button->ShowPressed(false);
}

void KeyButton::Down()
{
    if (!button)
        return;
    button->ShowPressed(true);
    button->Click();
}
