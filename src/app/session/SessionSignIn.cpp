/*
 * Signs users in and out. A profile or a guest becomes an AuthUser, SetUserCredentials has the
 * server confirm the choice, and ProfileSelectCallback fills the session's fields, applies the
 * role, raises the events and, unless this is a reset, loads the game. Signing out runs the other
 * way: LogOut loads the main scene, whose callback resets the session and signs in an empty guest
 * through the same path. DEFAULT_TOKEN marks a guest throughout and keeps such users away from the
 * server.
 */
#include "app/session/Session.h"

#include "app/popups/PopupController.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/SessionRoles.h"
#include "app/scenes/GameHelper.h"
#include "engine/core/Time.h"
#include "foundation/prefs/SecurePlayerPrefs.h"
#include "net/api/AuthApi.h"
#include "net/api/HomeworkApi.h"
#include "net/rest/ApiHelper.h"
#include "net/saves/StatManager.h"

namespace {

const QString LoginKey = "login";
const QString PasswordKey = "password";

// DEFAULT_TOKEN is what makes this user a guest; the role and status vary with how the guest came
// about.
AuthUser Guest(const QString& name, int status, const QString& role)
{
    return {.token = Session::DEFAULT_TOKEN,
            .name = name,
            .status = status,
            .role = role,
            .role_id = Session::DEFAULT_ROLE_ID};
}

AuthUser ChosenGuest()
{
    return Guest(Session::GetLanguageString("GuestButtonText"), Session::GraduateStatus, {});
}

AuthUser TeacherFrom(const Profile& profile)
{
    return {.token = profile.token,
            .name = profile.name(),
            .hw_type = profile.hw_type,
            .status = profile.status,
            .role = profile.role,
            .role_id = profile.role_id,
            .id = profile.id};
}

// Adds the course and payment fields, which ApplyRole and CourseId need for a pupil, to those
// shared with a teacher.
AuthUser PupilFrom(const Profile& profile)
{
    AuthUser user = TeacherFrom(profile);
    user.course_id = profile.course_id;
    user.notification = profile.notification;
    user.balance = profile.balance;
    return user;
}

/// The days of the month on which a debt is mentioned.
bool IsPaymentDue()
{
    const int day = Time::Calendar().date().day();
    return day >= 6 && day <= 10;
}

} // namespace

void Session::SaveLoginSettings(const QString& login, const QString& password)
{
    SecurePlayerPrefs::SetString(LoginKey, login);
    SecurePlayerPrefs::SetString(PasswordKey, password);
    SecurePlayerPrefs::Save();
}

std::optional<StoredLogin> Session::LoadLoginPassword()
{
    const StoredLogin stored{SecurePlayerPrefs::GetString(LoginKey), SecurePlayerPrefs::GetString(PasswordKey)};
    // A login is of use only with its password, so if either is empty the result is the same as
    // when nothing was stored.
    return stored.login.isEmpty() || stored.password.isEmpty() ? std::nullopt : std::optional(stored);
}

void Session::InitLoadingGamingScene(const std::optional<Profile>& profile)
{
    GameHelper::ShowLoading(true);
    SetUserCredentials(profile ? PupilFrom(*profile) : ChosenGuest(), false);
}

// Confirms the user with the server in use. A guest skips this and finishes within the call; for
// others the rest of the sign-in waits for the reply.
void Session::SetUserCredentials(const AuthUser& user, bool reset)
{
    if (user.token == DEFAULT_TOKEN) {
        ProfileSelectCallback(user, reset);
        return;
    }
    CurrentUserId = user.id;
    CourseId = user.course_id;
    if (IsNewApi) {
        AuthApi::ProfileSelection(user.id, ApiHelper::TransactionKey(),
                                  {this, [this, user, reset] { ProfileSelectCallback(user, reset); }});
        return;
    }
    RequestProfileSelect(user.token, {this, [this, user, reset](const std::optional<ProfileSelectResponse>& reply) {
                                          AuthUser confirmed = user;
                                          // The old server may issue a new token for the chosen
                                          // profile. Without one, the token the user came with
                                          // stays in use.
                                          if (reply && !reply->token.isEmpty())
                                              confirmed.token = reply->token;
                                          ProfileSelectCallback(confirmed, reset);
                                      }});
}

// Goes through AuthApi whatever IsNewApi says. For a profile the callback receives true, so the
// game is not loaded from here; the reset argument counts only for a guest.
void Session::SetUserCredentials(const std::optional<Profile>& profile, bool reset)
{
    const AuthUser user = profile ? TeacherFrom(*profile) : ChosenGuest();
    if (user.token == DEFAULT_TOKEN) {
        ProfileSelectCallback(user, reset);
        return;
    }
    CurrentUserId = user.id;
    AuthApi::ProfileSelection(user.id, ApiHelper::TransactionKey(),
                              {this, [this, user] { ProfileSelectCallback(user, true); }});
}

