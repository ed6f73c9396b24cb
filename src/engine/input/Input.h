#pragma once

#include "engine/core/SceneObject.h"

#include <QPointF>

class QEvent;
class QQuickItem;

/// The primary pointer (mouse or first finger) and the keys, as of this frame. Positions are in stage units, from the
/// top left corner. Widgets get their events from Qt as usual; this is for the 3D world and for shortcuts.
class Input
{
public:
    /// Went down in this frame. A press and a release never share a frame, however quick the click was.
    static bool PointerDown();
    static bool PointerUp();
    static bool PointerHeld();
    static QPointF PointerPosition();
    static QPointF PointerDelta();
    /// Whether the pointer was last a finger.
    static bool IsTouch();
    /// Notches turned in this frame.
    static float Wheel();
    /// What UiAt gave when the latest press came in, before any widget reacted to it.
    static std::vector<SceneObject> PressedUi();

    static bool KeyDown(Qt::Key key);
    static bool KeyUp(Qt::Key key);
    static bool KeyHeld(Qt::Key key);
    /// A key or the pointer went down in this frame.
    static bool AnyKeyDown();

    /// The visible items at `position` that take presses, topmost first.
    static std::vector<SceneObject> UiAt(QPointF position);
    /// The item with the keyboard focus, if any.
    static SceneObject Selected();
    /// Whether the keys are going into an editable text field.
    static bool IsTyping();

    /// Off, fingers after the first are ignored by widgets too.
    static void SetMultiTouch(bool enabled);

    /// Notes an event of the window. True when it is to be kept from the widgets.
    static bool Record(const QEvent& event);

private:
    friend class FrameLoop;
    static void BeginFrame();
};
