/*
 * Keeps the teacher's groups and one row for each, both in the order of SortByDay. OnGroupsLoaded
 * replaces the whole list, while Open and UpdateView merely refresh the pupil counts in the rows
 * already there. The lookups return null when nothing matches.
 */
#include "teacher/groups/GroupsPanel.h"

#include "app/scenes/GameHelper.h"
#include "engine/core/Time.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/store/QuorApp.h"
#include "teacher/groups/GroupWind.h"
#include "teacher/groups/UIGroup.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/screens/Rows.h"

namespace Quillon {
namespace {

/// Below every time of day when the text is none.
int MillisecondsOfDay(const QString& text)
{
    // A format has to fit the whole text, so "18:30" is read by the first and "18:30:00" by the
    // second.
    for (const char* format : {"H:mm", "H:mm:ss"}) {
        if (const QTime time = QTime::fromString(text.trimmed(), format); time.isValid())
            return time.msecsSinceStartOfDay();
    }
    return -1;
}

} // namespace

GroupList GroupsPanel::SortByDay(GroupList groups)
{
    const int today = Time::Calendar().date().dayOfWeek();
    std::ranges::stable_sort(groups, {}, [today](const GroupPtr& group) {
        // Days run from 1 for Monday to 7 for Sunday, and 0 means none. On a Wednesday (3), the
        // days 1, 5, 0 and 3 come out as 3, 5, 1, 0. A group that meets today stays in front even
        // after its hour has passed.
        const int turn = group->lesson_day == 0 ? 2 : group->lesson_day < today ? 1 : 0;
        return std::tuple(turn, group->lesson_day, MillisecondsOfDay(group->lesson_time));
    });
    return groups;
}

void GroupsPanel::Open()
{
    Panel::Open();
    UpdateView();
}

void GroupsPanel::UpdateView()
{
    for (UIGroup* row : content.GetComponentsInChildren<UIGroup>())
        row->UpdateStudentsCount();
}

void GroupsPanel::OnGroupsLoaded(const GroupList& loaded)
{
    // The old rows go first, or the new ones would be added below them.
    Clear();
    groups = SortByDay(QuorApp::GetWithGroups(loaded));
    for (const GroupPtr& group : groups)
        AddRow<UIGroup>(prefUIgroup, content)->SetGroup(group);
    GameHelper::UpdateTextLanguage(content);
}

void GroupsPanel::Clear()
{
    TransformEx::DestroyAllChildren(content);
    groups.clear();
}

void GroupsPanel::AddGroup()
{
    QuorUIManager::I()->OpenWindow<GroupWind>(true)->Init(GroupWindMode::Create);
}

GroupPtr GroupsPanel::GetById(int groupId) const
{
    const auto found = std::ranges::find(groups, groupId, &Group::GroupId);
    return found != groups.end() ? *found : nullptr;
}

// This compares the pointers and not the ids, so it needs the very object that the row was given.
UIGroup* GroupsPanel::RowOf(const GroupPtr& group) const
{
    const auto rows = content.GetComponentsInChildren<UIGroup>();
    const auto found = std::ranges::find(rows, group, &UIGroup::group);
    return found != rows.end() ? *found : nullptr;
}

} // namespace Quillon
