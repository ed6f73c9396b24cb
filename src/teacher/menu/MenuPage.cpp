/*
 * Repaints the pupil-independent parts of the page, namely the name, the online label and the
 * debug helper, from the session's current state at every opening, enabling and change of the
 * online flag.
 */
#include "teacher/menu/MenuPage.h"

#include "app/session/Session.h"
#include "net/testing/TestHelper.h"

namespace Quillon::Pages {

void MenuPage::OnStart()
{
    Session::OnOnlineChanged.Subscribe(this, [this] { UpdateView(); });
}

void MenuPage::Open()
{
    Page::Open();
    UpdateView();
}

void MenuPage::UpdateView()
{
    offlineTextHelper->SetActive(TestHelper::IsDebugUI);
    const QString name = Session::I()->UserName;
    userNameTxt->SetText(name.isEmpty() ? "Учитель" : name);
    const bool isOffline = Session::TestVar3();
    onlineTxt->SetKey(isOffline ? "OfflineText" : "OnlineText");
    onlineTxt->SetColor(isOffline ? offlineColor : onlineColor);
}

} // namespace Quillon::Pages
