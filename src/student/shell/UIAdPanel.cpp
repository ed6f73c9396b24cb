#include "student/shell/UIAdPanel.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "student/shell/UIGreetings.h"

namespace {

void Open(const QString& site)
{
    if (!site.isEmpty())
        Platform::OpenUrl(site);
}

} // namespace

void UIAdPanel::OpenSite(SystemLanguage language)
{
    Open(Session::GetUrlByLanguage(language));
}

void UIAdPanel::OnCA()
{
    Open(Settings::Get().sites.value("English"));
}

void UIAdPanel::Back()
{
    IPanelSwitcher::Find<UIGreetings>(PanelId::Greetings)->OnStartBtn();
}

void UIAdPanel::OnQuitButton()
{
    Session::Quit();
}
