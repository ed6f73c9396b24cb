#include "device/games/EKInput.h"

#include "app/roles/ISchoolRoom.h"
#include "device/EKManager.h"
#include "device/EKUtils.h"
#include "device/registry/EKConfig.h"
#include "engine/core/Time.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/api/HomeworkApi.h"
#include "net/records/Homework.h"

namespace {

/// A homework's times travel as multiples of this.
constexpr int UnitMilliseconds = 100;
/// A number that is shown twice running gets a gap, or it would look like one.
constexpr int RepeatGapUnits = 5;

QString SecondsSince(double start)
{
    return Numbers::Fixed(Time::Real() - start, 3);
}

void LogInHomework(const QString& line)
{
    if (ISchoolRoom::mode == Mode::Homework)
        DebugEx::Log(line);
}

std::vector<int> MultipliersOf(const std::vector<Operation>& operations, bool isInline)
{
    std::vector<int> multipliers;
    for (std::size_t i = 0; i < operations.size(); ++i) {
        const bool repeats = i + 1 < operations.size() && operations[i].GetNumber() == operations[i + 1].GetNumber();
        multipliers.push_back(operations[i].time / UnitMilliseconds + (repeats && !isInline ? RepeatGapUnits : 0));
    }
    return multipliers;
}

} // namespace

void EKInput::OnStart()
{
    EKManager* manager = EKManager::I();
    if (!manager)
        return;
    manager->OnGetSummary.Subscribe(this, [this](EKelinta&, const auto& reply) { OnGetSummary(reply.appMsg); });
    manager->OnGetStat.Subscribe(this, [this](EKelinta&, const auto& reply) {
        stat = reply.appMsg;
        OnEASubmit(summary && summary->okNum == stat->count, reply.appMsg);
    });
}

TaskGame EKInput::CreateTask(GameType gameType, float startDelay, float speed, float hint, bool inString, bool inMind,
                             const QStringList& sequence, const std::optional<GameSequence>& multSequence)
{
    TaskGame game(multSequence, startDelay);
    game.gameType = gameType;
    game.sequence = sequence;
    game.timeoutHint = TaskGame::ToTimeout(hint);
    game.speed = game.timeoutCheck = TaskGame::ToTimeout(speed);
    game.timeoutsMultipliers = {1};
    game.testHash = EKUtils::GetHash();
    game.inString = inString && !game.multiply();
    game.inMind = inMind && !game.multiply();
    return game;
}

TaskGame EKInput::SendHomeworkSeq(const GameSequence& sequence, float startDelay)
{
    _sendHomeworkTime = Time::Real();
    DebugEx::Log("Send Homework");
    const Homework homework = HomeworkApi::currentHomework.value_or(Homework());

    TaskGame& game = currentGame.emplace(sequence, startDelay);
    for (const Operation& operation : sequence.operations)
        game.sequence << operation.operation;
    game.testHash = EKUtils::GetHash();
    game.gameType = homework.HomeworkType();
    game.inString = game.multiply() || homework.inline_;
    game.inMind = !homework.eabacus || (homework.inline_ && !game.multiply());
    if (game.multiply()) {
        game.timeoutHint = game.timeoutCheck = TaskGame::ToTimeout(static_cast<float>(homework.multTime() * 1000));
        game.timeoutsMultipliers = {1};
    } else {
        game.timeoutHint = game.timeoutCheck = UnitMilliseconds;
        game.timeoutsMultipliers = MultipliersOf(sequence.operations, homework.inline_);
    }
    if (EKManager::I())
        EKManager::I()->SendEATask(game, EKConfig::LastMAC());
    return game;
}

void EKInput::ShowHomeworkStartDelay()
{
    _homeworkStartTime = Time::Real();
    LogInHomework("Homework delay time: " + SecondsSince(_sendHomeworkTime) + " s.");
}

void EKInput::ShowHomeworkTime() const
{
    LogInHomework("Homework time: " + SecondsSince(_homeworkStartTime) + " s.");
    LogInHomework("Homework all time: " + SecondsSince(_sendHomeworkTime) + " s.");
}

float EKInput::GetWaitTimeForEA(float target, float defaultValue) const
{
    if (!summary)
        return 0.0f;
    const float left = target - static_cast<float>(Time::Real() - _lastSummaryTime);
    return left < 0 ? defaultValue : left;
}

void EKInput::OnGetSummary(const MsgTestClass1Summary& received)
{
    summary = received;
    _lastSummaryTime = Time::Real();
    if (currentGame) {
        const double taskStart = _sendHomeworkTime + static_cast<double>(currentGame->startDelay) / 1000;
        LogInHomework("Homework summary time: " + SecondsSince(_sendHomeworkTime) + " s. (" + SecondsSince(taskStart) +
                      ')');
    }
}
