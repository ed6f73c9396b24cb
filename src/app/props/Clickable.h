#pragma once

#include "app/props/EventManager.h"
#include "engine/core/Component.h"

/// A prop of the 3D world. While it is enabled it hears of every press, and decides for itself whether it was meant.
class Clickable : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

Q_SIGNALS:
    /// For the scene: `onClick: ...`.
    void click();

protected:
    virtual void Clicked(const PressedObjects& /*components*/) { Q_EMIT click(); }
    bool IsMeant(const PressedObjects& components) const
    {
        return !components.empty() && components.front() == Object();
    }

    void OnEnable() override { EventManager::OnFocusChange.Subscribe(this, &Clickable::Clicked); }
    void OnDisable() override { EventManager::OnFocusChange.Unsubscribe(this); }
};
