/*
 * Keeps the lesson, its pupils and the example being played, and answers other screens' questions
 * about them. StartLesson sets the group's lesson up and starts it, OnFrame advances the clock and
 * offers more time once it runs out, and EndLesson shows the totals before dropping the state.
 * InitTaskGame stores the game and its sequence together for the result checks. MACs are read from
 * the pupils' records on each call, not kept here.
 */
#include "teacher/lesson/LessonManager.h"

#include "device/EKManager.h"
#include "device/discovery/LocalScanManager.h"
#include "device/games/TestStepGame.h"
#include "device/games/TestStepGameManager.h"
#include "device/link/EKelinta.h"
#include "engine/core/Time.h"
#include "net/testing/TestHelper.h"
#include "net/topics/KelintaTexts.h"
#include "teacher/game/GamePanel.h"
#include "teacher/game/GameSettingsPanel.h"
#include "teacher/lesson/LessonContinueWind.h"
#include "teacher/lesson/LessonPage.h"
#include "teacher/results/StatGamePanel.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon::Lessons {
namespace {

float SecondsIn(int minutes)
{
    return static_cast<float>(minutes) * 60;
}

} // namespace

void LessonManager::StartLesson(const GroupPtr& group, const StudentList& students)
{
    LocalScanManager::Stop();
    LatestGroupId = group->GroupId();
    SetGroup(group);
    _students = students;
    _currentLesson->Start();
    QuorUIManager::I()->OpenPanel<GameSettingsPanel>(true);
}

void LessonManager::SetGroup(const GroupPtr& group)
{
    // A lesson running for this group survives, clock included; otherwise emplace destroys
    // whatever lesson was held and begins one with the group's length in seconds, such as 45
    // minutes as 2700.
    if (!IsLessonActive(group))
        _currentLesson.emplace(group).all_time = SecondsIn(group->lessonMinutes);
}

void LessonManager::OnFrame()
{
    if (!IsActive())
        return;
    _currentLesson->timer += Time::Delta();
    QuorUIManager& screens = *QuorUIManager::I();
    // The clock stays past the limit until minutes are added or the lesson ends, so without the
    // IsShowing check the window would be reopened on each frame and its countdown restarted.
    if (_currentLesson->timer >= _currentLesson->all_time && !screens.GetWindow<LessonContinueWind>()->IsShowing())
        screens.OpenWindow<LessonContinueWind>(true);
}

void LessonManager::EndLesson(bool isLogout)
{
    QuorUIManager::I()->GetPanel<GamePanel>()->StopExample();
    if (!isLogout) {
        // The totals come before the resets below, because GetStat returns an empty list once the
        // lesson is gone.
        ShowTotals();
        if (!TestHelper::IsTestMode()) {
            for (const QString& mac : GetMacs())
                EKManager::I()->PowerOff(mac);
        }
    }
    _currentLesson.reset();
    _currentGame.reset();
    _currentSequence.reset();
    lentDevices.clear();
}

void LessonManager::ShowTotals()
{
    ResetCurrentExample();
    QuorUIManager& screens = *QuorUIManager::I();
    // The time may run out while the teacher is in the menu.
    if (!screens.GetPage<LessonPage>()->IsActive())
        screens.OpenPage<LessonPage>(true);
    auto* results = screens.OpenPanel<StatGamePanel>(true);
    results->DestroyChilds();
    results->Init(true);
}

bool LessonManager::IsLessonOf(const GroupPtr& group) const
{
    return group && _currentLesson && _currentLesson->group->GroupId() == group->GroupId();
}

void LessonManager::AddTimeToLesson(int minutes)
{
    // Moves the elapsed time and leaves the length alone: with 2700 seconds and 10 more minutes
    // the timer becomes 2100, so 600 remain. If the extra time exceeds the lesson's length, the
    // timer goes negative and the remainder still comes out as asked.
    if (_currentLesson)
        _currentLesson->timer = _currentLesson->all_time - SecondsIn(minutes);
}

