/*
 * Runs manual and automatic homework: it fetches the tasks, keeps the countdown for the automatic
 * kind and sends each of its answers to the old server. The map reply sets the clock and its cap,
 * StepHomeworkClock then counts down and reports each loss of a part, and ClearAutoHomework puts
 * all of it back. The set id and brief index stored when a set is requested are sent again with
 * every answer, so a set must be requested before results are written.
 */
#include "app/session/Session.h"

#include "app/roles/GameRoles.h"
#include "app/session/OldServer.h"
#include "engine/core/Time.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"

#include <cmath>

using namespace OldServer;

namespace {

/// The map's reply for a school that has set up no automatic homework.
const QString NoSettings = "no_settings";

} // namespace

void Session::SetHomeworkSet(bool value)
{
    // exchange returns the old value, so the log line is red when the flag really changes and dark
    // green when the same value is set again.
    const QColor color = std::exchange(isHomeworkSet, value) != value ? Colors::Red : Colors::DarkGreen;
    DebugEx::Log(
        StringEx::AddColorTagForEditor(QString("isHomeworkSet changed: %1").arg(value ? "True" : "False"), color));
}

void Session::ClearHomeworkIds()
{
    homeworkIds.clear();
    SetHomeworkSet(false);
    PauseTimer();
}

void Session::ClearAutoHomework()
{
    DebugEx::Log("ClearAutoHomework");
    // A cap of 0 also switches off the part reports in StepHomeworkClock. The part count goes back
    // to the full number so that the next homework can report its first loss.
    AutoHWTimer = autoHWTimerCap = 0;
    autoHWTimerPart = homeworkTotalParts;
    SetHomeworkSet(false);
    PauseTimer();
}

void Session::StartTimer()
{
    if (!isHomeworkSet)
        return;
    autoHWPlaying = true;
    autoHWSavedTime = AutoHWTimer;
}

void Session::UpdateTimerOnCorrectAnswer(float bonusTime)
{
    DebugEx::Log("UpdateTimerOnCorrectAnswer");
    // The bonus shortens the time still to be played, and the clock stops at zero: 5 seconds left
    // with a bonus of 8 gives 0, not -3.
    AutoHWTimer = std::max(AutoHWTimer - bonusTime, 0.0f);
}

void Session::StepHomeworkClock()
{
    AutoHWTimer -= Time::Delta();
    // The cap is tested first because PartsLeft divides by it. The event is raised only when the
    // count falls, and once per step even if several parts ran out together.
    if (autoHWTimerCap > 0 && PartsLeft() < autoHWTimerPart) {
        autoHWTimerPart = PartsLeft();
        OnHomeworkTimerPartUpdated.Raise(autoHWTimerPart);
    }
}

// Rounds up, so a part counts until it is wholly used: with a cap of 100, 41 left and ten parts,
// 4.1 becomes 5. The clamp comes before the cast because converting a float beyond the range of
// int is undefined.
int Session::PartsLeft() const
{
    constexpr float most = 1e6f; // The server may send any numbers.
    return int(std::clamp(std::ceil(AutoHWTimer / autoHWTimerCap * float(homeworkTotalParts)), -most, most));
}

void Session::RequestManualHomework(const Api::Reply<ManualHomeworkResponse>& callback, GameType type)
{
    Form form = UserForm();
    // Multiplication has an address of its own, so the type is sent only for the other games.
    if (type != GameType::Multiply)
        form.Add("game_type", int(type));
    AskOldServer(type == GameType::Multiply ? HOMEWORK_MULT_URL : HOMEWORK_URL, form, [=, this](const QString& text) {
        auto homework = RecordOf<ManualHomeworkResponse>(text);
        // Raised for any text other than an empty object, even if no record could be read from it.
        if (!text.isEmpty() && text != "{}")
            OnManualHomeworkPartReceived.Raise();
        if (homework) {
            // The id is kept per game type, and the result writers send it back as task_id.
            homeworkIds[type] = homework->id;
            homework->gameType = type;
        }
        callback(homework);
    });
}

