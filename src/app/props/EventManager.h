#pragma once

#include "engine/core/Event.h"
#include "engine/core/SceneObject.h"

#include <QPointF>
#include <QStringList>

/// What lies under a press: the interface's items, topmost first, or one object of the world, or nothing.
using PressedObjects = std::vector<SceneObject>;

/// Decides whether a press was meant for the interface or for the 3D world, and tells every prop.
class EventManager
{
public:
    static inline Event<const PressedObjects&> OnFocusChange;
    static inline const QStringList WorldLayerMask{"Default"};

    /// Called once a frame: casts the world ray for a new press and dispatches it.
    static void DispatchPress();
    /// `component` is what the world ray hit, if anything. It counts only when no item lies over it.
    static void OnClick(QPointF eventPosition, const SceneObject& component);
    /// What the latest press landed on.
    static const SceneObject& Selected() { return _selected; }

private:
    static inline SceneObject _selected;
};
