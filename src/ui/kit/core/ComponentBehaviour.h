#pragma once

#include "engine/core/Component.h"

#include <QQuickItem>

namespace Components {

/// The base of the kit's controls. A control is a component; its view is the items that the scene hands to it.
class ComponentBehaviour : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool useGlobalThemeColors MEMBER UseGlobalThemeColors)
    /// While false, the control leaves the colours of its view alone.
    SCENE_VALUE(bool, m_ChangeColor, false)

public:
    /// Applies the stored settings: at the start, and again whenever a scene has changed them.
    Q_INVOKABLE virtual void OnValidate() {}
    /// Hands the present colours to the view.
    virtual void SetColors() {}

    RoutineHandle DelayCall(const Action& callback, float delay)
    {
        return callback ? Invoke(callback, delay) : RoutineHandle();
    }

    /// For design tools only.
    bool UseGlobalThemeColors = true;

protected:
    void OnStart() override { OnValidate(); }

    QQuickItem* GetRectTransform() const { return Object().Item(); }

    /// `graphic` is any item with a colour, or absent.
    static void Paint(const SceneObject& graphic, const QColor& color)
    {
        if (graphic)
            graphic.Get()->setProperty("color", color);
    }
};

/// The base of the kit's containers.
class ComponentHolder : public Components::ComponentBehaviour
{
    Q_OBJECT
    QML_ANONYMOUS
};

} // namespace Components
