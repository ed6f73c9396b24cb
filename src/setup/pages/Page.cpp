#include "setup/pages/Page.h"

#include "app/session/Session.h"

namespace EKelintaWiFi::UI {

void Page::Show()
{
    DebugEx::Log("Show page: " + TypeName());
    UIPage::Show();
    if (isRefresh)
        Refresh();
}

void Page::Hide()
{
    DebugEx::Log("Hide page: " + TypeName());
    UIPage::Hide();
    if (isRefresh)
        LoadingDone();
}

void Page::SetLoading(const QString& text, bool isButton)
{
    _loadingText = {};
    if (Pages().IsCurrentPage(this))
        Pages().SetLoading(true, text, isButton);
}

void Page::SetLoading(std::function<QString()> compose, bool isButton, bool asItStands)
{
    // By value: the composer may be this page's own, which showing a text forgets.
    if (!std::exchange(_followsLanguage, true))
        Session::OnLanguageChange.Subscribe(this, &Page::OnLanguageChange);
    asItStands ? Page::SetLoading(compose(), isButton) : SetLoading(compose(), isButton);
    _loadingText = std::move(compose);
    _loadingButton = isButton;
    _loadingAsItStands = asItStands;
}

void Page::OnLanguageChange()
{
    if (_loadingText && IsLoading())
        SetLoading(_loadingText, _loadingButton, _loadingAsItStands);
}

} // namespace EKelintaWiFi::UI
