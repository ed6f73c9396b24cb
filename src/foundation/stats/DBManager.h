#pragma once

#include "engine/core/Singleton.h"
#include "foundation/stats/StatResponse.h"

/// A user's best result on one olympiad level.
struct OlympicLadderRow
{
    QString Name;
    int CorrectAnswers = 0;
    float PlayTime = 0.0f;
    /// Seconds since 1970.
    qint64 Timestamp = 0;
};

/// Keeps the guess-number results of the last two weeks and the olympiad records in an SQLite file.
/// A database error is logged, and costs only the one result or list.
class DBManager : public Component, public Singleton<DBManager>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using Component::Component;

    void CreateSchema();
    void TruncateStatistics();

    /// Counts only for a user to whom the settings are available.
    void InsertGuessNumberScore(const QString& digitsStr, int capacity, int correctAnswers, int incorrectAnswers,
                                float gameTime, float showTime);
    /// The current user's games, newest first.
    StatResponse GetGuessNumberScores(int days) const;

    /// A record falls only to a result that is faster and has no fewer correct answers.
    void InsertOlympicScore(int levelId, int correctAnswers, float time);
    /// Best first.
    std::vector<OlympicLadderRow> GetOlympicLadder(int levelId) const;

    static QString FilePath();

protected:
    void OnCreate() override;
    void OnStart() override;
};
