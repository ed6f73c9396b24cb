#pragma once

#include "engine/widgets/Field.h"
#include "foundation/store/Student.h"
#include "net/records/Profile.h"
#include "teacher/screens/Page.h"

namespace Quillon {

/// Signs a teacher in, then loads their pupils and groups.
class AuthPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Field, login)
    SCENE_REF(Field, password)
    SCENE_TEMPLATE(userTemplate)
    SCENE_OBJECT(loginPasswordPanel)
    SCENE_OBJECT(userSelectionPanel)
    SCENE_OBJECT(userListContent)

public:
    /// Raised once the chosen profile is signed in.
    static inline Event<> onLoginCallback;

    void Init();
    void Open() override;
    void LogOut();

    Q_INVOKABLE void OnStartButton();
    Q_INVOKABLE void OnQuitButton();
    Q_INVOKABLE void TogglePassword(bool value);

    void OnAuthResponse(const std::optional<std::vector<Profile>>& authResponse);
    void Login(const Profile& profile, const std::optional<AuthUser>& offlineUser);

    static void OpenMenuPage();
    static void GetGroups();
    static void OnGetAllStudents(const std::optional<StudentList>& students);

protected:
    void OnCreate() override;

private:
    void ShowProfiles(bool shown) const;
    void ShowPasswordPrompt(const QString& key, const QColor& color) const;

    QString _promptKey;
    QColor _promptColor;
    /// Another press meanwhile would send a second sign-in, whose answer would sign in again.
    bool _signingIn = false;
};

} // namespace Quillon
