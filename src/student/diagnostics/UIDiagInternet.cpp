#include "student/diagnostics/UIDiagInternet.h"

#include "app/session/Session.h"
#include "engine/platform/Settings.h"
#include "foundation/images/Colors.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"
#include "net/rest/ApiHelper.h"
#include "student/diagnostics/OnlineCheck.h"
#include "ui/dialogs/UIConfirmPanel.h"

namespace {

constexpr double SlowestKilobits = 128;

QString Coloured(const QString& text, bool isGood)
{
    return StringEx::AddColorTag(text, isGood ? Colors::Green : Colors::Red);
}

QString ServerCheckUrl()
{
    const Settings& settings = Settings::Get();
    const bool isTestServer = !settings.testServerPrefix.isEmpty() &&
                              QUrl(ApiHelper::serverUrl()).host().startsWith(settings.testServerPrefix);
    const QString url = isTestServer ? settings.testServerCheckUrl : settings.serverCheckUrl;
    return url.isEmpty() ? ApiHelper::serverUrl() : url;
}

} // namespace

void UIDiagInternet::OnStart()
{
    // The lines are composed from several texts, so they are composed again in a newly chosen language.
    Session::OnLanguageChange.Subscribe(this, &UIDiagInternet::UpdateView);
}

void UIDiagInternet::StartDiagnostic()
{
    StopAllRoutines();
    _hasReason = false;
    SetDefault();
    UpdateView();
    StartRoutine(CheckEndlessly());
    if (!Settings::Get().pingHost.isEmpty())
        StartRoutine([]() -> Routine { co_await OnlineCheck::Ping(Settings::Get().pingHost); });
}

void UIDiagInternet::ChangePingText(const QString& key)
{
    _hasReason = true;
    _pingKey = key;
    kelintaPingText->SetActive(true);
    UpdateView();
}

Routine UIDiagInternet::CheckEndlessly()
{
    online = co_await OnlineCheck::Internet(Settings::Get().internetCheckUrls);
    internetStatus = Coloured(online ? "Online" : "Offline", online);
    UpdateView();
    if (online && !Settings::Get().speedTestUrl.isEmpty())
        StartRoutine(MeasureSpeed());

    for (;;) {
        const bool answers = co_await OnlineCheck::Page(ServerCheckUrl(), Settings::Get().serverCheckAnswer);
        OnServerChecked(answers);
        co_await RealSeconds(EndlessInterval);
    }
}

Routine UIDiagInternet::MeasureSpeed()
{
    const std::optional<double> speed = co_await OnlineCheck::Speed(Settings::Get().speedTestUrl);
    if (speed)
        SpeedCheckOnOnTestCompleted(*speed);
}

void UIDiagInternet::OnServerChecked(bool isconnected)
{
    // A server that answers with nothing useful passes the check, so a request's reason outlasts a success.
    _hasReason = _hasReason && isconnected;
    kelintaPingText->SetActive(!isconnected || _hasReason);
    if (!isconnected)
        _pingKey = online ? "unstable_connection" : "no_connection";
    UpdateView();
}

void UIDiagInternet::SpeedCheckOnOnTestCompleted(double bitsPerSecond)
{
    const double kilobits = bitsPerSecond / 1000;
    _kilobits = kilobits;
    if (kilobits < SlowestKilobits) {
        const QString warning = Session::GetLanguageString("low_connection_speed");
        UIConfirmPanel::Ask({}, {}, warning + '\n' + Numbers::ShownFixed(kilobits, 1) + " kbit/s",
                            Session::GetLanguageString("OkText"));
    }
    UpdateView();
}

void UIDiagInternet::SetDefault()
{
    internetStatus.clear();
    _kilobits.reset();
}

void UIDiagInternet::UpdateView()
{
    QString speedStatus;
    if (_kilobits) {
        const QString line =
            QString("%1 %2 MBps (%3 Mbps)")
                .arg(Session::GetLanguageString("connection_speed"), Numbers::ShownFixed(*_kilobits / 8000, 3),
                     Numbers::ShownFixed(*_kilobits / 1000, 3));
        speedStatus = Coloured(line, *_kilobits >= SlowestKilobits);
    }
    internetStatusText->SetRichText(internetStatus);
    internetSpeedText->SetRichText(speedStatus);
    kelintaPingText->SetText(_pingKey.isEmpty() ? QString() : Session::GetLanguageString(_pingKey));
}
