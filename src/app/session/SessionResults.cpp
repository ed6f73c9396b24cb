/*
 * Records how exercises ended, updates the win streak and tells the caller when the result is
 * saved. Simulator results take one of two routes: a form to the old server, whose outcome reaches
 * the callback, or a local record through StatManager, with a copy to HomeworkApi for users who
 * are not guests. Lesson steps are kept only locally, and olympic totals go only to the old
 * server. What was played comes from currentSequenceResponse, so results must be written before
 * another sequence replaces it.
 */
#include "app/session/Session.h"

#include "app/roles/GameRoles.h"
#include "app/session/OldServer.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/api/HomeworkApi.h"
#include "net/saves/StatManager.h"
#include "net/topics/KelintaUtility.h"

using namespace OldServer;

namespace {

/// A result that is kept locally is confirmed after this many seconds.
constexpr float LocalSaveTime = 1;

} // namespace

void Session::RequestWriteResult(const Callback<bool>& callback, const AnswerResult& answer, const IFlashGame* host)
{
    DebugEx::Log("Созд. стату");
    const bool isRight = answer.correctAnswer == answer.inputAnswer;
    CountInStreak(isRight);

    // Filled once for both routes. The homework id comes from the entry for this game type, and
    // without a host seq is left empty.
    const StatisticsRequest request{
        .token = token,
        .theme = GetTopic(answer.themeIds, KelintaUtility::GetTopicSize(answer.gameType)),
        .gameType = answer.gameType,
        .speed = answer.speed,
        .calculate = answer.calculate,
        .digits = answer.capacity,
        .result = int(isRight),
        .correctAnswer = answer.correctAnswer,
        .inputAnswer = answer.inputAnswer,
        .oneString = answer.oneString,
        .task_id = homeworkIds[answer.gameType],
        .optype = answer.optype,
        .opnum = answer.opnum,
        .actions = answer.actions,
        .seq = host ? host->PlayedSequence() : std::vector<int>(),
    };

    if (WritesToOldServer()) {
        // The length of the stored sequence takes precedence over the count given by the caller,
        // which is used only when no sequence is stored.
        const int played = currentSequenceResponse ? int(currentSequenceResponse->sequence.size()) : request.actions;
        Form form = UserForm();
        form.Add("theme", JsonEx::ToText(JsonEx::From(request.theme)))
            .Add("speed", Numbers::Format(request.speed, "0.00"));
        form.Add("actions", played).Add("calculate", request.calculate).Add("digits", request.digits);
        form.Add("result", request.result).Add("in_string", int(request.oneString)).Add("task_id", request.task_id);
        form.Add("type", int(request.gameType)).Add("optype", request.optype).Add("opnum", request.opnum);
        AddPlayedSequence(form, request.correctAnswer, request.inputAnswer);
        WriteToOldServer(STAT_URL, form, callback);
        return;
    }
    // Guests skip this commit, but their result is still written locally below.
    if (!IsGuest())
        HomeworkApi::CommitSimulatorSeq(request);
    StatManager::WriteStat(request);
    // Reports success after the delay without looking at the outcome of the commit; the old server
    // route passes its callback to the write instead.
    Invoke([callback] { callback(true); }, LocalSaveTime);
}

void Session::AddPlayedSequence(Form& form, int correctAnswer, int inputAnswer) const
{
    // The four fields are added together or not at all. No stored sequence, or a start_time that
    // is unreadable, zero or negative, leaves the form as it was.
    if (!currentSequenceResponse || Numbers::ParseLong(currentSequenceResponse->start_time).value_or(0) <= 0)
        return;
    form.Add("sequence", KelintaUtility::GetSequenceString(currentSequenceResponse->sequence));
    form.Add("start_time", currentSequenceResponse->start_time);
    form.Add("correct_answer", correctAnswer).Add("input_answer", inputAnswer);
}

// A step solved with a hint is stored as not right: answers 7 and 7 with wasHint set give a result
// of 0. The win streak is not touched, and nothing is sent from here.
void Session::RequestWriteResult(const LessonStepResult& step, int correctAnswer, int inputAnswer)
{
    DebugEx::Log("Записываем статистику");
    StatManager::WriteStat(StatisticsRequest{
        .token = token,
        .themeStr = step.topic,
        .gameType = step.gameType,
        .speed = step.checkTime,
        .calculate = step.eabacus ? 0 : 1,
        .digits = step.digits,
        .result = int(correctAnswer == inputAnswer && !step.wasHint),
        .correctAnswer = correctAnswer,
        .inputAnswer = inputAnswer,
        .oneString = step.inline_,
        .optype = step.opType,
        .opnum = step.opNum,
        .actions = 2,
    });
}

void Session::RequestWriteMultResult(ICallback* callback, float time, int factor, int digits, float showTime,
                                     int abacus)
{
    // No answer is passed in to compare, so each call counts as a win.
    IncrementWinStreak();
    const MultStatisticsRequest request{token, time, showTime, factor, digits, homeworkIds[GameType::Multiply], abacus};
    // Wrapped once so that both routes below can finish with the same callback.
    const Callback<bool> saved = ICallback::Later(callback, CallbackAction::DataSave);

    if (WritesToOldServer()) {
        Form form = UserForm();
        form.Add("time", Numbers::Format(time, "0.00")).Add("factor", factor).Add("digits", digits);
        form.Add("task_id", request.task_id).Add("show_time", Numbers::ToText(showTime));
        WriteToOldServer(STAT_MULT_URL, form, saved);
        return;
    }
    if (!IsGuest())
        HomeworkApi::CommitSimulatorMultSeq(request);
    StatManager::WriteStat(request);
    Invoke([saved] { saved(true); }, LocalSaveTime);
}

// A single olympic answer only changes the streak; nothing is stored or sent here. Waiting for the
// end of the frame keeps the callback from running inside the caller's own call.
void Session::RequestWriteOlympicSingleResult(ICallback* callback, bool isCorrectAnswer)
{
    CountInStreak(isCorrectAnswer);
    StartRoutine([saved = ICallback::Later(callback, CallbackAction::DataSave)]() -> Routine {
        co_await EndOfFrame();
        saved(true);
    });
}

// Goes to the old server without asking WritesToOldServer, and leaves neither a local record nor a
// change in the streak.
void Session::RequestWriteOlympicTotalResult(const Action& callback, int levelId, int correctAnswers, float playTime)
{
    Form form = UserForm();
    form.Add("levelId", levelId)
        .Add("correct_answer", correctAnswers)
        .Add("play_time", Numbers::Format(playTime, "0.0000"));
    WriteToOldServer(SAVE_OLYMPIC_RESULT, form, {this, callback});
}

// Uses the same theme and game type as RequestSoakSequence. The answers are not given and keep
// their defaults, and the result takes the same route as one from a real game.
void Session::WriteSoakResult(Action done)
{
    RequestWriteResult({this, done},
                       {.themeIds = {0}, .gameType = GameType::Minus, .speed = 1, .capacity = 1, .actions = 1});
}
