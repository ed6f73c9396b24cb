#pragma once

#include "device/games/TaskGame.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Component.h"
#include "engine/core/Singleton.h"
#include "teacher/results/GroupLesson.h"

#include <QHash>

namespace Quillon {
namespace Lessons {

/// Runs the one classroom lesson: who takes part, its clock, the current example, and the results so far.
class LessonManager : public Component, public Singleton<LessonManager>, public IClassroomLesson
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Link = std::shared_ptr<EKelinta>;
    /// As a `multIndex`: the last pair of a multiplication game.
    static constexpr int LastPair = -1;

    // The lesson.

    /// A running lesson of the same group keeps its clock; one of another group is dropped.
    void StartLesson(const GroupPtr& group, const StudentList& students);
    void SetGroup(const GroupPtr& group);
    /// Unless it is a sign-out, shows the lesson's totals and powers the class's devices off.
    void EndLesson(bool isLogout);
    bool IsActive() const { return _currentLesson && _currentLesson->isActive; }
    bool IsLessonActive(const GroupPtr& group) const { return IsActive() && IsLessonOf(group); }
    const std::optional<GroupLesson>& GetCurrentLesson() const { return _currentLesson; }
    const StudentList& GetStudents() const { return _students; }
    void SetAciveGroup(const GroupPtr& group) { activeGroup = group; }
    /// Exactly that many minutes remain afterwards.
    void AddTimeToLesson(int minutes);
    QString GetStringTimer() const;

    // The devices.

    /// One entry for each pupil; empty for those without a device.
    QStringList GetMacs() const;
    std::vector<Link> GetEkelintas() const;
    Link GetEKelinta(const QString& mac) const;
    bool AnyEkelintaConnected() const;
    bool InLesson(const EKelinta& device) const;

    // The current example.

    void InitTaskGame(const TaskGame& game);
    void SendEATask(TaskGame& game);
    const std::optional<GameSequence>& GetCurrentSeq() const { return _currentSequence; }
    /// These two give -1 without an example.
    int GetCurrentResult(int multIndex) const;
    int GetActions() const;
    bool CheckResult(int result, int multIndex) const;
    /// Takes what the beads of each step game show as that pupil's answer.
    void UpdateStatFromTaskGame(int multIndex);

    // The results. There are none without a lesson.

    std::optional<Stat> SaveStatForExample(const Stat& stat);
    StatList GetStatForExample() const;
    StatList GetStat() const;
    void ResetCurrentExample();

    /// The group whose class list is on the lesson page.
    GroupPtr activeGroup;
    int LatestGroupId = 0;
    int winStreak = 0;
    /// The pair that the pupils at home were sent last, which is the one that they answer.
    int sentMultIndex = LastPair;
    /// The MACs that were handed out all at once, by `UserId`. They hold until the lesson ends, and are never saved.
    QHash<int, QString> lentDevices;

protected:
    void OnFrame() override;

private:
    bool IsClassroomLessonRunning() const override { return IsActive(); }
    bool IsLessonOf(const GroupPtr& group) const;
    bool IsMultiplication() const { return _currentGame && _currentGame->multiply(); }
    void ShowTotals();

    std::optional<GroupLesson> _currentLesson;
    StudentList _students;
    std::optional<TaskGame> _currentGame;
    std::optional<GameSequence> _currentSequence;
};

} // namespace Lessons

using Lessons::LessonManager;

} // namespace Quillon
