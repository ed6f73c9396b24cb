/*
 * Builds exercises from number lists, texts and server JSON, and works out their answers and the
 * texts to show. Each source fills `operations`, and the answers are computed from that list at
 * each call, so a changed step takes effect at once. For Mult, the pair methods take steps 0 and
 * 1, then 2 and 3, while GetResult multiplies the whole list. Answers are computed in 64 bits and
 * clamped to int. The line of a Mult exercise comes from `multValue`, not from its steps.
 */
#include "net/exercise/GameSequence.h"

#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"

#include <QRegularExpression>

namespace Api::Types {
namespace {

// The numbers come from a server, so an overflow has to be harmless.
int Saturate(qint64 value)
{
    return static_cast<int>(
        std::clamp<qint64>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

int Product(const Operation& left, const Operation& right)
{
    // Two ints cannot overflow in qint64, so clamping the product is enough: 100000 times 100000
    // gives 2147483647.
    return Saturate(qint64{left.GetNumber()} * right.GetNumber());
}

QString Piece(const Operation& step)
{
    return QString::asprintf(" %+d", step.GetNumber());
}

void LogBadOperation(const QString& text)
{
    DebugEx::LogWarning("A sequence has an unreadable operation: " + text);
}

} // namespace

GameSequence::GameSequence(const std::vector<int>& seq, int milliseconds)
{
    for (const int number : seq)
        operations.emplace_back(number, milliseconds);
}

GameSequence GameSequence::FromSeconds(const std::vector<int>& numbers, int freq)
{
    // Widened before multiplying, because from 2147484 seconds on the product no longer fits an
    // int.
    return {numbers, Saturate(qint64{freq} * 1000)};
}

std::optional<GameSequence> GameSequence::FromText(const QString& strOperations, int freq)
{
    // "12-5+3" gives 12, -5 and 3, since a plus is skipped. Text without digits gives an empty
    // sequence, not nullopt.
    static const QRegularExpression Number(R"(-?\d+)");
    GameSequence sequence;
    for (const QRegularExpressionMatch& match : Number.globalMatch(strOperations)) {
        const std::optional<int> number = Numbers::ParseInt(match.captured());
        if (!number) {
            LogBadOperation(match.captured());
            return std::nullopt;
        }
        sequence.operations.emplace_back(*number, freq);
    }
    return sequence;
}

GameSequence GameSequence::FromItems(const QStringList& items, float checkTime)
{
    return FromItemsMs(items, Numbers::RoundToInt(checkTime * 1000.0f));
}

GameSequence GameSequence::FromItemsMs(const QStringList& items, int milliseconds)
{
    GameSequence sequence;
    for (const QString& item : items) {
        const QStringList parts = item.split(u':');
        // The default is for items without a colon; a time that is given but unreadable becomes 0.
        const int time = parts.size() > 1 ? Numbers::ParseInt(parts[1]).value_or(0) : milliseconds;
        sequence.operations.emplace_back(Numbers::ParseInt(parts[0]).value_or(0), time);
    }
    return sequence;
}

std::optional<GameSequence> GameSequence::FromMultTexts(const QStringList& multValues)
{
    GameSequence sequence;
    sequence.gameType = GameType::Mult;
    for (const QString& text : multValues) {
        // The factors of all texts go into one flat list, so "7x8" and "2x3" give two pairs. A
        // text with an odd count would shift the pairs after it.
        for (const QString& piece : text.split(u'x')) {
            const std::optional<Operation> factor = Operation::Parse(piece);
            if (!factor) {
                LogBadOperation(text);
                return std::nullopt;
            }
            sequence.AddOperation(*factor);
        }
    }
    return sequence;
}

std::optional<GameSequence> GameSequence::FromMultText(const QString& mult)
{
    std::optional<GameSequence> sequence = FromMultTexts({mult});
    // GetLine and GetCorrectLine return this text for Mult; FromMultTexts alone leaves it empty.
    if (sequence)
        sequence->multValue = mult;
    return sequence;
}

float GameSequence::TotalTime() const
{
    qint64 milliseconds = 0;
    for (const Operation& step : operations)
        milliseconds += step.time;
    return static_cast<float>(milliseconds) / 1000.0f;
}

int GameSequence::GetResult() const
{
    // Without this check an empty Mult sequence would give 1, the start value of a product,
    // instead of 0.
    const bool multiply = gameType == GameType::Mult && !operations.empty();
    int result = multiply ? 1 : 0;
    for (const Operation& step : operations) {
        const qint64 number = step.GetNumber();
        // Clamping after each step keeps the next 64-bit product from overflowing.
        result = Saturate(multiply ? result * number : result + number);
    }
    return result;
}

std::vector<int> GameSequence::GetMultResults() const
{
    std::vector<int> products;
    // Starting at the second factor leaves out an unpaired last one: 7, 8, 2 gives only 56.
    for (std::size_t i = 1; i < operations.size(); i += 2)
        products.push_back(Product(operations[i - 1], operations[i]));
    return products;
}

int GameSequence::GetLastMultResult() const
{
    return operations.size() < 2 ? 0 : Product(operations[operations.size() - 2], operations.back());
}

int GameSequence::GetMultNumber() const
{
    return operations.empty() ? 0 : operations[0].GetNumber();
}

int GameSequence::GetMultTwoNumber() const
{
    return operations.size() < 2 ? 0 : operations[1].GetNumber();
}

QString GameSequence::GetLine() const
{
    if (gameType == GameType::Mult)
        return multValue;
    QString line;
    for (const Operation& step : operations)
        line += Piece(step);
    return line.trimmed();
}

QString GameSequence::GetCorrectLine() const
{
    if (gameType == GameType::Mult)
        return multValue;
    QString line;
    for (const Operation& step : operations)
        line += StringEx::AddColorTag(Piece(step), step.correct ? ::Utils::Colors::Green : ::Utils::Colors::Red);
    return line;
}

QStringList GameSequence::GetSequenceStrings(bool isInline, const QString& multSeparator) const
{
    QStringList texts;
    // Each whole pair becomes one text without plus signs, whatever `isInline` says.
    if (gameType == GameType::Mult) {
        for (std::size_t i = 1; i < operations.size(); i += 2) {
            texts << QString::number(operations[i - 1].GetNumber()) + multSeparator +
                         QString::number(operations[i].GetNumber());
        }
    } else if (isInline) {
        texts << GetLine();
    } else {
        for (const Operation& step : operations)
            texts << step.operation;
    }
    return texts;
}

bool GameSequence::IsAllCorrect() const
{
    // True for an empty sequence. A step starts as not correct, so an unanswered one makes this
    // false.
    return std::ranges::all_of(operations, &Operation::correct);
}

void GameSequence::InitStartTime(bool repeat)
{
    // A first play saves 1200 as startTime; if playing changes `time` to 900, a repeat brings 1200
    // back. Steps read from JSON have startTime 0 until a first play, and a repeat leaves their
    // `time` alone.
    for (Operation& step : operations) {
        if (!repeat)
            step.startTime = step.time;
        else if (step.startTime > 0)
            step.time = step.startTime;
    }
}

void from_json(const Json& json, GameSequence& sequence)
{
    const auto refuse = [](const Json& value) {
        LogBadOperation(JsonEx::ToText(value));
        return Json::other_error::create(0, "not a sequence of numbers", &value);
    };
    if (!json.is_object())
        throw refuse(json);

    for (const Json& element : JsonEx::Member(json, "operations")) {
        // An unreadable element becomes an Operation with empty text, so the check below refuses
        // it too.
        auto step = JsonEx::As<Operation>(element).value_or(Operation());
        if (!step.IsNumber())
            throw refuse(element);
        // This appends, so steps already in `sequence` stay in front.
        sequence.AddOperation(std::move(step));
    }
    const Json& stat = JsonEx::Member(json, "stat");
    sequence.hasStat = stat.is_object();
    for (const auto& [name, count] : stat.items()) {
        // A count that is no number is left out, as in every other map that a reply holds.
        if (const auto number = JsonEx::As<int>(count))
            sequence.stat[QString::fromStdString(name)] = *number;
    }
    JsonEx::Read(json, "topic", sequence.topic);
    JsonEx::Read(json, "multValue", sequence.multValue);
    // An unknown game type counts as Dad, so the steps are added up.
    sequence.gameType = ParseGameType(JsonEx::Get<QString>(json, "gameType")).value_or(GameType::Dad);
}

void to_json(Json& json, const GameSequence& sequence)
{
    // Starting from an object writes an empty map as {} and not as null.
    Json stat = Json::object();
    for (const auto& [name, count] : sequence.stat)
        stat[name.toStdString()] = count;
    json = {{"topic", sequence.topic},
            {"operations", sequence.operations},
            {"stat", stat},
            {"multValue", sequence.multValue},
            {"gameType", ToString(sequence.gameType)}};
}

} // namespace Api::Types
