#pragma once

#include "app/popups/Popup.h"
#include "engine/widgets/Button.h"

/// Shows the popup queue's messages, which are rich text.
class UIWarning : public Popup
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, message)
    /// All that is seen of the message. It starts hidden.
    SCENE_OBJECT(canvasGroup)
    /// Yes, then no.
    SCENE_LIST(Button, buttons)

public:
    void ChangeTransparency(float transparency) override { canvasGroup.SetOpacity(transparency); }
    void SetActive(bool isActive) override { canvasGroup.SetActive(isActive); }
    void SetText(const QString& text) override { message->SetRichText(text); }
    void SetElement(const PopupItem& item) override;

    Q_INVOKABLE void OnYesButtonClick() { Answer(0); }
    Q_INVOKABLE void OnNoButtonClick() { Answer(1); }

protected:
    void OnCreate() override { SetActive(false); }

private:
    void Answer(size_t button) const;

    PopupItem popup;
};
