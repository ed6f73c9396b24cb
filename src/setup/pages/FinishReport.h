#pragma once

#include "engine/widgets/Label.h"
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
        // The report's wording is fixed: it reads the same in every language.
        countText->SetText(StringEx::Format(QString("Количество счет с прошитим WiFi: {0}\nВсе счеты прошились?"),
                                            {QString::number(numAbacusSuccess)}));
    }
    Q_INVOKABLE static void Yes() { Pages().NextPage(); }
    Q_INVOKABLE void No() const { Pages().ShowPage(errorPage); }
};

} // namespace EKelintaWiFi::UI
