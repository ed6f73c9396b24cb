/*
 * Holds the rules for topics and examples: which steps a topic allows, how chosen topics are
 * named, how much bonus time a sequence earns, and how sequences are read and made. Chosen topics
 * arrive as flags whose position stands for the topic, shifted by `FirstFriendId` for games that
 * only add or only subtract. An example is checked in stages: a topic id becomes a code, the
 * numbers are split into digits, and each pair of digits is looked up in the rule table.
 */
#include "net/topics/KelintaUtility.h"

#include "engine/core/Random.h"
#include "foundation/language/Lang.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/records/AccessStatus.h"
#include "net/topics/TopicCode.h"

namespace KelintaUtility {
namespace {

/// Games that only add or only subtract start with the friends.
constexpr int FirstFriendId = 12;

// Sets `topicName` to "M" and the last chosen factor, or to the table's first factor when none is
// chosen. Flags beyond the end of the table are ignored.
QString ListMultipliers(const std::vector<int>& flags, QString& topicName)
{
    QStringList factors;
    for (std::size_t i = 0; i < std::min(flags.size(), MULTIPLY_TOPICS.size()); ++i) {
        if (flags[i] != 0)
            factors << QString::number(MULTIPLY_TOPICS[i]);
    }
    topicName = u'M' + (factors.isEmpty() ? QString::number(MULTIPLY_TOPICS.front()) : factors.last());
    return Lang::Text("multiplierTopic") + u' ' + factors.join(", ");
}

// Removes at most one sign from each end, whether or not its partner is there. The first trim lets
// it find signs behind spaces, the last one clears the spaces inside them.
QString Unwrap(QString text, QChar opening, QChar closing)
{
    text = text.trimmed();
    if (text.endsWith(closing))
        text.chop(1);
    if (text.startsWith(opening))
        text.remove(0, 1);
    return text.trimmed();
}

} // namespace

int GetTopicSize(GameType gameType)
{
    const auto index = static_cast<std::size_t>(gameType);
    return index < TOPIC_SIZE.size() ? TOPIC_SIZE[index] : 0;
}

// Walks the rules in table order and stops after the topic's own, so a topic allows its own steps
// and those of the rules before it. The order of the table is therefore part of the rule. A topic
// that has no entry is checked against the whole table.
bool CheckNumbers(int leftNumber, int rightNumber, const QString& topic)
{
    if (rightNumber == 0)
        return true;

    // The format writes the sign for positive numbers too: 3 and 1 give "3+1", 3 and -1 give
    // "3-1". The steps in the table need the same form to match.
    const QString step = QString::asprintf("%d%+d", leftNumber, rightNumber);
    for (const TopicRule& rule : allowedExamples) {
        if (QString(rule.steps).split(u' ').contains(step)) {
            DebugEx::Log(QString("%1: %2").arg(rule.code, step));
            return true;
        }
        if (topic == rule.code)
            break;
    }
    return false;
}

// Pads both numbers to one width and checks them digit by digit from the left, giving each right
// digit the sign of the whole number. For 12 and -5 the pairs are 1 with 0, which passes at once,
// and 2 with -5, looked up as "2-5". The first refused pair ends the check, and a negative left
// number is refused outright.
bool CheckExample(int leftNumber, int rightNumber, const QString& topic)
{
    QString left = QString::number(leftNumber);
    // Widened first, because the lowest int has no positive counterpart in int.
    QString right = QString::number(std::abs(qint64{rightNumber}));
    const qsizetype width = std::max(left.size(), right.size());
    left = left.rightJustified(width, u'0');
    right = right.rightJustified(width, u'0');

    const int sign = rightNumber < 0 ? -1 : 1;
    bool allowed = leftNumber >= 0;
    for (qsizetype rod = 0; allowed && rod < width; ++rod)
        allowed = CheckNumbers(left[rod].digitValue(), right[rod].digitValue() * sign, topic);

    DebugEx::Log(QString("%1 %2 %3: %4 = %5")
                     .arg(QString::number(leftNumber), sign > 0 ? "+" : "", QString::number(rightNumber), topic,
                          allowed ? "True" : "False"));
    return allowed;
}

bool CheckExample(int leftNumber, int rightNumber, int topic_id)
{
    return CheckExample(leftNumber, rightNumber, AccessStatus::TopicIdToNew(topic_id));
}

// Flags set at positions 0 and 3 give 3, or 15 in a game that only adds or only subtracts. No flag
// at all gives the same result as the first one alone.
int GetMaxTopic(GameType gameType, const std::vector<int>& topics)
{
    int highest = 0;
    for (std::size_t i = 0; i < topics.size(); ++i) {
        if (topics[i] != 0)
            highest = static_cast<int>(i);
    }
    return gameType == GameType::Plus || gameType == GameType::Minus ? highest + FirstFriendId : highest;
}

QString ThemeToString(int topic)
{
    // Negative topics bypass the id look-up and become simple levels by adding two: -1 is level 1,
    // -2 is level 0.
    if (topic < 0)
        return TopicCode{ThemeType::Simple, topic + 2}.Title();
    const std::optional<TopicCode> code = TopicCode::FromId(topic);
    return code ? code->Title() : QString();
}

// Joins the titles of the chosen topics and leaves the code of the last one in `topicName`, which
// stays empty when none is chosen. Multiplication has its own list of factors instead.
QString GetTopicShortName(GameType gameType, const std::vector<int>& topic, QString& topicName)
{
    if (gameType == GameType::Multiply)
        return ListMultipliers(topic, topicName);

    const int firstId = gameType == GameType::PlusMinus ? 0 : FirstFriendId;
    QStringList pieces;
    ThemeType family = ThemeType::None;
    topicName.clear();
    for (std::size_t i = 0; i < topic.size(); ++i) {
        const std::optional<TopicCode> code = TopicCode::FromId(firstId + static_cast<int>(i));
        if (topic[i] != 1 || !code)
            continue;
        // A topic of the same family as the one listed before it is shortened to its level, so the
        // family is not repeated.
        pieces << (code->family == family ? QString::number(code->level) : code->Title());
        family = code->family;
        topicName = code->ToString();
    }
    return pieces.join(", ");
}

QString GetTopicShortName(GameType gameType, const std::vector<int>& topic)
{
    QString topicName;
    return GetTopicShortName(gameType, topic, topicName);
}

float GetBonusTime(float delay, int sequenceLength)
{
    constexpr float BaseSeconds = 10.0f;
    const auto length = static_cast<float>(sequenceLength);
    if (delay >= 0.6f)
        return BaseSeconds;
    if (delay >= 0.4f && delay < 0.5f)
        return 1.6f * length + BaseSeconds;
    if (delay >= 0.3f)
        return 1.5f * length + BaseSeconds;
    return 5.0f * delay * length + BaseSeconds;
}

// Takes the list with or without brackets and quotes: ["5", "-3"] gives 5 and -3. Blank items are
// dropped, so an empty list gives no items. The split does not look at quotes, so a comma inside
// an item would cut it in two.
QStringList ParseSequenceStr(const QString& seqStr)
{
    QStringList items;
    for (const QString& item : Unwrap(seqStr, u'[', u']').split(u',')) {
        if (!item.trimmed().isEmpty())
            items << Unwrap(item, u'"', u'"');
    }
    return items;
}

std::vector<int> ParseSequenceStr(const QStringList& seqStrArray)
{
    std::vector<int> numbers;
    for (const QString& item : seqStrArray) {
        const std::optional<int> number = Numbers::ParseInt(item);
        if (!number) {
            DebugEx::LogWarning("A sequence has an unreadable operation: " + item);
            // One unreadable item discards the whole sequence, so no caller computes with part of
            // it. An empty result can therefore also mean bad input.
            return {};
        }
        numbers.push_back(*number);
    }
    return numbers;
}

QString GetSequenceString(const QStringList& seqStrArray)
{
    return JsonEx::ToText(std::vector<QString>(seqStrArray.begin(), seqStrArray.end()));
}

// Each round adds two operations, a random number and then a factor from the list, so a count of 5
// gives 10 operations. Without factors the sequence stays empty.
GameSequence GetMultSeq(const std::vector<int>& factors, int digits, int count)
{
    int lowest = 1;
    // Finds the smallest number with that many digits: 3 gives 100, and the draw below then runs
    // from 100 to 999, its upper bound being excluded. The cap keeps `lowest * 10` within int.
    for (int i = 1; i < std::min(digits, std::numeric_limits<int>::digits10); ++i)
        lowest *= 10;

    GameSequence sequence;
    sequence.gameType = GameType::Mult;
    for (int i = 0; i < count && !factors.empty(); ++i) {
        sequence.operations.emplace_back(Random::Range(lowest, lowest * 10), 0);
        sequence.operations.emplace_back(factors[Random::Range(0, static_cast<int>(factors.size()))], 0);
    }
    return sequence;
}

QString GenerateNumberStr(int capacity)
{
    QString digits;
    // Draws from 1 to 9, so no digit is zero. Building text keeps the length free of the limits of
    // int.
    for (int i = 0; i < capacity; ++i)
        digits += QString::number(Random::Range(1, 10));
    return digits;
}

QString GenerateMultFactorString(const std::vector<int>& factors)
{
    QString text = JsonEx::ToText(factors);
    DebugEx::Log(text);
    return text;
}

} // namespace KelintaUtility
