/*
 * Makes up exercises on request and converts their numbers to and from the wire format. The
 * plus-minus and flash handlers both build an Exercise in Sequence and send what Generate returns,
 * while multiplication picks its two factors itself. FlaggedTopics and SignedText are open to
 * other sources, so that topics and signs are read and written in one way.
 */
#include "standin/school/api/Sequences.h"

#include "standin/school/api/Router.h"

namespace Standin {
namespace {

using Game = Exercise::Game;

/// The numbers of a field such as {"data":[2,5,7]}.
std::vector<int> ListIn(const Request& request, const QString& field)
{
    constexpr int Highest = 999;
    const Json data = MemberOf(ParseJson(request.Field(field).toUtf8()), "data");
    // The type is tested first, so the comparisons run on whole numbers only.
    const auto isSmall = [](const Json& item) { return item.is_number_integer() && item >= 0 && item <= Highest; };
    if (!data.is_array() || !std::all_of(data.begin(), data.end(), isSmall))
        throw Refusal::BadField(field);
    return data.get<std::vector<int>>();
}

/// 0 for no option, 1 for the first, 2 for the second.
int OptionIn(const Request& request, const QString& field, const QString& first, const QString& second)
{
    const QString value = request.Field(field).toLower();
    // The position in the list is the result: "Rounding" gives 2, and an empty field counts as
    // "no" and gives 0.
    const qsizetype index = QStringList{"no", first, second}.indexOf(value.isEmpty() ? "no" : value);
    if (index < 0)
        throw Refusal::BadField(field);
    return static_cast<int>(index);
}

Reply Sequence(Backend& backend, const Request& request, Game game)
{
    // A digits value of 0 is accepted and raised to 1. The base comes out as 0, 50 or 100, for no
    // option, "fifty" and "hundred".
    const Exercise exercise{
        .game = game,
        .topics = FlaggedTopics(request, "topic", game),
        .digits = std::max(1, request.Number("digits", 0, Exercise::MostDigits)),
        .count = request.Number("count", 1, Exercise::MostNumbers),
        .shape = static_cast<Exercise::Shape>(OptionIn(request, "optype", "symmetry", "rounding")),
        .base = 50 * OptionIn(request, "opnum", "fifty", "hundred"),
        .random = request.Flag("random"),
    };
    Json sequence = Json::array();
    for (const int number : Generate(exercise, backend.random))
        sequence.push_back(SignedText(number));
    return Reply::Bare(
        {{"sequence", sequence}, {"start_time", std::to_string(backend.clock.Now().toMSecsSinceEpoch())}});
}

Reply PlusMinusSequence(Backend& backend, const Request& request)
{
    return Sequence(backend, request, Game::PlusMinus);
}

Reply FlashSequence(Backend& backend, const Request& request)
{
    // The number is cast straight to Game, so the values of the enumerators are part of the wire
    // format.
    return Sequence(backend, request, static_cast<Game>(request.Number("type", 1, 2)));
}

Reply Multiplication(Backend& backend, const Request& request)
{
    constexpr int LowestFactor = 2;
    std::vector<int> factors = ListIn(request, "factors");
    // The first factor after the shuffle is a random choice from the list. An empty list cannot be
    // shuffled into one, so LowestFactor is sent instead.
    std::ranges::shuffle(factors, backend.random);
    const int digits = std::max(1, request.Number("digits", 0, Exercise::MostDigits));
    return Reply::Bare({{"abacus", Multiplicand(digits, backend.random)},
                        {"factor", factors.empty() ? LowestFactor : factors.front()}});
}

} // namespace

// For the plus-minus game [0,1,1] sets topics 1 and 2. For the others the same list sets the
// second and third topic from FirstFriendTopic on. A short list leaves the remaining topics unset.
BeadRules::Topics FlaggedTopics(const Request& request, const QString& field, Game game)
{
    size_t topic = game == Game::PlusMinus ? 0 : BeadRules::FirstFriendTopic;
    BeadRules::Topics topics;
    for (const int flag : ListIn(request, field)) {
        // Tested before the write, because the [] operator of a bitset does not check its index.
        if (topic == topics.size())
            throw Refusal::BadField(field);
        topics[topic++] = flag != 0;
    }
    return topics;
}

std::string SignedText(int number)
{
    // A negative number brings its own minus, and 0 becomes "+0".
    return (number < 0 ? "" : "+") + std::to_string(number);
}

void AddSequenceRoutes(Router& router)
{
    router.Add("POST", "api/getDedSeq", PlusMinusSequence);
    router.Add("POST", "api/getFlashSeq", FlashSequence);
    router.Add("POST", "api/getMultSeq", Multiplication);
}

} // namespace Standin
