#pragma once

#include "engine/core/Component.h"

namespace Utils {

/// The base of views that show a language key's text anew each time they are enabled.
class LocalizationHelper : public Component
{
    Q_OBJECT
    QML_ANONYMOUS
    SCENE_VALUE(QString, key, {})

public:
    virtual void UpdateView() {}

protected:
    void OnEnable() override { UpdateView(); }
};

} // namespace Utils

using Utils::LocalizationHelper;
