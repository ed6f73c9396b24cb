#include "setup/pages/EAListItem.h"

#include "engine/widgets/RichText.h"
#include "foundation/language/Lang.h"
#include "foundation/text/StringEx.h"
#include "setup/pages/PasswordPage.h"

namespace EKelintaWiFi::UI {

EAListItem* EAListItem::Add(QQmlComponent* blueprint, const SceneObject& list, const WiFiScanResult& result,
                            bool eabacusSelect)
{
    auto* row = SceneObject::Instantiate(blueprint, list).GetComponent<EAListItem>();
    row->UpdateView(result, eabacusSelect);
    return row;
}

void EAListItem::RemoveAll(const SceneObject& list)
{
    for (const SceneObject& row : list.Children()) {
        row.SetActive(false);
        row.Destroy();
    }
}

void EAListItem::UpdateView(const WiFiScanResult& result, bool eabacusSelect)
{
    _result = result;
    _eabacusSelect = eabacusSelect;
    targetImage->SetInteractable(eabacusSelect || (result.IsValidName() && !result.Is5G()));
    if (eabacusSelect) {
        nameText->SetText(result.SSID);
        macText->SetText(WiFiSetup::I()->mode == SetupMode::Green ? result.ip : result.mac);
        return;
    }
    const QString band = result.Is5G() ? StringEx::AddColorTag("(5GHz)", Theme::Berry())
                                       : StringEx::AddColorTag("(2.4GHz)", Theme::Leaf().darker(130));
    nameText->SetRichText(band + ' ' + RichText::Escape(result.SSID));
    macText->SetText(result.IsValidName() ? result.mac : Lang::Text("NameErrorText1"));
}

void EAListItem::Select(bool userSelect) const
{
    if (_eabacusSelect) {
        PlatformsManager::I->SelectEA(_result);
        return;
    }
    PlatformsManager::I->SelectWifi(_result);
    SetupPages& pages = *SetupPages::I();
    if (userSelect) {
        pages.GetPage<PasswordPage>()->UpdateSelect(_result);
        pages.ShowPage<PasswordPage>();
    }
    pages.UpdateView();
}

void EAListItem::SetSelect(const WiFiScanResult& current) const
{
    targetImage->SetColor(current == _result ? selectedColor : normalColor);
}

} // namespace EKelintaWiFi::UI
