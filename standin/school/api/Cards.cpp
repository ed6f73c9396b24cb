/*
 * Shows a pupil's cards to both generations of the API, out of one query that pairs each card with
 * the pupil's own progress. The new list is an envelope holding just the cards in the collection.
 * The old routes share one conversion to their own member names, narrow the list by a single
 * member where needed, and answer bare. Pictures and figures are passed on to the static files.
 */
#include "standin/school/api/Files.h"
#include "standin/school/api/Router.h"

#include <QRegularExpression>

namespace Standin {
namespace {

/// Every card, with how far the pupil has come. The state is null for one that is not in their collection.
Json CardsOf(Backend& backend, int user)
{
    // The user is tested in the join and not in a WHERE, which would drop the cards that the pupil
    // has no row for. The order by code also decides which card FirstOf picks.
    return backend.database.Rows("SELECT cards.*, state, pieces FROM cards LEFT JOIN collections"
                                 " ON collections.ar_code = cards.ar_code AND user_id = ? ORDER BY cards.ar_code",
                                 {user});
}

Reply Collection(Backend& backend, const Request& request)
{
    Json cards = Json::array();
    for (const Json& card : CardsOf(backend, backend.User(request))) {
        if (card["state"].is_null())
            continue;
        // A card in the collection that is not owned still appears, with issued false and an empty
        // issued_teacher. An owned one carries a fixed time, not the time it was earned.
        const bool owned = card["state"] == "owned";
        cards.push_back({{"ar_code", card["ar_code"]},
                         {"url", card["url"]},
                         {"title", card["title"]},
                         {"version", card["version"]},
                         {"pazzle", card["pieces"]},
                         {"issued", owned},
                         {"processing", card["state"] == "collecting"},
                         {"issued_teacher", owned ? "2024-09-02T16:00:00" : ""}});
    }
    return Reply::Envelope("cardResponse", cards);
}

Json AccessOf(Backend& backend, int user)
{
    return backend.database.Row("SELECT ar_access AS status FROM users WHERE id = ?", {user});
}

Json OldCard(const Json& card)
{
    // A url of "fox" gives "/ar-card/fox/Android/fox" for the figure and
    // "/ar-card/fox/Android/icon.png" for the picture, the two forms that CardFile accepts.
    const std::string name = card["url"];
    const std::string folder = "/ar-card/" + name + "/Android/";
    const bool owned = card["state"] == "owned";
    // The code goes out as text in _id and unchanged in the other two, so 7 becomes "7" and 7. A
    // card outside the collection has null state and pieces; it comes out closed, with an empty
    // array of puzzles.
    return {{"_id", card["ar_code"].dump()},
            {"ar_code", card["ar_code"]},
            {"ar_card", card["ar_code"]},
            {"name", card["title"]},
            {"url", folder + name},
            {"icons", folder + "icon.png"},
            {"version", card["version"]},
            {"puzzles", card["pieces"].is_null() ? Json::array() : card["pieces"]},
            {"isOpen", owned},
            {"data", owned ? 1'725'292'800'000 : 0}};
}

/// The cards whose `member` has that value, or all without a member.
Json OldCards(Backend& backend, const Request& request, const char* member = nullptr, const Json& value = {})
{
    Json cards = Json::array();
    for (const Json& card : CardsOf(backend, backend.OldUser(request))) {
        // JSON values of different types are unequal, so the value must have the column's type: a
        // number for ar_code, a string for state.
        if (!member || card[member] == value)
            cards.push_back(OldCard(card));
    }
    return cards;
}

Reply FirstOf(const Json& cards)
{
    // No match is not an error: the client gets a default reply, without a card.
    return cards.empty() ? Reply() : Reply::Bare(cards.front());
}

/// All platforms get the same picture and figure, files/cards/NAME.png and NAME.glb.
Reply CardFile(Backend&, const Request& request)
{
    // The \1 demands that the file be named like its folder: "ar-card/fox/iOS/fox" leads to
    // cards/fox.glb and "ar-card/fox/iOS/icon.png" to cards/fox.png. The name admits neither dots
    // nor slashes, so it cannot point to another folder.
    static const QRegularExpression Address(R"(^ar-card/([\w-]+)/(?:Android|iOS)/(icon\.png|\1)$)");
    const QRegularExpressionMatch address = Address.match(request.path);
    if (!address.hasMatch())
        throw Refusal(404, "Not found");
    return StaticFile(request, "cards/" + address.captured(1) + (address.captured(2) == "icon.png" ? ".png" : ".glb"));
}

} // namespace

void AddCardRoutes(Router& router)
{
    router.Add("GET", "panel/user/arcard", Collection);
    router.Add("GET", "panel/ar/access", [](Backend& backend, const Request& request) {
        return Reply::Envelope(AccessOf(backend, backend.User(request)));
    });
    router.Add("GET", "ar-card/*", CardFile);

    router.Add("POST", "api/accessAr", [](Backend& backend, const Request& request) {
        return Reply::Bare(AccessOf(backend, backend.OldUser(request)));
    });
    router.Add("GET", "api/all-cards",
               [](Backend& backend, const Request& request) { return Reply::Bare(OldCards(backend, request)); });
    router.Add("GET", "api/all-cards-student", [](Backend& backend, const Request& request) {
        return Reply::Bare(OldCards(backend, request, "state", "owned"));
    });
    router.Add("GET", "api/current-card", [](Backend& backend, const Request& request) {
        return FirstOf(OldCards(backend, request, "state", "collecting"));
    });
    router.Add("GET", "api/card-info", [](Backend& backend, const Request& request) {
        // The id is turned into a number to compare equal to the column. Text that is no number
        // becomes 0 and finds only a card with that code.
        return FirstOf(OldCards(backend, request, "ar_code", request.Field("id").toInt()));
    });
}

} // namespace Standin
