#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Field.h"
#include "engine/widgets/Toggle.h"
#include "net/records/Profile.h"

class UIUserAuthToggle;

/// Signs an account in by e-mail and password, and lets the user pick one of its profiles.
class UIAuthorizationPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// A toggle that carries a UIUserAuthToggle.
    SCENE_TEMPLATE(userTemplate)
    SCENE_REF(Field, login)
    SCENE_REF(Field, password)
    SCENE_REF(Toggle, isPasswordVisible)
    SCENE_OBJECT(loginPasswordPanel)
    SCENE_OBJECT(userSelectionPanel)
    SCENE_OBJECT(userListContent)
    /// A sign-in request is on its way.
    VIEW_STATE(bool, logingIn, LogingIn, false)

public:
    Q_INVOKABLE void Init();
    Q_INVOKABLE void OnStartButton();
    Q_INVOKABLE void TogglePassword();
    Q_INVOKABLE void OnQuitButton();

    void OnAuthResponse(const std::optional<std::vector<Profile>>& profiles);
    void OnOldAuthResponse(const std::optional<AuthResponse>& reply);
    void OnToggleUser(UIUserAuthToggle* userToggle);

Q_SIGNALS:
    void viewChanged();

protected:
    void OnDisable() override { _request.Renew(); }

private:
    void RequestLogin();
    void ShowRefusal();
    void ShowForm();
    void ClearUserList();

    std::vector<QPointer<Toggle>> userList;
    /// Owns the reply, which counts only while the panel is still shown.
    Lifetime _request;
};
