/*
 * Switches the teacher's pages, panels and windows, and ties the side bar's toggles to them.
 * OnCreate gathers all three kinds from the scene, closes the panels and pages and opens the start
 * window. Choosing a section first records the panel and toggle in use, so that
 * SetActiveLastPanelAndToggle can bring them back when the settings close. Logout winds down
 * devices, socket and lesson before it returns to the sign-in page.
 */
#include "teacher/screens/QuorUIManager.h"

#include "app/session/Session.h"
#include "device/EKManager.h"
#include "foundation/log/DebugEx.h"
#include "net/events/PlaceholderWSApis.h"
#include "setup/wizard/WiFiSetup.h"
#include "teacher/devices/AbacusPanel.h"
#include "teacher/groups/GroupsPanel.h"
#include "teacher/groups/UIGroup.h"
#include "teacher/lesson/LessonContinueWind.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/menu/MenuPage.h"
#include "teacher/menu/SettingsWind.h"
#include "teacher/screens/StaticPanels.h"
#include "teacher/signin/AuthPage.h"
#include "teacher/signin/StartWind.h"
#include "teacher/socket/WSApi.h"

namespace Quillon {
namespace {

template <class T>
std::vector<QPointer<T>> AllBelow(const SceneObject& parent)
{
    const std::vector<T*> found = parent.GetComponentsInChildren<T>();
    return {found.begin(), found.end()};
}

} // namespace

void QuorUIManager::OnCreate()
{
    pages = AllBelow<Page>(Object());
    panels = AllBelow<Panel>(Object());
    _windows = AllBelow<Window>(windowsParent);
    // Gives the first choice a predecessor: if the settings are chosen first, the groups toggle is
    // recorded as the last one.
    _currActiveToggle = groupsTogg;
    _toggles = {groupsTogg, settingsTogg, abacusTogg, helpTogg};

    for (Toggle* toggle : _toggles) {
        toggle->onValueChanged.Subscribe(this, [this, toggle](bool isOn) {
            // A toggle also reports being switched off, which is not a choice of section.
            if (isOn)
                OnSectionChosen(toggle);
        });
    }
    lessonBtn->onClick.Subscribe(this, &QuorUIManager::OpenLatestLesson);
    Session::OnPermissionsChange.Subscribe(this, &QuorUIManager::OnPermissionsChange);

    for (Window* window : _windows)
        window->Init();
    CloseAllPanels();
    CloseAllPages();
    OpenWindow<StartWind>(true);
}

void QuorUIManager::OnSectionChosen(Toggle* toggle)
{
    // Must run before anything is opened or closed, since it looks for the panel that is active at
    // this moment.
    SetLastPanel(nullptr);
    SetLastActiveToggle(toggle);
    if (toggle == abacusTogg) {
        OpenPanel<AbacusPanel>(true);
        return;
    }
    // The abacus section has returned by now, so choosing it leaves a running Wi-Fi setup on
    // screen; the other sections hide it.
    TryHideWifiSetup();
    if (toggle == groupsTogg) {
        OpenPanel<GroupsPanel>(true);
    } else if (toggle == helpTogg) {
        OpenPanel<HelpPanel>(true);
    } else {
        CloseAllPanels();
        OpenWindow<SettingsWind>(true);
    }
}

void QuorUIManager::OpenLatestLesson()
{
    const auto* groups = GetPanel<GroupsPanel>();
    if (groups->groups.empty())
        return;
    const GroupPtr latest = groups->GetById(LessonManager::I()->LatestGroupId);
    // Falls back to the first group if the latest one is not found; the check for an empty list
    // above makes that valid.
    groups->RowOf(latest ? latest : groups->groups.front())->OpenLesson();
    TryHideWifiSetup();
}

void QuorUIManager::OnPermissionsChange(bool isSignedIn)
{
    // The server, or a reset of the downloads, has ended the session behind the teacher's screens.
    const auto needsUser = [](Page* page) { return page->IsActive() && !qobject_cast<AuthPage*>(page); };
    // Before sign-in, with no page but AuthPage active, the signal is ignored. Logout opens that
    // page, so later signals find nothing more to do.
    if (!isSignedIn && std::ranges::any_of(pages, needsUser))
        Logout();
}

Panel* QuorUIManager::FindPanel(const QMetaObject& type) const
{
    for (Panel* panel : panels) {
        // The cast accepts derived classes too, so the first panel in the list that is of this
        // type or inherits it is taken.
        if (type.cast(panel))
            return panel;
    }
    DebugEx::LogError("There is no such panel");
    return nullptr;
}

Panel* QuorUIManager::OpenFirstPanel(const QMetaObject& type, bool closeAnother)
{
    // Happens before the search, so if no panel matches, the others are closed already when the
    // exception is thrown.
    if (closeAnother)
        CloseAllPanels();
    Panel* panel = FindPanel(type);
    if (!panel)
        throw Api::NotImplementedException();
    panel->Open();
    // Keeps only the last part of the name: "Quillon::HelpPanel" is logged as "HelpPanel".
    DebugEx::Log("Open panel: " + QString(type.className()).section("::", -1));
    return panel;
}

void QuorUIManager::OpenPages(const QMetaObject& type, bool closeAnother)
{
    if (closeAnother)
        CloseAllPages();
    // Unlike the search for panels, this opens every page that matches, and does nothing if none
    // does.
    for (Page* page : pages) {
        if (type.cast(page))
            page->Open();
    }
}

void QuorUIManager::OpenPage(Page& page)
{
    CloseAllPages();
    page.Open();
}

// Closes the windows but no other panels; a caller that wants this one alone has to close those
// first.
void QuorUIManager::OpenPanel(Panel& panel)
{
    CloseAllWindows();
    panel.Open();
}

void QuorUIManager::OpenWindow(Window& window)
{
    CloseAllWindows();
    window.Open();
}

void QuorUIManager::CloseAllPages()
{
    for (Page* page : pages)
        page->Close();
}

void QuorUIManager::CloseAllPanels()
{
    for (Panel* panel : panels)
        panel->Close();
}

void QuorUIManager::CloseAllWindows()
{
    // Goes through `leanWind`, so overrides of Window::Close do not run from here. SettingsWind,
    // whose override returns to the last panel, checks in its OnFrame whether window and settings
    // still agree and closes itself if not.
    for (Window* window : _windows)
        window->leanWind->Close();
}

Panel* QuorUIManager::GetActivePanel() const
{
    const auto found = std::ranges::find_if(panels, [](Panel* panel) { return panel->IsActiveAndEnabled(); });
    return found != panels.end() ? found->data() : nullptr;
}

Toggle* QuorUIManager::GetActiveToggle() const
{
    const auto found = std::ranges::find_if(_toggles, [](Toggle* toggle) { return toggle->IsOn(); });
    return found != _toggles.end() ? found->data() : nullptr;
}

// Null stands for the panel showing now. If none is, null is recorded, and going back later skips
// the panel.
void QuorUIManager::SetLastPanel(Panel* panel)
{
    _lastActivePanel = panel ? panel : GetActivePanel();
}

void QuorUIManager::SetLastActiveToggle(Toggle* toggle)
{
    // The order matters: the old current toggle is saved before the next line replaces it. With
    // groups current and help chosen, last becomes groups and current becomes help. With null,
    // both become the toggle that is on.
    _lastActiveToggle = toggle ? _currActiveToggle.data() : GetActiveToggle();
    _currActiveToggle = toggle ? toggle : _lastActiveToggle.data();
}

void QuorUIManager::SetActiveLastPanelAndToggle()
{
    if (_lastActivePanel)
        OpenPanel(*_lastActivePanel);
    if (_lastActiveToggle)
        _lastActiveToggle->SetOn(true);
}

void QuorUIManager::ShowGroups()
{
    OpenPanel<GroupsPanel>(true);
    groupsTogg->SetOn(true);
}

void QuorUIManager::TryHideWifiSetup()
{
    if (WiFiSetup::IsSetupInProgress)
        WiFiSetup::HideSetup();
}

void QuorUIManager::Logout()
{
    EKManager::I()->LogoutAll();
    UtilsApi::wsApi().ForceCloseAsync();
    LessonManager::I()->EndLesson(true);
    GetPanel<GroupsPanel>()->Clear();
    GetWindow<LessonContinueWind>()->Close(); // Merely hidden, it would go on counting down.
    CloseAllWindows();
    // Comes after the lesson has ended and the groups are cleared, so the teacher's pages close
    // only once their data has been dealt with.
    OpenPage<AuthPage>(true);
    TryHideWifiSetup();
}

} // namespace Quillon
