#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/Toggle.h"
#include "teacher/screens/Page.h"
#include "teacher/screens/PagePanel.h"
#include "teacher/screens/Window.h"

namespace Quillon {

/// Owns the pages, panels and windows below its object, which reach each other only through it, by type. It also wires
/// the side bar, and remembers where the teacher was before the lesson page or the settings took over.
class QuorUIManager : public Component, public Singleton<QuorUIManager>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Button, lessonBtn)
    SCENE_REF(Toggle, groupsTogg)
    SCENE_REF(Toggle, abacusTogg)
    SCENE_REF(Toggle, settingsTogg)
    SCENE_REF(Toggle, helpTogg)
    SCENE_OBJECT(windowsParent)

public:
    template <class T>
    T* GetPage() const
    {
        return First<T>(pages);
    }
    template <class T>
    T* GetWindow() const
    {
        return First<T>(_windows);
    }
    template <class T>
    T* GetPanel() const
    {
        return static_cast<T*>(FindPanel(T::staticMetaObject));
    }

    template <class T>
    void OpenPage(bool closeAnother)
    {
        OpenPages(T::staticMetaObject, closeAnother);
    }
    /// Throws `Api::NotImplementedException` when the scene has no such panel.
    template <class T>
    T* OpenPanel(bool closeAnother)
    {
        return static_cast<T*>(OpenFirstPanel(T::staticMetaObject, closeAnother));
    }
    template <class T>
    T* OpenWindow(bool closeAnother)
    {
        if (closeAnother)
            CloseAllWindows();
        T* window = GetWindow<T>();
        if (window)
            window->Open();
        return window;
    }

    void OpenPage(Page& page);
    /// The other panels stay.
    void OpenPanel(Panel& panel);
    void OpenWindow(Window& window);
    void CloseAllPages();
    void CloseAllPanels();
    /// Turns the controls off, past the windows' own `Close`.
    void CloseAllWindows();

    Panel* GetActivePanel() const;
    Toggle* GetActiveToggle() const;
    /// For these two, null means the one that is showing now.
    void SetLastPanel(Panel* panel);
    void SetLastActiveToggle(Toggle* toggle);
    void SetActiveLastPanelAndToggle();

    /// The groups panel, with its section marked in the side bar.
    void ShowGroups();
    static void TryHideWifiSetup();
    Q_INVOKABLE void Logout();

protected:
    void OnCreate() override;

private:
    template <class T, class Base>
    static T* First(const std::vector<QPointer<Base>>& screens)
    {
        for (Base* screen : screens) {
            if (T* match = qobject_cast<T*>(screen))
                return match;
        }
        return nullptr;
    }

    Panel* FindPanel(const QMetaObject& type) const;
    Panel* OpenFirstPanel(const QMetaObject& type, bool closeAnother);
    void OpenPages(const QMetaObject& type, bool closeAnother);
    void OnSectionChosen(Toggle* toggle);
    void OpenLatestLesson();
    void OnPermissionsChange(bool isSignedIn);

    std::vector<QPointer<Page>> pages;
    std::vector<QPointer<Panel>> panels;
    std::vector<QPointer<Window>> _windows;
    std::vector<QPointer<Toggle>> _toggles;
    QPointer<Panel> _lastActivePanel;
    QPointer<Toggle> _lastActiveToggle;
    QPointer<Toggle> _currActiveToggle;
};

} // namespace Quillon
