/*
 * Copies the counters of the referenced component into float lists in the preferences.
 */
#include "net/saves/SaveData.h"

#include "net/saves/FloatArrayPrefs.h"

void SaveData::SaveInfo() const
{
    if (const auto counts = Counts()) {
        // Whoever reads the list must keep to this order.
        FloatArrayPrefs::Set(
            counts->key, {static_cast<float>(counts->digits), counts->speed, counts->rightInGame, counts->allInGame});
    }
    SaveOnlyDayInfo();
}

void SaveData::SaveOnlyDayInfo() const
{
    if (const auto counts = Counts())
        FloatArrayPrefs::Set(counts->keyForDay, {counts->rightInDay, counts->allInDay});
}

std::optional<AnswerCounts> SaveData::Counts() const
{
    // A null reference also casts to null, so without counters nothing is stored.
    const auto* counters = dynamic_cast<const IAnswerCounters*>(_newStat.data());
    return counters ? std::optional(counters->GetAnswerCounts()) : std::nullopt;
}
