#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"

/// The form on which a user writes to the school.
class UIFeedbackPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, message)
    SCENE_REF(Field, email)

public:
    /// Run once by Close.
    static inline Action onCloseCallback;

    void Init();
    Q_INVOKABLE void Send();
    /// Closes the panel switcher's form.
    Q_INVOKABLE void OnClose();
    /// Closes this form, wherever it lies.
    Q_INVOKABLE void Close();
    void FeedbackResponse(const std::optional<QString>& callbackMessage);

protected:
    void OnCreate() override;

private:
    void MarkMessage(bool refused);
    void MarkEmail(bool refused);

    QColor defaultMessagePlaceholderColor;
    QColor defaultEmailPlaceHolderColor;
    QColor defaultEmailColor;
};
