#pragma once

#include "foundation/store/Group.h"
#include "teacher/screens/PagePanel.h"

namespace Quillon {

class UIGroup;

/// The teacher's groups, the one that meets next first.
class GroupsPanel : public Panel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(prefUIgroup)
    SCENE_OBJECT(content)

public:
    /// The rest of this week, then the days already past, then the groups without a day.
    static GroupList SortByDay(GroupList groups);

    void Open() override;
    void UpdateView();
    /// The teacher's local groups are added to these.
    void OnGroupsLoaded(const GroupList& loaded);
    void Clear();
    Q_INVOKABLE void AddGroup();

    GroupPtr GetById(int groupId) const;
    UIGroup* RowOf(const GroupPtr& group) const;

    /// As shown.
    GroupList groups;
};

} // namespace Quillon
