#pragma once

#include "foundation/store/Group.h"
#include "teacher/results/Stat.h"

namespace Quillon {

/// One lesson of a group: its clock, and the reports of each example.
class GroupLesson
{
public:
    explicit GroupLesson(GroupPtr ofGroup) : group(std::move(ofGroup)) {}

    /// One record for each pupil, in the order of their first report. It is of the kind of their first answer; answers
    /// of the other kind count towards its totals.
    static StatList MergeStats(const StatList& stats);
    static StatList MergeStats(const std::vector<StatList>& statsList);

    /// Forgets the finished examples, but not the current one.
    void Start();

    /// Gives the pupil's merged record for the current example.
    Stat SaveStatForExample(const Stat& stat);
    StatList GetStatForExample() const { return MergeStats(_currentExampleStat); }
    void AddStat(StatList statList) { _lessonsStat.push_back(std::move(statList)); }
    void ResetCurrentExample() { AddStat(std::exchange(_currentExampleStat, {})); }
    StatList GetLessonStats() const { return MergeStats(_lessonsStat); }

    /// Seconds gone, and seconds in all.
    float timer = 0;
    float all_time = 0;
    bool isActive = false;
    GroupPtr group;

private:
    StatList _currentExampleStat;
    std::vector<StatList> _lessonsStat;
};

} // namespace Quillon
