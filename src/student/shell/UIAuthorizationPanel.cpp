#include "student/shell/UIAuthorizationPanel.h"

#include "app/session/Session.h"
#include "net/api/AuthApi.h"
#include "net/topics/KelintaTexts.h"
#include "student/shell/UIUserAuthToggle.h"

namespace {

const QString OldAppVersion = "old_app_version";
constexpr float OldAppVersionSeconds = 5;

void SetPlaceholder(const Field& field, const QString& key,
                    const QColor& color = QColor::fromRgbF(0.196f, 0.196f, 0.196f, 0.5f))
{
    field.placeholder->SetKey(key);
    field.placeholder->SetColor(color);
}

} // namespace

void UIAuthorizationPanel::Init()
{
    if (const auto stored = Session::LoadLoginPassword()) {
        login->SetText(stored->login);
        password->SetText(stored->password);
    }
    SetLogingIn(false);
    SetPlaceholder(*login, "LoginInputFieldPlaceholderText");
    SetPlaceholder(*password, "PasswordInputFieldPlaceholderText");
    // Whoever comes next must not find the stored password in the clear.
    isPasswordVisible->SetOnWithoutNotify(false);
    password->SetContentType(Field::Content::Password);
    ClearUserList();
    ShowForm();
}

void UIAuthorizationPanel::OnStartButton()
{
    if (LogingIn())
        return;
    const QString email = login->Text().trimmed().toLower();
    login->SetText(email);
    if (!KelintaUtility::IsProperEmail(email)) {
        Session::ShowMessage("WrongLoginFormat");
        return;
    }

    SetLogingIn(true);
    Session* session = Session::I();
    session->SetLogin(email);
    session->CurrentEmail = email;
    session->CurrentPassword = password->Text().trimmed();
    RequestLogin();
}

void UIAuthorizationPanel::RequestLogin()
{
    Session::IsNewApi = true;
    AuthApi::Login(login->Text(), password->Text().trimmed(),
                   {_request, std::bind_front(&UIAuthorizationPanel::OnAuthResponse, this)});
}

void UIAuthorizationPanel::OnAuthResponse(const std::optional<std::vector<Profile>>& profiles)
{
    SetLogingIn(false);
    if (!profiles || profiles->empty()) {
        ShowRefusal();
        return;
    }

    Session::SaveLoginSettings(login->Text().trimmed(), password->Text().trimmed());
    ClearUserList();
    for (const Profile& profile : *profiles) {
        const SceneObject entry =
            SceneObject::Instantiate(userTemplate, userListContent, {{"place", int(userList.size())}});
        entry.GetComponent<UIUserAuthToggle>()->Init(profile, {this, &UIAuthorizationPanel::OnToggleUser});
        userList.emplace_back(entry.GetComponent<Toggle>());
    }

    if (userList.size() == 1) {
        userList.front()->SetOn(true);
    } else {
        loginPasswordPanel.SetActive(false);
        userSelectionPanel.SetActive(true);
    }
}

void UIAuthorizationPanel::OnOldAuthResponse(const std::optional<AuthResponse>& reply)
{
    if (!reply || reply->info == u"Redirect to new api" || reply->data.empty()) {
        RequestLogin();
        return;
    }

    Session::IsNewApi = false;
    if (reply->data.front().token == OldAppVersion) {
        OnAuthResponse(std::nullopt);
        Session::ShowMessage(OldAppVersion, OldAppVersionSeconds);
    } else {
        OnAuthResponse(std::vector<Profile>(reply->data.begin(), reply->data.end()));
    }
}

void UIAuthorizationPanel::ShowRefusal()
{
    if (Session::IsNewApi && AuthApi::unreachable) {
        Session::ShowMessage("no_connection");
    } else {
        SetPlaceholder(*password, "WrongLoginPassword", Theme::Berry());
        password->SetText({});
    }
    ShowForm();
}

void UIAuthorizationPanel::ShowForm()
{
    loginPasswordPanel.SetActive(true);
    userSelectionPanel.SetActive(false);
}

void UIAuthorizationPanel::ClearUserList()
{
    for (const SceneObject entry : std::exchange(userList, {})) {
        entry.SetParent({});
        entry.Destroy();
    }
}

void UIAuthorizationPanel::TogglePassword()
{
    password->SetContentType(isPasswordVisible->IsOn() ? Field::Content::Standard : Field::Content::Password);
    password->Focus();
}

void UIAuthorizationPanel::OnToggleUser(UIUserAuthToggle* userToggle)
{
    for (Toggle* toggle : userList) {
        if (toggle->Object() != userToggle->Object())
            toggle->SetOn(false);
    }
    userSelectionPanel.SetActive(false);
}

void UIAuthorizationPanel::OnQuitButton()
{
    _request.Renew();
    Session::I()->LogOut();
}
