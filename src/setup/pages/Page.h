#pragma once

#include "engine/platform/Platform.h"
#include "setup/wizard/SetupPages.h"
#include "setup/wizard/WiFiSetup.h"

namespace EKelintaWiFi::UI {

/// A page of the wizard. One with `isRefresh` starts its work when it is shown, behind the loading pop-up.
class Page : public UIPage
{
    Q_OBJECT
    QML_NAMED_ELEMENT(SetupPage)

public:
    void Show() override;
    void Hide() override;

    /// Ignored unless this is the current page, so that a late result cannot cover another.
    virtual void SetLoading(const QString& text, bool isButton);
    /// As above, and composed again in a language that is chosen while it is shown. `asItStands` passes by what a
    /// page adds to its texts.
    void SetLoading(std::function<QString()> compose, bool isButton, bool asItStands = false);
    bool IsLoading() const { return IsActive() && Pages().loadingPopup->IsActive(); }

protected:
    static SetupPages& Pages() { return *SetupPages::I(); }
    static WiFiSetup& Wizard() { return *WiFiSetup::I(); }
    static PlatformsManager& Platforms() { return *PlatformsManager::I; }
    static bool IsGreenRoute() { return Wizard().mode == SetupMode::Green; }
    static bool IsAndroid() { return Platform::Current() == Platform::Kind::Android; }

    void OnDisable() override { _visit.Renew(); }

    /// Owns the answers that the page waits for. They are dropped when it is left, or the wizard is closed.
    Lifetime _visit;

private:
    void OnLanguageChange();
    QString TypeName() const { return QString(metaObject()->className()).section("::", -1); }

    std::function<QString()> _loadingText;
    bool _loadingButton = false;
    bool _loadingAsItStands = false;
    bool _followsLanguage = false;
};

} // namespace EKelintaWiFi::UI
