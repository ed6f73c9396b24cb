#pragma once

#include "engine/core/Component.h"
#include "engine/platform/SystemLanguage.h"

/// Opens the schools' web sites, country by country.
class UIAdPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    Q_INVOKABLE void OnUA() { OpenSite(SystemLanguage::Ukrainian); }
    Q_INVOKABLE void OnBY() { OpenSite(SystemLanguage::Belarusian); }
    Q_INVOKABLE void OnPL() { OpenSite(SystemLanguage::Polish); }
    Q_INVOKABLE void OnMD() { OpenSite(SystemLanguage::Romanian); }
    Q_INVOKABLE void OnIT() { OpenSite(SystemLanguage::Italian); }
    Q_INVOKABLE void OnES() { OpenSite(SystemLanguage::Estonian); }
    /// The international site, which the settings list as the English one.
    Q_INVOKABLE void OnCA();
    Q_INVOKABLE void Back();
    Q_INVOKABLE void OnQuitButton();

private:
    static void OpenSite(SystemLanguage language);
};
