#pragma once

#include "engine/core/Component.h"
#include "foundation/log/DebugEx.h"

/// Takes log texts that the Android plug-in addresses to it by name.
class AndroidLogHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE static void Log(const QString& text) { DebugEx::Log(text); }
    /// At the normal level too, so that the plug-in's complaints do not become user reports.
    Q_INVOKABLE static void LogError(const QString& text) { DebugEx::Log(text); }
};