void Session::ProfileSelectCallback(const AuthUser& user, bool reset)
{
    const bool isGuest = user.token == DEFAULT_TOKEN;
    token = user.token;
    if (!isGuest && IsNewApi) {
        // On the new API the working token is the one ApiHelper holds, not the one in the profile.
        // If it is empty the sign-in cannot go on: the session falls back to the guest token and
        // logs out before any user field is changed.
        if (ApiHelper::token.isEmpty()) {
            token = DEFAULT_TOKEN;
            LogOut();
            return;
        }
        token = ApiHelper::token;
        ApiHelper::SetTransactionKey(token);
    }

    CurrentUser = user;
    UserName = user.name;
    // A user with id 42 gets "id42".
    UserId = QString("id%1").arg(user.id);
    contactFranchizeEmail = user.franch_email;
    if (auto* cache = Singleton<ITeacherCache>::I(); cache && IsNewApi)
        cache->SaveCurrentTeacher();
    ApplyRole(user);

    // The events come after the role and user fields are set, because listeners may read them.
    OnPermissionsChange.Raise(!isGuest);
    if (!isGuest && IS_TEACHER_APP())
        OnLogin.Raise();
    // LoadGame comes last: it uses the name, role and guest state set above.
    if (!reset)
        LoadGame();
}

void Session::ApplyRole(const AuthUser& user)
{
    status = user.status;
    if (IsNewApi) {
        RoleId = user.role_id;
        // Mentioned only from the 6th to the 10th: a balance of -5 sets the flag on the 6th and
        // not on the 11th. The old server sends a ready flag instead.
        payNotification = IsPaymentDue() && user.balance < 0;
        return;
    }
    RoleId = user.role == OLD_DEFAULT_ROLE_ID ? DEFAULT_ROLE_ID : 0;
    Role = user.role;
    payNotification = user.notification == 1;
    // Case and outer spaces are ignored, so " Manual " is Manual; other words give None. The enum
    // needs the leading :: because the member of the same name hides it.
    const QString kind = user.hw_type.trimmed().toLower();
    HomeworkType = kind == "manual" ? ::HomeworkType::Manual
                   : kind == "auto" ? ::HomeworkType::Auto
                                    : ::HomeworkType::None;
}

void Session::ResetUser()
{
    // Cleared first, so that the guest sign-in at the end takes the old-server branch of
    // ApplyRole, where OLD_DEFAULT_ROLE_ID maps to DEFAULT_ROLE_ID.
    IsNewApi = false;
    CurrentEmail.clear();
    CurrentPassword.clear();
    ApiHelper::ClearCredentials();

    ClearHomeworkIds();
    ClearAutoHomework();
    dedAssetUri.clear();
    maxTopicId = 2;
    MaxHomeworkId = 2;
    maxCapacity = 1;
    // Passing true for reset keeps this sign-in from loading the game.
    SetUserCredentials(Guest({}, -1, OLD_DEFAULT_ROLE_ID), true);
}

void Session::ResetSession(bool stopAllRoutines)
{
    if (stopAllRoutines)
        StopAllRoutines();
    Time::SetScale(1);
    ResetUser();
    StatManager::Reset();

    if (auto* panels = Singleton<IPanelSwitcher>::I()) {
        // The greetings appear only on the first reset of a run; later ones go straight to the
        // choice of user type.
        if (freshStart)
            panels->GoGreetings();
        else
            panels->GoUserTypePanel();
        panels->GoTimerPanel(false);
    }
    freshStart = false;
}

void Session::LogOut(const Action& logoutCallback, bool stopAllRoutines, bool init)
{
    StatManager::Reset();
    if (auto* popups = PopupController::I())
        popups->SkipAll();

    const Action reset(this, [this, stopAllRoutines] { ResetSession(stopAllRoutines); });
    // A given callback replaces ResetSession instead of adding to it, so a caller who passes one
    // takes over resetting the user. The steps below happen in both cases.
    GameHelper::SceneLoad("main", logoutCallback ? logoutCallback : reset);
    LoadGamingScene = false;
    HomeworkApi::currentHomework.reset();
    ISchoolRoom::mode = Mode::Default;

    // During initialisation the devices are kept.
    if (auto* devices = Singleton<IDeviceOwner>::I(); devices && !init)
        devices->ReleaseAllDevices();
}
