#include "setup/pages/Page.h"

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
    if (Pages().IsCurrentPage(this))
        Pages().SetLoading(true, text, isButton);
}

} // namespace EKelintaWiFi::UI
