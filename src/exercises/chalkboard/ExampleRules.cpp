/*
 * Filters typed examples and works them out. Tidy reduces raw text to allowed characters with at
 * most one action sign. ParseExampleString splits a text at its sign, computes the result and
 * marks whether the example keeps to the length limits and to what has been taught.
 */
#include "exercises/chalkboard/ExampleRules.h"

#include "foundation/text/Numbers.h"
#include "net/records/AccessStatus.h"
#include "net/topics/KelintaUtility.h"

namespace {

constexpr int LongestAddend = 4;
constexpr int LongestMinuend = 6;

GameType ActionOf(const QString& example)
{
    if (example.contains('+'))
        return GameType::Plus;
    // Multiplication is the fallback for any text without a plus or a minus.
    return example.contains('-') ? GameType::Minus : GameType::Multiply;
}

} // namespace

QStringList ExampleRules::Split(const QString& example)
{
    // Starts with one empty part, so "12+3" gives "12" and "3", a leading sign gives an empty
    // first part, and empty text gives a single empty part.
    QStringList parts{QString()};
    for (const QChar symbol : example) {
        if (availableActions.contains(symbol))
            parts.append(QString());
        else
            parts.back() += symbol;
    }
    return parts;
}

std::vector<int> ExampleRules::MultiplicatorsFor(int maxTopicId, bool isGuest, bool isNewApi)
{
    const auto& taught = AccessStatus::multTopics;
    int count = 0;
    if (isGuest)
        count = 1;
    else if (maxTopicId >= AccessStatus::FirstMultTopicId)
        count = 1 + (isNewApi ? maxTopicId - AccessStatus::FirstMultTopicId
                              : AccessStatus::OldMultTopicToNormal(maxTopicId));
    return {taught.begin(), taught.begin() + std::clamp(count, 0, int(taught.size()))};
}

QString ExampleRules::Tidy(const QString& text) const
{
    QString kept;
    bool hasAction = false;
    for (const QChar symbol : text) {
        if (!allowedChars.contains(symbol))
            continue;
        // The test for an empty text comes first, so a leading sign is dropped without using up
        // the one allowed. With plus and minus permitted, "+1+2-3" becomes "1+23".
        if (!availableActions.contains(symbol) || (!kept.isEmpty() && !std::exchange(hasAction, true)))
            kept += symbol;
    }
    return kept;
}

ChalkExample ExampleRules::ParseExampleString(const QString& exampleStr, int maxTopicId) const
{
    const QStringList parts = Split(exampleStr);
    // Refuses texts with no sign, with several, as in "1+2+3", or with a side missing.
    if (parts.size() != 2 || parts[0].isEmpty() || parts[1].isEmpty())
        return {};

    const GameType action = ActionOf(exampleStr);
    // A side that cannot be parsed counts as 0.
    const int left = Numbers::ParseInt(parts[0]).value_or(0);
    const int right = Numbers::ParseInt(parts[1]).value_or(0);
    if (action == GameType::Multiply) {
        const bool isTaught = std::ranges::find(allowedMultiplicators, right) != allowedMultiplicators.end();
        // Multiplied as doubles, because the product of two ints may overflow an int.
        return {action, left, right, Numbers::RoundToInt(double(left) * right),
                parts[0].size() <= capacity && isTaught};
    }

    // Subtraction becomes a negative step: 7-3 gives a step of -3 and a result of 4.
    const int step = action == GameType::Plus ? right : -right;
    const int result = Numbers::RoundToInt(double(left) + step);
    // The left side may be longer before a minus than before a plus. Results below zero do not
    // fit, so 3-5 is turned down.
    const bool fits = parts[0].size() <= (action == GameType::Plus ? LongestAddend : LongestMinuend) &&
                      parts[1].size() <= capacity && result >= 0;
    // The topic check runs only for examples that fit; the numbers and the result are returned
    // either way.
    return {action, left, right, result, fits && KelintaUtility::CheckExample(left, step, maxTopicId)};
}
