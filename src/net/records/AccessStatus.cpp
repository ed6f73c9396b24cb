/*
 * Converts between old topic ids and new topic codes through TopicCode, except that Mult ids go by
 * positions in `multTopics`.
 */
#include "net/records/AccessStatus.h"

#include "net/topics/KelintaUtility.h"
#include "net/topics/TopicCode.h"

namespace Api::Types {

namespace {

std::optional<int> FindMultiplier(int multiplier)
{
    const auto& order = AccessStatus::multTopics;
    const auto found = std::ranges::find(order, multiplier);
    return found != order.end() ? std::optional(static_cast<int>(found - order.begin())) : std::nullopt;
}

} // namespace

int AccessStatus::GetOldTopic(const QString& topic)
{
    const std::optional<TopicCode> code = TopicCode::Parse(topic);
    if (!code)
        return 0;
    // The level is the multiplier: 5 is at position 3, which gives 56. One that is not in
    // `multTopics` gives 52.
    if (code->family == ThemeType::Mult)
        return FirstMultTopicId + FindMultiplier(code->level).value_or(-1);
    return std::max(0, code->Id());
}

int AccessStatus::OldMultTopicToNormal(int maxTopicId)
{
    // Ids below 53 count as 53. Id 54 has index 1, so multiplier 3, which is at position 9. From
    // 63 on the index itself is returned.
    const int index = std::max(maxTopicId, FirstMultTopicId) - FirstMultTopicId;
    // The old ids count the multipliers from 2 and leave out 10.
    return FindMultiplier(index <= 7 ? index + 2 : index + 3).value_or(index);
}

QString AccessStatus::TopicIdToNew(int topicId)
{
    const std::optional<TopicCode> code = TopicCode::FromId(topicId);
    return code ? code->ToString() : QString(KelintaUtility::allowedExamples.back().code);
}

QString AccessStatus::OldTopicToNew(GameType type, const Topic& topic)
{
    QString code;
    KelintaUtility::GetTopicShortName(type, topic.data, code);
    return code;
}

} // namespace Api::Types
