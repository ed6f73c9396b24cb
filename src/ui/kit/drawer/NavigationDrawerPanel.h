#pragma once

#include "ui/kit/drawer/NavigationDrawer.h"

namespace Components::Drawer {

/// Holds at most one drawer for each side, and says which of them are in use.
class NavigationDrawerPanel : public Components::ComponentHolder
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(bool, m_RightDrawerActive, true)
    SCENE_VALUE(bool, m_LeftDrawerActive, true)

public:
    /// Null when that side has none.
    NavigationDrawer* GetDrawerForPosition(NavigationDrawerPosition position);
    /// Attaches the drawers below. Throws std::logic_error when there are too many.
    void OnValidate() override;

private:
    std::optional<std::vector<QPointer<NavigationDrawer>>> m_NavigationDrawers;
};

} // namespace Components::Drawer

using Components::Drawer::NavigationDrawerPanel;
