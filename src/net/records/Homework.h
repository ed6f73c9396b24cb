#pragma once

#include "engine/core/Callback.h"
#include "net/exercise/GameSequence.h"
#include "net/records/KelintaGameSettings.h"
#include "net/web/Form.h"

namespace Api::Types {

/// One assignment from the new server.
struct Homework : KelintaGameSettings
{
    /// Seconds for one multiplication.
    int multTime() const { return std::clamp(Width(), 0, MaxWidth) * 4; }

    /// Asks the server for the next sequence to play; empty when that fails.
    void GetSequance(Callback<std::optional<GameSequence>> callback) const;
    /// The assignment as the server sent it, member by member, which is how the server wants it back.
    Form GetJsonDictionary() const;

    /// The 7 of "M7".
    int GetAllowedMultiplier() const;
    /// "[7]"
    QString GetAllowedMultipliers() const;
    /// The number that follows as many characters of the topic as `prefix` has; 0 when there is none.
    int GetLevel(const QString& prefix) const;

    /// The date without its time.
    QString GetDateString() const;
    /// "02:05"
    QString GetPlayTime() const;
    QString GetGameTypeLocalization() const;
    QString GetGameTopicLocalization() const;

    static constexpr int MaxWidth = std::numeric_limits<int>::max() / 4;

    int id = 0;
    int user_id = 0;
    /// Seconds.
    int playtime = 0;
    int start_time = 0;
    int min_time = 0;
    int max_time = 0;
    /// The position among the day's homework.
    int order = 0;
    int hw_age = 0;
    QString created;
    QString updated;
    std::optional<int> start_number;
    /// The assignment as it was received.
    Json json;

    JSON_DERIVED_RECORD(Homework, KelintaGameSettings, id, user_id, playtime, start_time, min_time, max_time, order,
                        hw_age, created, updated, start_number)
};

} // namespace Api::Types

using Api::Types::Homework;
