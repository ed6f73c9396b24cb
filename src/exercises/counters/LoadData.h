#pragma once

#include "engine/core/Component.h"

class NewDataStat;

/// Reads today's stored answer counts back into the counters.
class LoadData : public Component
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("exercises/counters/NewDataStat.h")
    SCENE_REF(NewDataStat, _newStat)

public:
    void LoadInfo();
    void LoadOnlyDayInfo();
    /// Logs whether the last LoadInfo found anything.
    void CheckData() const;

private:
    std::vector<float> _listInGameFloat;
};
