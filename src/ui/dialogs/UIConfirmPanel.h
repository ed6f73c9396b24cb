#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/Button.h"
#include "net/rest/ApiRoles.h"

/// The application's one yes/no dialog. It also tells why the server has ended a session.
class UIConfirmPanel : public Component, public Singleton<UIConfirmPanel>, public IServerNotices
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, messageText)
    SCENE_REF(Button, yesButton)
    SCENE_OBJECT(noButton)

public:
    /// Opens the dialog, if a loaded scene has one. `text` is rich text.
    static void Ask(Action yes, Action no = {}, const QString& text = {}, const QString& yesText = {});

    /// Without a text it asks the default question. With one, the no button shows only when `no` is given.
    void Init(Action yes, Action no, const QString& text, const QString& yesText);
    void ShowServerNotice(const QString& text, const QString& yesText, Action yes) override
    {
        Ask(std::move(yes), {}, text, yesText);
    }
    Q_INVOKABLE void OnYes() { Answer(yesCallback); }
    Q_INVOKABLE void OnNo() { Answer(noCallback); }

private:
    void Answer(const Action& callback);

    Action yesCallback;
    Action noCallback;
    int _questions = 0;
};
