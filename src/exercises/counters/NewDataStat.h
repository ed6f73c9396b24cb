#pragma once

#include "app/roles/GameRoles.h"
#include "engine/core/Singleton.h"
#include "exercises/counters/LoadData.h"
#include "exercises/shelf/ShelfRoles.h"
#include "net/saves/SaveData.h"

/// Counts today's answers, in all and for each game configuration, under preference keys that begin with the date.
/// The first start or game on a new day deletes them.
class NewDataStat : public Component,
                    public Singleton<NewDataStat>,
                    public IAnswerCounters,
                    public IDailyCounters,
                    public IShelfCounters
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(LoadData, loadData)
    SCENE_REF(SaveData, saveData)

public:
    // The parts of the keys.
    QString UserName;
    int Calculate = 0;
    int GameType = 0;
    int Digits = 0;
    float Speed = 0;

    float RightAnswersInDay = 0;
    float AllAnswersInDay = 0;
    float _rightAnswersinGame = 0;
    float _allAnswersinGame = 0;
    QString _key;
    QString _keyForDay;

    void SetData(const QString& userName, int calculate, int gameType, int digits, float speed);
    void SetSpeed(float speed) { Speed = speed; }
    void SetDigits(int digits) { Digits = digits; }
    void ClearData();

    /// Rebuilds both keys from their parts.
    void SetSaveKey(bool checkKey, bool checkSaves);
    /// Rebuilds only the day's key, for that calculate mode.
    void SetSaveKey(int calculate) override;
    void LoadDayOf(::GameType gameType) override;
    /// Lists the keys for the next day's clearing.
    void CheckSaves();
    /// Takes up the stored counts of the new configuration, or none, when the key has changed.
    void CheckKey();
    void SaveKeys() const;

    /// In memory only.
    void SetAnswers(int correctAnswers, int incorrectAnswers);
    void IncrementResult(bool isCorrect);

    AnswerCounts GetAnswerCounts() const override;
    void BeginGame(const QString& userName, int calculate, int gameType, int digits, float speed) override;
    void CountAnswer(bool isCorrect) override;

protected:
    void OnCreate() override;

private:
    /// Takes today's date, and deletes the counts of an earlier one.
    void CheckDay();

    QString _dayToday;
    QString _keyTemp;
    QStringList _listKeys;
    bool _firstHW = true;
};
