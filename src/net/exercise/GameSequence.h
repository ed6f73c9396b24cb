#pragma once

#include "net/exercise/Operation.h"
#include "net/records/GameType.h"

#include <map>

namespace Api::Types {

/// An exercise: signed numbers to add up or, for Mult, consecutive pairs of factors.
struct GameSequence
{
    GameSequence() = default;
    /// Each number is shown for `milliseconds`.
    GameSequence(const std::vector<int>& seq, int milliseconds);

    /// Each number is shown for `freq` seconds.
    static GameSequence FromSeconds(const std::vector<int>& numbers, int freq);
    /// Every number that occurs in the text, each shown for `freq` milliseconds. Empty when one is too large.
    static std::optional<GameSequence> FromText(const QString& strOperations, int freq);
    /// "5:1200" is 5 shown for 1200 ms; "5" is shown for `checkTime` seconds. What is no number reads as 0.
    static GameSequence FromItems(const QStringList& items, float checkTime);
    /// The same, with the default time in milliseconds.
    static GameSequence FromItemsMs(const QStringList& items, int milliseconds);
    /// From texts such as "7 x 8". Empty, and logged, when a factor is no number.
    static std::optional<GameSequence> FromMultTexts(const QStringList& multValues);
    /// The same for one text, which is kept as `multValue`.
    static std::optional<GameSequence> FromMultText(const QString& mult);

    /// Seconds.
    float TotalTime() const;
    /// The sum or, for Mult, the product of all steps.
    int GetResult() const;
    /// One product for each whole pair.
    std::vector<int> GetMultResults() const;
    /// 0 with fewer than two steps.
    int GetLastMultResult() const;
    int GetMultNumber() const;
    int GetMultTwoNumber() const;

    /// "+5 -3 +12"
    QString GetLine() const;
    /// The line with each step coloured by whether it was answered correctly.
    QString GetCorrectLine() const;
    /// The texts to show one after another.
    QStringList GetSequenceStrings(bool isInline, const QString& multSeparator) const;

    void AddOperation(Operation operation) { operations.push_back(std::move(operation)); }
    bool IsAllCorrect() const;
    /// Remembers the planned times before the first play, or restores them for a repeat.
    void InitStartTime(bool repeat);

    QString topic;
    std::vector<Operation> operations;
    std::map<QString, int> stat;
    /// The reply had a "stat" map, which may be empty.
    bool hasStat = false;
    QString multValue;
    GameType gameType = GameType::Dad;
};

/// Refuses the whole sequence when one step is no number: without that step it would have another answer.
void from_json(const Json& json, GameSequence& sequence);
void to_json(Json& json, const GameSequence& sequence);

} // namespace Api::Types

using Api::Types::GameSequence;
