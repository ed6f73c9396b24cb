/*
 * Talks to the school's servers about sign-in, profile choice, study limits, messages and
 * feedback. Old-server calls go through the Exchange coroutine, which posts a form and hands the
 * reply to a continuation; with the new API the limits and messages come from UserApi. Both routes
 * end in the same callback types, so callers need not know which server answered. Limits end up in
 * maxTopicId, MaxHomeworkId and maxCapacity, and teachers and graduates are lifted to the last
 * topic after each update.
 */
#include "app/session/Session.h"

#include "app/roles/GameRoles.h"
#include "app/roles/SessionRoles.h"
#include "app/services/MailSender.h"
#include "app/session/OldServer.h"
#include "engine/platform/Platform.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/api/UserApi.h"

#include <QCoreApplication>

using namespace OldServer;

namespace {

const QString OutdatedApp = "old_app_version";
constexpr int LastOldTopic = 54;
constexpr int LastNewTopic = 62;

void RefreshShelf()
{
    if (auto* shelf = Singleton<IGameShelf>::I())
        shelf->ToggleStandard();
}

// The parameters are taken by value because the coroutine outlives its caller's arguments:
// references would dangle once it suspends at co_await.
Routine Exchange(QString path, Form form, std::function<void(const ApiReply&)> then)
{
    const ApiReply reply = co_await Post(path, form);
    then(reply);
}

} // namespace

Form Session::UserForm() const
{
    return Form().Add("token", token);
}

void Session::AskOldServer(const QString& path, const Form& form, const std::function<void(const QString&)>& then)
{
    StartRoutine(Exchange(path, form, [then](const ApiReply& reply) { then(TextOf(reply)); }));
}

void Session::WriteToOldServer(const QString& path, const Form& form, const Callback<bool>& saved)
{
    // A reply counts as saved only if it succeeded and also carries text; an empty body is
    // reported as false.
    const auto report = [saved](const ApiReply& reply) { saved(reply.Succeeded() && !TextOf(reply).isEmpty()); };
    StartRoutine(Exchange(path, form, report));
}

void Session::RequestLogin(const QString& login, const QString& password, const Api::Reply<AuthResponse>& callback)
{
    if (auto* services = Singleton<IGameServices>::I(); services && services->IsAuthenticated())
        services->ReportProgress(Settings::Get().achievementId, 100);

    Form form;
    // Base64 output is plain ASCII, so fromLatin1 loses nothing, whatever characters the password
    // has: "abc" is sent as "YWJj".
    form.Add("log", login).Add("pwd", QString::fromLatin1(password.toUtf8().toBase64()));
    form.Add("app_version", QCoreApplication::applicationVersion())
        .Add("ip", myIP)
        .Add("device", Platform::DeviceModel());
    AskOldServer(AUTH_URL, form, [this, login, callback](const QString& text) {
        // Checked before parsing. The caller gets an ordinary response with a single user whose
        // token is the marker itself, and CurrentEmail stays unchanged.
        if (text.contains(OutdatedApp)) {
            callback(AuthResponse{.data = {AuthUser{.token = OutdatedApp}}});
            return;
        }
        if (!text.isEmpty() && text != "{}")
            CurrentEmail = login;
        callback(JsonEx::ParseAs<AuthResponse>(text));
    });
}

void Session::RequestProfileSelect(const QString& userToken, const Api::Reply<ProfileSelectResponse>& callback)
{
    // The guest token is known only locally, so it is confirmed without a request.
    if (userToken == DEFAULT_TOKEN) {
        callback(ProfileSelectResponse{{}, DEFAULT_TOKEN});
        return;
    }
    AskOldServer(PROFILE_SELECT, Form().Add("token", userToken), [callback](const QString& text) {
        auto reply = JsonEx::ParseAs<ProfileSelectResponse>(text);
        // Text that is not a profile selection becomes a reply with an error, which lets the
        // caller tell it from an empty answer.
        if (!reply && !text.isEmpty())
            reply.emplace().error = "The reply is not a profile selection";
        callback(reply);
    });
}

// Guests get no limits, and teachers and graduates on the new API get fixed ones without a
// request. The new API branches pass through OnGetLastTopic, which applies the limits itself
// before the callback; the old server branch leaves applying them to the callback.
void Session::RequestSchoolSettings(const Api::Reply<SchoolSettingsResponse>& callback)
{
    if (IsGuest()) {
        callback(std::nullopt);
    } else if (IsOldApi()) {
        AskOldServer(SCHOOL_SETTINGS, UserForm(),
                     [callback](const QString& text) { callback(RecordOf<SchoolSettingsResponse>(text.toLower())); });
    } else if (IsTeacher() || IsGraduate()) {
        OnGetLastTopic(callback, AccessStatus{.game_topic = "M3", .digits = 2});
    } else {
        UserApi::GetLastTopic({this, [this, callback](const auto& access) { OnGetLastTopic(callback, access); }});
    }
}

