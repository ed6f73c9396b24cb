#pragma once

#include "standin/common/Clock.h"
#include "standin/school/store/Database.h"
#include "standin/school/store/Tokens.h"

#include <random>

namespace Standin {

struct Request;

/// What the handlers of all topics work with, and how they learn who is asking.
struct Backend
{
    Backend(const QString& dataDir, Clock& time);
    Q_DISABLE_COPY_MOVE(Backend)

    /// The id of the profile behind a request of the new generation. These all refuse a bad token.
    int User(const Request& request) const;
    /// The same for the old generation, which sends its token as a field.
    int OldUser(const Request& request) const;
    int Teacher(const Request& request);
    int Holder(Tokens::Purpose purpose, const QString& token) const;

    /// Local time as it is stored and sent: "2024-03-05T16:20:00.000".
    QString Now() const;
    /// The local date, `offset` days from today: "2024-03-05".
    QString Day(int offset = 0) const;

    Clock& clock;
    Database database;
    Tokens tokens;
    /// Seeded from the clock, so that a test with a fixed start gets the same exercises each time.
    std::mt19937 random;
    /// Ends with "/".
    QString baseUrl;
};

} // namespace Standin
