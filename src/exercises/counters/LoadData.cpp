/*
 * Copies stored counts into the counters under the two keys held there, so those keys have to be
 * built first.
 */
#include "exercises/counters/LoadData.h"

#include "exercises/counters/NewDataStat.h"
#include "foundation/log/DebugEx.h"
#include "net/saves/FloatArrayPrefs.h"

void LoadData::LoadInfo()
{
    _listInGameFloat = FloatArrayPrefs::Get(_newStat->_key);
    DebugEx::Log("Добавили");
    // A shorter or missing array leaves the game's counts untouched; CheckKey relies on knowing
    // this.
    if (_listInGameFloat.size() >= 4) {
        _newStat->_rightAnswersinGame = _listInGameFloat[2];
        _newStat->_allAnswersinGame = _listInGameFloat[3];
    }
    LoadOnlyDayInfo();
}

void LoadData::LoadOnlyDayInfo()
{
    std::vector<float> day = FloatArrayPrefs::Get(_newStat->_keyForDay);
    // Missing entries become 0, so the day's counts are overwritten in any case.
    day.resize(2);
    _newStat->RightAnswersInDay = day[0];
    _newStat->AllAnswersInDay = day[1];
}

void LoadData::CheckData() const
{
    DebugEx::Log(_listInGameFloat.empty() ? "Неа" : "Тут что-то есть");
}
