#pragma once

#include "engine/core/Singleton.h"

/// Prepares the user's folder for the logs of the electronic abacus.
class AbacusLogDebugger : public Component, public Singleton<AbacusLogDebugger>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, isOn, true)

public:
    using Component::Component;

    /// Device traffic is kept by the run's log, so nothing is written here.
    static void AddLogStatic(const QString& /*str*/, bool /*needTime*/ = true) {}

protected:
    void OnCreate() override;
};
