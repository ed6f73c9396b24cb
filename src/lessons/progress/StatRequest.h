#pragma once

#include "engine/core/Singleton.h"
#include "net/exercise/GameSequence.h"
#include "net/records/Homework.h"

/// The check of a control step: the pupil may go on when the school's statistics show them to be quick enough.
class StatRequest : public Component, public Singleton<StatRequest>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Stat = std::map<QString, int>;

    void GetStat(const Homework& homework);
    void LoadStat(const std::optional<GameSequence>& sequence);
    /// Without a reply or without its statistics, the pupil may not go on.
    static bool Passes(const std::optional<GameSequence>& reply, float checkTime, const QStringList& keys);
    /// Every key must be there, with a value of 0 (no data yet) or of at most `checkTime`.
    static bool CheckOperations(const Stat& stat, float checkTime, const QStringList& keys);

private:
    Lifetime _request;
};
