#pragma once

#include "app/roles/ISchoolRoom.h"
#include "app/roles/PanelRoles.h"
#include "engine/widgets/Toggle.h"
#include "student/progress/UIDisplayData.h"

/// Pairs the toggle that carries it with a game, in the new server's naming.
class GameModeToggle : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, gameType, 0)

public:
    Toggle* toggle() const { return Object().GetComponent<Toggle>(); }
};

/// One day's answers for one game and width. It opens from a day's row, and after a homework.
class UINewStatPanel : public Component, public INewStatPanel
{
    Q_OBJECT
    QML_ELEMENT
    /// The first stands for one digit.
    SCENE_LIST(Toggle, digitsToggles)
    SCENE_REF(UIDisplayData, _uIDisplayData)
    VIEW_STATE(QString, day, Day, {})

public:
    void Init(Mode openedFor, const std::vector<StatItem>& byDates) override;
    void Init(Mode openedFor, QDate selected, const std::vector<Statistic>& simulatorStat,
              const std::vector<Statistic>& homeworkStat) override;

    Q_INVOKABLE void PressedTypeGameToggle(int gameType);
    Q_INVOKABLE void PressedDigitToggle(int digits);
    Q_INVOKABLE void Close();

Q_SIGNALS:
    void viewChanged();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The old server keeps no records of automatic homework, so the local counters stand in for them.
    bool ShowsCounters() const;
    void ShowOldHomework();
    void ShowNewHomework();
    void SetTypeToggleOn(GameType type);
    void SetDigitsToggleOn(int width);
    void UpdateView();

    Mode mode = Mode::Default;
    std::vector<Statistic> _statistics;
    std::vector<StatItem> _byDates;
    int _activeDigits = 1;
    GameType _activeHomeworkType = GameType::Dad;
    QDate _selectedDateTime;
    Lifetime _opening;
};
