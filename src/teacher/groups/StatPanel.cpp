/*
 * Shows a note when the panel has no content, and leads back to the groups. Open can only switch
 * the note on, so Close has to hide it again.
 */
#include "teacher/groups/StatPanel.h"

#include "foundation/log/DebugEx.h"
#include "teacher/groups/GroupsPanel.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void StatPanel::OnCreate()
{
    backButton->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenPanel<GroupsPanel>(true); });
}

void StatPanel::Open()
{
    Panel::Open();
    if (content.ChildCount() == 0) {
        DebugEx::Log("Статистики нет");
        statNotReadyTxt->SetActive(true);
    }
}

void StatPanel::Close()
{
    Panel::Close();
    statNotReadyTxt->SetActive(false);
}

} // namespace Quillon
