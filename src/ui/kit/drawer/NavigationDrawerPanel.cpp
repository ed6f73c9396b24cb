/*
 * Collects the drawers below this object, rejects more than two or two on one side, and switches
 * each on or off by the flag for its side. A lookup by side does this first if it has not happened
 * yet.
 */
#include "ui/kit/drawer/NavigationDrawerPanel.h"

void NavigationDrawerPanel::OnValidate()
{
    const std::vector<NavigationDrawer*> drawers = Object().GetComponentsInChildren<NavigationDrawer>();
    m_NavigationDrawers.emplace(drawers.begin(), drawers.end());
    if (drawers.size() > 2)
        throw std::logic_error("There can be no more than 2 drawers!");
    if (drawers.size() == 2 && drawers[0]->NavigationDrawerPosition() == drawers[1]->NavigationDrawerPosition())
        throw std::logic_error("Only 1 drawer for each position is allowed!");

    for (const NavigationDrawer* drawer : drawers) {
        const bool onLeft = drawer->NavigationDrawerPosition() == NavigationDrawerPosition::Left;
        drawer->SetActive(onLeft ? m_LeftDrawerActive : m_RightDrawerActive);
    }
}

NavigationDrawer* NavigationDrawerPanel::GetDrawerForPosition(NavigationDrawerPosition position)
{
    // An empty optional means not collected yet, unlike an empty list, which means no drawers.
    if (!m_NavigationDrawers)
        OnValidate();
    for (NavigationDrawer* drawer : *m_NavigationDrawers) {
        // A QPointer turns null when its drawer is destroyed, so such entries are passed over.
        if (drawer && drawer->NavigationDrawerPosition() == position)
            return drawer;
    }
    return nullptr;
}