QString LessonManager::GetStringTimer() const
{
    // A lesson of a group other than the active one shows as zero time left.
    return KelintaUtility::FormatTime(IsLessonOf(activeGroup) ? _currentLesson->all_time - _currentLesson->timer : 0);
}

QStringList LessonManager::GetMacs() const
{
    QStringList macs;
    for (const StudentPtr& student : _students)
        macs << student->Mac;
    return macs;
}

std::vector<LessonManager::Link> LessonManager::GetEkelintas() const
{
    std::vector<Link> links;
    for (const StudentPtr& student : _students) {
        // Pupils whose MAC has no link are skipped, so positions here need not match those in
        // GetMacs.
        if (Link link = EKManager::I()->GetByMac(student->Mac))
            links.push_back(std::move(link));
    }
    return links;
}

LessonManager::Link LessonManager::GetEKelinta(const QString& mac) const
{
    return GetMacs().contains(mac) ? EKManager::I()->GetByMac(mac) : nullptr;
}

bool LessonManager::AnyEkelintaConnected() const
{
    return std::ranges::any_of(GetEkelintas(), &EKelinta::IsConnected);
}

bool LessonManager::InLesson(const EKelinta& device) const
{
    return std::ranges::count(_students, device.MAC(), &Student::Mac) > 0;
}

void LessonManager::InitTaskGame(const TaskGame& game)
{
    _currentGame = game;
    _currentSequence = game.GetSequence();
    sentMultIndex = LastPair;
    TestStepGameManager::SetMacs(GetMacs());
}

void LessonManager::SendEATask(TaskGame& game)
{
    InitTaskGame(game);
    EKManager::I()->SendEATask(game, std::optional(GetMacs()));
}

int LessonManager::GetCurrentResult(int multIndex) const
{
    if (!_currentSequence)
        return -1;
    if (!IsMultiplication())
        return _currentSequence->GetResult();
    const std::vector<int> products = _currentSequence->GetMultResults();
    // An index outside the products falls back to the last pair: with three products, 2 gives the
    // third, while LastPair and 3 both give the last result.
    return multIndex >= 0 && multIndex < std::ssize(products) ? products[multIndex]
                                                              : _currentSequence->GetLastMultResult();
}

int LessonManager::GetActions() const
{
    if (!_currentSequence)
        return -1;
    // A multiplication takes two operations for each action, so six of them count as three.
    return static_cast<int>(_currentSequence->operations.size()) / (IsMultiplication() ? 2 : 1);
}

bool LessonManager::CheckResult(int result, int multIndex) const
{
    // Without a sequence GetCurrentResult gives -1, so the first test keeps an answer of -1 from
    // counting as correct.
    return _currentSequence && result == GetCurrentResult(multIndex);
}

void LessonManager::UpdateStatFromTaskGame(int multIndex)
{
    auto* results = QuorUIManager::I()->GetPanel<StatGamePanel>();
    for (const TestStepGame* game : TestStepGameManager::GetSelectedTestGames()) {
        const auto student = std::ranges::find(_students, game->kelinta.MAC(), &Student::Mac);
        if (student == _students.end())
            continue;
        ResultEvent answer;
        // A hint spoils a right answer, except in multiplication.
        answer.result.isCorrect = CheckResult(game->currentValue, multIndex) && (!game->wasHint || IsMultiplication());
        answer.token = (*student)->UserId();
        answer.response = QString::number(game->currentValue);
        results->SetResultData(answer);
    }
}

std::optional<Stat> LessonManager::SaveStatForExample(const Stat& stat)
{
    return _currentLesson ? std::optional(_currentLesson->SaveStatForExample(stat)) : std::nullopt;
}

StatList LessonManager::GetStatForExample() const
{
    return _currentLesson ? _currentLesson->GetStatForExample() : StatList();
}

StatList LessonManager::GetStat() const
{
    return _currentLesson ? _currentLesson->GetLessonStats() : StatList();
}

void LessonManager::ResetCurrentExample()
{
    if (_currentLesson)
        _currentLesson->ResetCurrentExample();
}

} // namespace Quillon::Lessons
