#pragma once

#include "engine/core/Component.h"

/// Today's answers, for the current game settings and in all, and the preference keys that they are kept under.
struct AnswerCounts
{
    QString key;
    QString keyForDay;
    int digits = 0;
    float speed = 0.0f;
    float rightInGame = 0.0f;
    float allInGame = 0.0f;
    float rightInDay = 0.0f;
    float allInDay = 0.0f;
};

/// Played by the component that counts the day's answers.
class IAnswerCounters
{
public:
    virtual ~IAnswerCounters() = default;

    virtual AnswerCounts GetAnswerCounts() const = 0;
};

/// Stores the day's answer counters in the preferences.
class SaveData : public Component
{
    Q_OBJECT
    QML_ELEMENT
    /// An `IAnswerCounters`.
    SCENE_REF(QObject, _newStat)

public:
    void SaveInfo() const;
    void SaveOnlyDayInfo() const;

private:
    std::optional<AnswerCounts> Counts() const;
};
