/*
 * Leads back to the menu and feeds device summaries and statistics to the results panel. The
 * subscriptions are made in OnStart rather than Open, so showing the page again adds none; Open
 * brings the class list forward.
 */
#include "teacher/lesson/LessonPage.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "teacher/lesson/PreGamePanel.h"
#include "teacher/menu/MenuPage.h"
#include "teacher/results/StatGamePanel.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {

void LessonPage::OnStart()
{
    backBtn->onClick.Subscribe(this, [] {
        QuorUIManager& screens = *QuorUIManager::I();
        screens.OpenPage<MenuPage>(true);
        screens.SetActiveLastPanelAndToggle();
    });
    // ListenToDevices dereferences the manager, so while there is none it waits for OnLoaded.
    if (EKManager::I())
        ListenToDevices();
    else
        EKManager::OnLoaded.Subscribe(this, ListenToDevices);
}

void LessonPage::ListenToDevices()
{
    auto* results = QuorUIManager::I()->GetPanel<StatGamePanel>();
    EKManager::I()->OnGetSummary.Subscribe(results, &StatGamePanel::SetSummary);
    EKManager::I()->OnGetStat.Subscribe(results, &StatGamePanel::SetStat);
}

void LessonPage::Open()
{
    Page::Open();
    QuorUIManager::I()->OpenPanel<PreGamePanel>(true);
}

} // namespace Quillon
