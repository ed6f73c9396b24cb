#pragma once

#include "app/session/Session.h"
#include "foundation/language/Lang.h"
#include "foundation/text/StringEx.h"
#include "setup/pages/Page.h"

namespace EKelintaWiFi::UI {

/// Tells how many devices have taken the network, and asks whether that is all of them.
class FinishReport : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, countText)
    SCENE_REF(UIPage, errorPage)

public:
    void Init(int numAbacusSuccess)
    {
        _count = numAbacusSuccess;
        // The count is part of the text, so the text is composed again in a newly chosen language.
        if (!std::exchange(_followsLanguage, true))
            Session::OnLanguageChange.Subscribe(this, &FinishReport::ShowCount);
        ShowCount();
    }
    Q_INVOKABLE static void Yes() { Pages().NextPage(); }
    Q_INVOKABLE void No() const { Pages().ShowPage(errorPage); }

private:
    void ShowCount() const
    {
        countText->SetText(StringEx::Format(Lang::Text("SetupReport"), {QString::number(_count)}));
    }

    int _count = 0;
    bool _followsLanguage = false;
};

} // namespace EKelintaWiFi::UI
