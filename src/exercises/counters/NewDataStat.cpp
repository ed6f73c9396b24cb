/*
 * Keeps running counts for the day and for the current game configuration, and files them under
 * keys built from the date, the user and the settings. BeginGame builds the keys and loads what
 * they hold; CountAnswer then raises the counts and saves them. The list of keys is stored too, so
 * that a later start can find and delete them.
 */
#include "exercises/counters/NewDataStat.h"

#include "engine/core/Time.h"
#include "exercises/counters/StringArrayPrefs.h"
#include "foundation/log/DebugEx.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "foundation/text/Numbers.h"

namespace {

const QString AllKeys = "AllKeys";
const QString LastDayKey = "AnotherDay";

} // namespace

void NewDataStat::OnCreate()
{
    // Has to precede CheckDay, which deletes the keys in this list.
    _listKeys = StringArrayPrefs::Get(AllKeys);
    CheckDay();
}

void NewDataStat::CheckDay()
{
    _dayToday = Time::Calendar().toString("dd.MM.yyyy");
    if (PlayerPrefs::GetString(LastDayKey) == _dayToday)
        return;
    // The exchange empties the member while the loop runs over the old keys, so the new day starts
    // with an empty list.
    for (const QString& key : std::exchange(_listKeys, {}))
        PlayerPrefs::DeleteKey(key);
    PlayerPrefs::DeleteKey(AllKeys);
    PlayerPrefs::SetString(LastDayKey, _dayToday);
}

void NewDataStat::SetData(const QString& userName, int calculate, int gameType, int digits, float speed)
{
    UserName = userName;
    Calculate = calculate;
    GameType = gameType;
    Digits = digits;
    Speed = speed;
}

void NewDataStat::ClearData()
{
    // The keys keep their old text until SetSaveKey builds them again.
    Digits = 0;
    Speed = 0;
}

void NewDataStat::SetSaveKey(bool checkKey, bool checkSaves)
{
    SetSaveKey(Calculate);
    // The day's key is the beginning of the game's: with calculate 1, game type 2 and digits 3 the
    // first ends in "_1" and the second goes on with "_2_3" and the speed.
    _key =
        QStringList{_keyForDay, QString::number(GameType), QString::number(Digits), Numbers::ToText(Speed)}.join('_');
    if (checkSaves)
        CheckSaves();
    if (checkKey)
        CheckKey();
    _firstHW = false;
    // Remembered only after CheckKey has compared the new key with the previous one.
    _keyTemp = _key;
}

void NewDataStat::SetSaveKey(int calculate)
{
    _keyForDay = QStringList{_dayToday, UserName, QString::number(calculate)}.join('_');
}

// The day's key holds no game type, so the counts come from the key as last built, and SetSaveKey
// has to run before this.
void NewDataStat::LoadDayOf(::GameType gameType)
{
    GameType = int(gameType);
    loadData->LoadOnlyDayInfo();
}

void NewDataStat::CheckSaves()
{
    _listKeys << _key << _keyForDay;
    _listKeys.removeDuplicates();
}

void NewDataStat::CheckKey()
{
    // The first key has no predecessor to differ from; BeginGame loads its counts itself.
    if (_firstHW || _key == _keyTemp)
        return;
    DebugEx::Log("Сменил игру");
    loadData->LoadInfo();
    // LoadInfo leaves the game's counts alone when nothing is stored, and those of the previous
    // configuration would carry over.
    if (PlayerPrefs::HasKey(_key))
        DebugEx::Log("Загруженные данные не равны 0");
    else
        _rightAnswersinGame = _allAnswersinGame = 0;
}

void NewDataStat::SaveKeys() const
{
    StringArrayPrefs::Set(AllKeys, _listKeys);
}

void NewDataStat::SetAnswers(int correctAnswers, int incorrectAnswers)
{
    RightAnswersInDay = float(correctAnswers);
    // The second count is the total, not the mistakes: 7 right and 3 wrong give 7 and 10.
    AllAnswersInDay = float(correctAnswers) + float(incorrectAnswers);
}

void NewDataStat::IncrementResult(bool isCorrect)
{
    ++AllAnswersInDay;
    ++_allAnswersinGame;
    if (isCorrect) {
        ++RightAnswersInDay;
        ++_rightAnswersinGame;
    }
}

AnswerCounts NewDataStat::GetAnswerCounts() const
{
    return {_key,           _keyForDay, Digits, Speed, _rightAnswersinGame, _allAnswersinGame, RightAnswersInDay,
            AllAnswersInDay};
}

void NewDataStat::BeginGame(const QString& userName, int calculate, int gameType, int digits, float speed)
{
    CheckDay(); // A tablet may keep the application open for days.
    SetData(userName, calculate, gameType, digits, speed);
    // The keys need the date and settings from the two calls before. Loading then precedes saving,
    // or the previous game's counts would be saved under the new key.
    SetSaveKey(true, true);
    loadData->LoadInfo();
    saveData->SaveInfo();
}

void NewDataStat::CountAnswer(bool isCorrect)
{
    IncrementResult(isCorrect);
    saveData->SaveInfo();
    SaveKeys();
}