void Session::RequestAutoHomeworkMap(const MapReply& callback)
{
    const Form form = UserForm().Add("current_date", Numbers::ToText(Time::CalendarMilliseconds()));
    AskOldServer(AUTO_HOMEWORK_MAP, form, [this, callback](const QString& text) {
        // Both outcomes without a map end here. The quoted word alone calls back with two empty
        // values; an object that contains the quoted word is parsed too, and passed on if its
        // response is not empty.
        if (text.contains(NoSettings)) {
            // Only a reply that quotes the word among more can be the other reply; the quoted word alone says no more.
            const bool mayBeOther = text.contains(NoSettings + '"') && text != '"' + NoSettings + '"';
            const auto other = mayBeOther ? JsonEx::ParseAs<AutoHWMapAltResponse>(text) : std::nullopt;
            callback(std::nullopt, other && !other->response.isEmpty() ? other : std::nullopt);
            return;
        }
        const auto map = JsonEx::ParseAs<AutoHomeworkMap>(text);
        if (map) {
            // Both values must be stored before PartsLeft is called, since it divides one by the
            // other. With a cap of 0 the event is left out, but the callback still gets the map.
            autoHWTimerCap = float(map->game_duration);
            AutoHWTimer = float(map->time_remainder);
            if (autoHWTimerCap > 0)
                OnHomeworkMapReceived.Raise(PartsLeft());
        }
        callback(map, std::nullopt);
    });
}

void Session::RequestAutoHomework(const Callback<AutoHomeworkResponse>& callback, const QString& setId, int briefIndex)
{
    // Set before the reply arrives; RequestWriteAutoHWResult sends both with each answer.
    currentSetId = setId;
    currentBriefIndex = briefIndex;
    DebugEx::Log(QString("set_id: %1, brief_index: %2").arg(setId, QString::number(briefIndex)));

    const Form form = UserForm().Add("set_id", setId).Add("brief_index", briefIndex);
    AskOldServer(AUTO_HOMEWORK_SET, form, [this, callback](const QString& text) {
        auto set = RecordOf<AutoHomeworkResponse>(text);
        // A missing set or one without topics ends the homework: the clock is cleared, the shelf
        // returns to standard games and a message is shown. The caller's callback does not run.
        if (!set || set->topic.empty()) {
            ClearAutoHomework();
            if (auto* shelf = Singleton<IGameShelf>::I())
                shelf->GoStandardGames();
            ShowMessage("data_error");
            return;
        }
        if (TestHelper::IsTestMode())
            set->opnum = "fifty";
        if (auto* counters = Singleton<IDailyCounters>::I())
            counters->BeginGame(UserName, set->calculate, set->game_type, set->digits, set->speed);
        callback(*set);
    });
}

void Session::RequestWriteAutoHWResult(GameType gameType, ICallback* callback, int correctAnswer, int inputAnswer,
                                       float time, int factor)
{
    const bool isRight = correctAnswer == inputAnswer;
    CountInStreak(isRight);
    if (auto* counters = Singleton<IDailyCounters>::I())
        counters->CountAnswer(isRight);
    DebugEx::Log(QString("Auto homework answer %1, counted for the day; win streak %2")
                     .arg(isRight ? "right" : "wrong")
                     .arg(winStreak));

    // The cast drops the fraction, so 0.9 seconds left is sent as 0 and already marks the end
    // point below.
    const auto secondsLeft = qint64(AutoHWTimer);
    Form form = UserForm();
    form.Add("set_id", currentSetId).Add("brief_index", currentBriefIndex).Add("result", int(isRight));
    form.Add("brief_timer", QString::number(secondsLeft));
    if (gameType == GameType::Multiply)
        form.Add("time", Numbers::ToText(time)).Add("factor", factor);
    form.Add("end_point", int(secondsLeft <= 0));
    AddPlayedSequence(form, correctAnswer, inputAnswer);

    // The token is replaced in a copy made for the log; the form that is sent keeps its own.
    DebugEx::Log(QString::fromUtf8(Form(form).Set("token", {}).Encode()));
    WriteToOldServer(AUTO_HOMEWORK_STAT, form, ICallback::Later(callback, CallbackAction::DataSave));
}
