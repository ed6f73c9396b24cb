#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "net/records/StatItem.h"

/// One game's three numbers within a day's row.
class StatDateItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// A GameType.
    SCENE_VALUE(int, key, 0)
    SCENE_LIST(Label, numbers)
};

/// A day in the statistics panel's list.
class UIStatDateItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, date)

public:
    void Init(QDate day);
    /// A game without a block in the row is not shown.
    void UpdateByType(GameType type, const std::array<int, 3>& values);
    Q_INVOKABLE void OnClick() const;

private:
    QDate _day;
};

/// A single result, as a row of its own.
class UIStatSingleDateItem : public Component
{
    Q_OBJECT
    QML_ELEMENT
    VIEW_STATE(QStringList, cells, Cells, {})
    VIEW_STATE(int, calculate, Calculate, 0)
    VIEW_STATE(bool, result, Result, false)

public:
    void Init(const StatItem& item, int actions, bool isRight);

Q_SIGNALS:
    void viewChanged();
};

/// A row of the daily panel: the time for each answer, and the right answers out of all.
class ItemView : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, label)
    SCENE_REF(Label, childLabel)
    SCENE_OBJECT(simulatorIcon)
    VIEW_STATE(float, share, Share, 0)

public:
    void UpdateView(float speed, float rightAnswers, float allAnswers, bool simulator);
    void UpdateView(int number) { label->SetText(QString::number(number)); }

Q_SIGNALS:
    void viewChanged();
};
