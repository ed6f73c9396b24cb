#pragma once

#include "net/records/Envelope.h"
#include "net/records/OldApiRecords.h"

namespace Api::Types {

/// One of the people who share an account on the new server.
struct Profile : TransactionKey
{
    Profile() = default;
    explicit Profile(const AuthUser& user);

    QString name() const { return first_name + u' ' + last_name; }

    int id = 0;
    QString last_name;
    QString first_name;
    QString role;
    int role_id = 0;
    int course_id = 0;
    QString nameGuest;
    int status = 0;
    QString hw_type;
    int notification = 0;
    float balance = 0.0f;
    bool disabled = false;
    /// The old server's user that it was made from.
    std::optional<AuthUser> authUser;

    JSON_DERIVED_RECORD(Profile, TransactionKey, id, last_name, first_name, role, role_id, course_id, nameGuest, status,
                        hw_type, notification, balance, disabled)
};

} // namespace Api::Types

using Api::Types::Profile;
