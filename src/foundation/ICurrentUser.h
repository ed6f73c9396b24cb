#pragma once

#include <QString>

/// The signed-in user, as the logs and the local databases need it. The session plays this role.
class ICurrentUser
{
public:
    virtual ~ICurrentUser() = default;

    /// 0 when there is no session.
    static int Id();

    virtual int GetUserId() const = 0;
    virtual QString GetUserName() const = 0;
    /// What tells this user's local files and rows from those of others.
    virtual QString GetUserKey() const = 0;
    /// The name of this user's save files.
    virtual QString GetSaveName() const = 0;
    virtual bool AreSettingsAvailable() const = 0;
};
