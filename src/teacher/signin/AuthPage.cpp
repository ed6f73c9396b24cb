/*
 * Signs in with an e-mail address and password, offers a choice when the account has several
 * profiles, then loads data in a fixed chain. A press runs from OnStartButton through AuthApi to
 * OnAuthResponse and Login; the session's OnLogin event then raises onLoginCallback, which opens
 * the menu, shows the groups panel and fetches the pupils, then the groups. Session::TestVar3
 * marks a sign-in with an offline user and keeps fetched lists out of the cache.
 */
#include "teacher/signin/AuthPage.h"

#include "app/session/Session.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "net/api/AuthApi.h"
#include "net/api/UserApi.h"
#include "net/topics/KelintaTexts.h"
#include "teacher/groups/GroupsPanel.h"
#include "teacher/menu/MenuPage.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/screens/Rows.h"
#include "teacher/signin/SchoolsPanel.h"
#include "teacher/signin/UIUser.h"

namespace Quillon {
namespace {

// Falls back to the cached groups when the request gave none, so the panel is filled either way.
void OnGetGroups(const std::optional<GroupList>& groups)
{
    if (groups && !Session::TestVar3())
        QuorApp::CacheGroup(*groups);
    QuorUIManager::I()->GetPanel<GroupsPanel>()->OnGroupsLoaded(groups ? *groups : QuorApp::GetGroupsFromCache());
}

} // namespace

void AuthPage::OnCreate()
{
    Session::IsNewApi = true;
    // Kept because a refused sign-in replaces both the prompt's text and its colour; the next
    // press puts these back.
    _promptKey = password->placeholder->Key();
    _promptColor = password->placeholder->Color();
    Session::OnLogin.Subscribe(this, [] { onLoginCallback.Raise(); });
    Init();
}

void AuthPage::Init()
{
    if (const auto stored = Session::LoadLoginPassword()) {
        login->SetText(stored->login);
        password->SetText(stored->password);
    }
    // Dropping this page's subscriptions first keeps a repeated Init from opening the menu and
    // loading the groups twice. The menu is subscribed before GetGroups, which shows a panel.
    onLoginCallback.Unsubscribe(this);
    onLoginCallback.Subscribe(this, OpenMenuPage);
    onLoginCallback.Subscribe(this, GetGroups);
}

void AuthPage::Open()
{
    Page::Open();
    LogOut();
}

void AuthPage::LogOut()
{
    _signingIn = false;
    Session::I()->LogOut({}, false, true);
    ShowProfiles(false);
}

void AuthPage::OnStartButton()
{
    if (_signingIn)
        return;
    const QString email = login->Text().trimmed().toLower();
    login->SetText(email);
    if (!KelintaUtility::IsProperEmail(email)) {
        Session::ShowMessage("WrongLoginFormat");
        return;
    }
    ShowPasswordPrompt(_promptKey, _promptColor);

    Session& session = *Session::I();
    Session::IsNewApi = true; // Every sign-out clears it.
    session.SetLogin(email);
    session.CurrentEmail = email;
    session.CurrentPassword = password->Text().trimmed();
    // Set before the request goes out and cleared by its answer or by LogOut.
    _signingIn = true;
    AuthApi::Login(email, session.CurrentPassword, {this, &AuthPage::OnAuthResponse});
}

void AuthPage::OnAuthResponse(const std::optional<std::vector<Profile>>& authResponse)
{
    _signingIn = false;
    // No answer counts as a connection problem only when the server was unreachable; otherwise it
    // is treated like an empty profile list, as a wrong login or password.
    if (!authResponse && AuthApi::unreachable) {
        Session::ShowMessage("no_connection");
        return;
    }
    if (!authResponse || authResponse->empty()) {
        ShowPasswordPrompt("WrongLoginPassword", Theme::Berry());
        password->SetText({});
        return;
    }

    Session::SaveLoginSettings(login->Text().trimmed(), password->Text().trimmed());
    // Rows of an earlier sign-in would otherwise stay beside the new ones.
    TransformEx::DestroyAllChildren(userListContent);
    for (const Profile& profile : *authResponse) {
        const Action choose(this, [this, profile] { Login(profile, std::nullopt); });
        AddRow<UIUser>(userTemplate, userListContent)->SetValues(profile.name(), choose);
    }
    // A single profile needs no choice, so the list stays hidden.
    if (authResponse->size() == 1)
        Login(authResponse->front(), std::nullopt);
    else
        ShowProfiles(true);
}

void AuthPage::Login(const Profile& profile, const std::optional<AuthUser>& offlineUser)
{
    // Set before anything else because the loading steps after sign-in read it to decide whether
    // to write the cache.
    Session::SetTestVar3(offlineUser.has_value());
    if (profile.role_id != Session::TeacherRoleId) {
        DebugEx::Log("Нужен акк учителя");
        Session::ShowMessage("WrongAccountType");
        return;
    }

    Session& session = *Session::I();
    Session::IsNewApi = true;
    if (offlineUser) {
        session.CurrentUserId = offlineUser->id;
        session.ProfileSelectCallback(*offlineUser, true);
    } else {
        session.SetUserCredentials(profile, false);
    }
}

void AuthPage::OpenMenuPage()
{
    QuorUIManager::I()->OpenPage<MenuPage>(true);
}

void AuthPage::GetGroups()
{
    QuorUIManager::I()->ShowGroups();
    // Bound to the UI manager, since this function is static and has no page to bind to.
    UserApi::GetAllStudents({QuorUIManager::I(), OnGetAllStudents});
}

void AuthPage::OnGetAllStudents(const std::optional<StudentList>& students)
{
    if (students && !Session::TestVar3())
        QuorApp::CacheAllStudent(*students);
    // Pupils are stored before the groups are requested, so AllStudents is already set when the
    // groups panel gets its data. A failed request stores null and the chain still goes on.
    QuorApp::AllStudents = students;
    UserApi::GetGroups({QuorUIManager::I(), OnGetGroups});
}

void AuthPage::OnQuitButton()
{
    // From the login form this asks whether to quit; from the profile list it only goes back to
    // the form.
    if (loginPasswordPanel.IsActive())
        QuorUIManager::I()->OpenPanel<SchoolsPanel>(true);
    else
        LogOut();
}

void AuthPage::TogglePassword(bool value)
{
    password->SetContentType(value ? Field::Content::Standard : Field::Content::Password);
    password->Focus();
}

void AuthPage::ShowProfiles(bool shown) const
{
    loginPasswordPanel.SetActive(!shown);
    userSelectionPanel.SetActive(shown);
}

void AuthPage::ShowPasswordPrompt(const QString& key, const QColor& color) const
{
    password->placeholder->SetKey(key);
    password->placeholder->SetColor(color);
}

} // namespace Quillon
