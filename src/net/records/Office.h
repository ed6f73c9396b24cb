#pragma once

#include "foundation/json/Json.h"

namespace Api::Types {

/// A branch of the school.
struct Office
{
    /// The title in the current language.
    QString GetGeoTitle() const;

    int geo_id = 0;
    /// One title for each language, separated by "|||".
    QString title;

    JSON_RECORD(Office, geo_id, title)
};

struct Utils
{
    /// Picks a language's piece of a "|||" text, or the first that is filled when its own is empty. Gives the empty
    /// text for any other text and for a language without a piece. `language` is its English name.
    static QString GetGeoText(const QString& text, const QString& language);
};

} // namespace Api::Types

using Api::Types::Office;
