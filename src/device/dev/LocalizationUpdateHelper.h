#pragma once

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"

/// Translates a scene that the workbench has opened on its own, without a session.
class LocalizationUpdateHelper : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(SystemLanguage, language, SystemLanguage::English)

public:
    Q_INVOKABLE void UpdateLang() const;

protected:
    void OnStart() override;
};