void Session::OnGetLastTopic(const Api::Reply<SchoolSettingsResponse>& callback,
                             const std::optional<AccessStatus>& access)
{
    const AccessStatus last = access.value_or(AccessStatus());
    // An absent topic counts as "S2" and zero digits as 1, so a pupil without a record still gets
    // a starting level. The topic code is converted to the old numbering because the limits are
    // compared as numbers.
    const SchoolSettingsResponse limits{
        .topic = QString::number(AccessStatus::GetOldTopic(last.game_topic.isEmpty() ? "S2" : last.game_topic)),
        .digits = QString::number(last.digits == 0 ? 1 : last.digits),
    };
    OnSettingsLoaded(limits);
    callback(limits);
}

void Session::OnSettingsLoaded(const std::optional<SchoolSettingsResponse>& schoolLimit)
{
    // Without a reply a pupil keeps the previous limits. Teachers and graduates go on, since their
    // topic limit does not depend on the reply.
    if (!schoolLimit && !IsTeacher() && !IsGraduate())
        return;
    const SchoolSettingsResponse limits = schoolLimit.value_or(SchoolSettingsResponse());
    ApplyTopicLimit(limits.topic);
    maxCapacity = Numbers::ParseInt(limits.digits).value_or(0);
    DebugEx::Log(QString("Topic: %1. Digits: %2").arg(maxTopicId).arg(maxCapacity));
    // Must follow ApplyTopicLimit, which would otherwise overwrite the lifted values. The line
    // logged above therefore shows the topic before the lift.
    LiftLimitsOfTeachersAndGraduates();
    RefreshShelf();
}

void Session::UpdateMaxTopicIds()
{
    if (IsGuest())
        return;
    // Unlike OnSettingsLoaded, this callback leaves maxCapacity alone. Even without limits it
    // refreshes the shelf and the chooser, and the chooser comes last so that it receives the
    // lifted MaxHomeworkId.
    RequestSchoolSettings({this, [this](const std::optional<SchoolSettingsResponse>& limits) {
                               if (limits)
                                   ApplyTopicLimit(limits->topic);
                               LiftLimitsOfTeachersAndGraduates();
                               RefreshShelf();
                               if (auto* topics = Singleton<ITopicChooser>::I())
                                   topics->UpdateThemes(MaxHomeworkId);
                           }});
}

void Session::ApplyTopicLimit(const QString& topic)
{
    // Text that is not a number gives 0 for both limits.
    maxTopicId = MaxHomeworkId = Numbers::ParseInt(topic).value_or(0);
}

void Session::LiftLimitsOfTeachersAndGraduates()
{
    // A teacher gets 62 on the new API and 54 on the old server, whatever the reply said.
    if (IsTeacher() || IsGraduate())
        maxTopicId = MaxHomeworkId = IsNewApi ? LastNewTopic : LastOldTopic;
}

void Session::LoadMessage(const Callback<QString>& callback)
{
    // Shared by both servers, so an empty or failed message shows the same translated text.
    const auto deliver = [callback](const QString& text) {
        callback(text.isEmpty() ? GetLanguageString("no_push_message") : text);
    };
    if (IsNewApi) {
        UserApi::GetMessage(
            {this, [deliver](const std::optional<QString>& text) { deliver(text.value_or(QString())); }});
        return;
    }
    AskOldServer(PUSH_MESSAGE_URL, UserForm(), [deliver](const QString& text) {
        deliver(JsonEx::ParseAs<PushMessage>(text).value_or(PushMessage()).text);
    });
}

void Session::SendFeedback(const QString& email, const QString& message,
                           const Callback<std::optional<QString>>& callback)
{
    // Feedback goes to the school's own address if a signed-in user has one, otherwise to the
    // recipient from the settings.
    const bool hasSchool = !IsGuest() && !contactFranchizeEmail.isEmpty();
    const QString recipient = hasSchool ? contactFranchizeEmail : Settings::Get().mailRecipient;
    MailSender::AutoInstance()->Send(email, UserName, recipient, "Kelinta: " + UserName, message, callback);
}
