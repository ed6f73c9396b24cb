#pragma once

#include "engine/core/Component.h"

/// Hands the item that carries it to the panel switcher: `ShellPanel { role: ShellPanel.Numpad }`.
class ShellPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Id role READ Role WRITE SetRole REQUIRED)

public:
    /// The panels that the switcher knows. An edition may lack any of them.
    enum class Id {
        Greetings,
        UserType,
        Authorization,
        GameType,
        Homework,
        Map,
        School,
        GuessNumber,
        Loading,
        Kelinta,
        KelintaGame,
        KelintaMultiply,
        OlympicGeneric,
        KelintaSchoolStat,
        KelintaStat,
        KelintaNewStat,
        OlympicLadder,
        Numpad,
        OlympicInput,
        Keyboard,
        Timer,
        Profile,
        ArCall,
        Feedback,
        Offline,
        Lesson,
        Empty,
        Achievements,
    };
    Q_ENUM(Id)

    /// The panel's item, shown or hidden; absent when no loaded scene has it.
    static SceneObject Of(Id role)
    {
        const ShellPanel* panel = _panels[role];
        return panel ? panel->Object() : SceneObject();
    }

    Id Role() const { return _role; }
    void SetRole(Id role)
    {
        _role = role;
        _panels[role] = this;
    }

private:
    static inline std::map<Id, QPointer<ShellPanel>> _panels;
    Id _role = Id::Empty;
};

using PanelId = ShellPanel::Id;
