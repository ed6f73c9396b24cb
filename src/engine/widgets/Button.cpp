/*
 * Makes clicks of left presses that are let go inside the item. The handlers share `_held`, which
 * lasts from the press to the release or the loss of the grab, while `_pressed` follows whether
 * the pointer is still inside.
 */
#include "engine/widgets/Button.h"

#include <QCursor>

Button::Button()
{
    setAcceptedMouseButtons(Qt::LeftButton);
    setAcceptHoverEvents(true);
    setCursor(Qt::PointingHandCursor);
}

void Button::SetText(const QString& text)
{
    if (caption)
        caption->SetText(text);
}

void Button::Click()
{
    if (isVisible() && isEnabled())
        Activate();
}

void Button::Activate()
{
    Q_EMIT clicked();
    onClick.Raise();
}

void Button::mousePressEvent(QMouseEvent* event)
{
    event->accept();
    _held = true;
    Change(_pressed, true);
    onPress.Raise();
}

void Button::mouseMoveEvent(QMouseEvent* event)
{
    Change(_pressed, _held && contains(event->position()));
}

void Button::mouseReleaseEvent(QMouseEvent* event)
{
    // Worked out before mouseUngrabEvent clears `_held`.
    const bool isClick = _held && contains(event->position());
    mouseUngrabEvent();
    if (isClick)
        Click();
}

void Button::mouseUngrabEvent()
{
    Change(_pressed, false);
    // Reached on release and also when Qt takes the grab away; the exchange raises onRelease once
    // per press.
    if (std::exchange(_held, false))
        onRelease.Raise();
}
