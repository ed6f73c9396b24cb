/*
 * Gets number sequences for the exercises and keeps the latest one in currentSequenceResponse,
 * which is read again when a result is written. A request turns the chosen themes into a topic
 * vector, then repeats the exchange until the reply holds numbers, with the offline panel
 * following each try. GCallback is the other way in: it takes numbers from its caller and hands
 * them to the callback stored by the last RequestKelintaSequence, so that call has to come first.
 */
#include "app/session/Session.h"

#include "app/roles/IPanelSwitcher.h"
#include "app/session/OldServer.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/topics/KelintaUtility.h"

using namespace OldServer;

namespace {

constexpr int MultiplicationCount = 4;

template <class T>
QString JsonText(const T& value)
{
    return JsonEx::ToText(JsonEx::From(value));
}

bool HasNumbers(const std::optional<SequenceResponse>& reply)
{
    const auto isNumber = [](const QString& item) { return Numbers::ParseInt(item).has_value(); };
    // The test for an empty list is needed because all_of is true for an empty range. A single
    // item that is not an integer rejects the whole sequence.
    return reply && !reply->sequence.isEmpty() && std::ranges::all_of(reply->sequence, isNumber);
}

} // namespace

void Session::RequestKelintaSequence(const SequenceOrder& order, const Callback<SequenceResponse>& callback)
{
    // Stored as well as passed on, because GCallback answers through this copy.
    currentCallback = callback;
    IsBusyPlaying = true;
    DebugEx::Log("themeIds: " + JsonText(order.themeIds));

    const SequenceRequest request{
        .topic = GetTopic(order.themeIds, KelintaUtility::GetTopicSize(order.gameType)),
        .digits = int(order.capacity),
        .count = order.length,
        .type = order.gameType,
        .optype = order.optype,
        .opnum = order.opnum,
        .random = order.random,
    };
    // With TestVar4 set no request goes out, and the stored callback waits for GCallback.
    if (!TestVar4)
        StartRoutine(GetGameSequenceCrt(request, callback));
}

Routine Session::GetGameSequenceCrt(SequenceRequest request, Callback<SequenceResponse> callback)
{
    const QString topic = JsonText(request.topic);
    Form form;
    form.Add("topic", topic).Add("digits", request.digits).Add("count", request.count).Add("type", int(request.type));
    form.Add("optype", request.optype).Add("opnum", request.opnum).Add("random", int(request.random));
    const bool isOneWay = request.type == GameType::Plus || request.type == GameType::Minus;
    const QString path = isOneWay ? SEQUENCE_P_M_REQUEST_URL : SEQUENCE_PM_REQUEST_URL;
    // Only a reply with numbers takes the offline panel down; reopening it would restart its checks at every try.
    const ApiRequest exchange(ApiHelper::OldServerUrl() + path, form,
                              {.offlineCheck = false, .target = RequestTarget::None});

    QString text;
    // Tries repeat with no limit on their number. A dropped request ends the routine without
    // calling back; otherwise the loop is left only when IsNullSeq has found numbers, which is why
    // the optional can be dereferenced below.
    do {
        DebugEx::Log(topic);
        const ApiReply reply = co_await ApiHelper::SendRequest(exchange);
        if (reply.WasDropped())
            co_return;
        text = TextOf(reply);
        currentSequenceResponse = JsonEx::ParseAs<SequenceResponse>(text);
    } while (IsNullSeq(currentSequenceResponse));

    callback(*currentSequenceResponse);
    DebugEx::Log(text + " : ");
}

void Session::RequestMultiplicationSequence(const std::vector<int>& factors, int digits,
                                            const Api::Reply<SequenceMultiplyResponse>& callback)
{
    IsBusyPlaying = true;
    const QString factorsText = JsonText(Topic{factors});
    const Form form = Form().Add("factors", factorsText).Add("digits", digits).Add("count", MultiplicationCount);
    StartRoutine([this, form, factorsText, callback]() -> Routine {
        const ApiReply reply = co_await Post(SEQUENCE_MULT_REQUEST_URL, form, RequestTarget::None);
        // Clears the earlier sequence before the callback runs, so that AddPlayedSequence does not
        // attach it to a result of this exercise.
        currentSequenceResponse.reset();
        callback(reply.Succeeded() ? JsonEx::ParseAs<SequenceMultiplyResponse>(TextOf(reply)) : std::nullopt);
        DebugEx::Log(factorsText + ": " + TextOf(reply));
    });
}

// Builds one slot per theme, with 1 for each chosen id. Ids {0, 2, 9} with size 4 give 1, 0, 1, 0:
// the 9 is out of range and is skipped. Duplicates change nothing, and a negative size gives an
// empty topic.
Topic Session::GetTopic(const std::vector<int>& themeIds, int size)
{
    Topic topic{std::vector<int>(std::max(size, 0))};
    for (const int id : themeIds) {
        if (id >= 0 && id < size)
            topic.data[id] = 1;
    }
    return topic;
}

// More than a test: each call also opens or closes the offline panel to match the result, so it
// should run once per reply.
bool Session::IsNullSeq(const std::optional<SequenceResponse>& sequence)
{
    const bool isMissing = !HasNumbers(sequence);
    auto* panels = Singleton<IPanelSwitcher>::I();
    if (panels)
        panels->GoOfflinePanel(isMissing);
    if (panels && isMissing)
        panels->ExplainOffline("error_request");
    if (isMissing)
        DebugEx::LogError("CurrentSequenceResponse or sequence == null");
    return isMissing;
}

// Wraps the given numbers as if they were a server reply and stores them before calling back, so
// later code finds them in the usual place.
void Session::GCallback(const std::vector<int>& sequence)
{
    SequenceResponse reply;
    for (const int number : sequence)
        reply.sequence.append(QString::number(number));
    currentSequenceResponse = reply;
    DebugEx::Log(reply.sequence.join(' ') + ' ');
    currentCallback(reply);
}

void Session::RequestSoakSequence(Action done)
{
    RequestKelintaSequence({.themeIds = {0}, .gameType = GameType::Minus, .length = 1}, {this, done});
}
