/*
 * Registers the first controller as the instance and caches the bar and drawer below it. The
 * getters search again while their pointer is null, whereas ShowActionBar and HideActionBar use
 * only the cached bar and do nothing without one.
 */
#include "ui/kit/bar/UiController.h"

void UiController::OnStart()
{
    // The QPointer turns null when its controller is destroyed, so a later one can take over.
    if (_instance) {
        Object().Destroy();
        return;
    }
    _instance = this;

    std::vector<Bar*> bars = Object().GetComponentsInChildren<Bar>();
    std::erase_if(bars, [](const Bar* bar) { return !bar->Object().IsActiveInHierarchy(); });
    if (bars.size() > 1)
        throw std::logic_error("Компонентов с типом ActionBar должно быть не больше 1. Найдено " +
                               std::to_string(bars.size()));
    m_ActionBar = bars.empty() ? nullptr : bars.front();
}

UiController::Bar* UiController::ActionBar()
{
    if (!m_ActionBar)
        m_ActionBar = Object().GetComponentInChildren<Bar>();
    return m_ActionBar;
}

NavigationDrawerPanel* UiController::NavigationDrawerPanel()
{
    if (!m_NavigationDrawerPanel)
        m_NavigationDrawerPanel = Object().GetComponentInChildren<Drawer::NavigationDrawerPanel>();
    return m_NavigationDrawerPanel;
}

void UiController::ShowActionBar()
{
    if (m_ActionBar)
        m_ActionBar->ShowActionBar();
}

void UiController::HideActionBar()
{
    if (m_ActionBar)
        m_ActionBar->HideActionBar();
}
