#pragma once

#include "ui/kit/bar/ActionBar.h"
#include "ui/kit/drawer/NavigationDrawerPanel.h"

namespace Components {

/// The one controller of a scene built from the kit. It finds the action bar and the drawer panel below it.
class UiController : public Components::ComponentBehaviour
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Bar = Components::ActionBar::ActionBar;

    static UiController* Instance() { return _instance; }

    // Looked up when first asked for, hidden ones too.
    Bar* ActionBar();
    Drawer::NavigationDrawerPanel* NavigationDrawerPanel();

    Q_INVOKABLE void ShowActionBar();
    Q_INVOKABLE void HideActionBar();

    // For design tools; the scene file says what there is.
    void AddNavigationDrawerPanel() {}
    void AddActionBar() {}
    void RemoveNavigationDrawerPanel() {}
    void RemoveActionBar() {}

protected:
    /// A second controller destroys its object. Throws std::logic_error when several bars are active.
    void OnStart() override;

private:
    static inline QPointer<UiController> _instance;

    QPointer<Bar> m_ActionBar;
    QPointer<Drawer::NavigationDrawerPanel> m_NavigationDrawerPanel;
};

} // namespace Components

using Components::UiController;
