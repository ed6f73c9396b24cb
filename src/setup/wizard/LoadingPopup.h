#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "foundation/log/DebugEx.h"

namespace EKelintaWiFi::UI {

/// Takes a page's place while that works, and tells how far it has come.
class LoadingPopup : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(loadingButton)
    SCENE_REF(Label, loadingText)

public:
    void SetLoading(bool flag, const QString& text, bool isButton)
    {
        if (text != loadingText->Text())
            DebugEx::Log((flag ? "Setup loading:" : "Setup hide:") + text);
        loadingText->SetText(text);
        loadingButton.SetActive(isButton);
        SetActive(flag);
    }
};

} // namespace EKelintaWiFi::UI
