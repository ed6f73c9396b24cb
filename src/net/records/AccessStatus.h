#pragma once

#include "foundation/json/Json.h"
#include "net/records/GameType.h"
#include "net/records/OldApiRecords.h"

#include <array>

namespace Api::Types {

/// What a pupil may play, and the conversions between the new server's topic codes and the old one's topic ids.
struct AccessStatus
{
    static constexpr int FirstMultTopicId = 53;
    /// The multipliers in the order in which they are taught.
    static constexpr std::array multTopics{2, 11, 12, 5, 6, 7, 9, 8, 4, 3};

    /// Never below 0, which an unreadable code gives too.
    static int GetOldTopic(const QString& topic);
    int GetOldTopic() const { return GetOldTopic(game_topic); }
    /// The position in `multTopics` of the multiplier that an old topic id stands for.
    static int OldMultTopicToNormal(int maxTopicId);
    /// "FB9" for an id that has no code.
    static QString TopicIdToNew(int topicId);
    /// The code of the highest chosen topic.
    static QString OldTopicToNew(GameType type, const Topic& topic);

    bool status = false;
    QString game_topic;
    int digits = 0;

    JSON_RECORD(AccessStatus, status, game_topic, digits)
};

} // namespace Api::Types

using Api::Types::AccessStatus;
