#pragma once

#include "engine/core/Callback.h"

#include <QString>

// What this folder needs of the parts above it. Each is found through `Singleton` and may be absent.

/// Played by the session.
class IApiSession
{
public:
    virtual ~IApiSession() = default;

    virtual bool IsGuest() const = 0;
    /// "id" followed by the user's number.
    virtual QString GetUserIdText() const = 0;
    virtual bool UsesNewApi() const = 0;
    /// The transaction key has been renewed.
    virtual void SetToken(const QString& token) = 0;

    /// The offline switch.
    virtual bool IsOffline() const = 0;
    virtual void SetOffline(bool offline) = 0;

    /// The server no longer accepts the user: sign out, stopping the session's routines.
    virtual void ForceLogOut() = 0;
    /// Opens the application's store page and quits.
    virtual void LeaveForUpdate() = 0;
};

/// The overlay that covers the screen while requests fail.
class IOfflinePanel
{
public:
    virtual ~IOfflinePanel() = default;

    virtual void GoOfflinePanel(bool isActive) = 0;
    virtual void ShowExitButton() = 0;
    virtual void StartTimer(float timeout) = 0;
};

/// Tells the user why the server has signed them out. Played by the confirmation dialog, which every edition has.
class IServerNotices
{
public:
    virtual ~IServerNotices() = default;

    /// Opens the confirm panel with a yes button only.
    virtual void ShowServerNotice(const QString& text, const QString& yesText, Action yes) = 0;
};

/// The student editions' panel switcher. The teacher edition has none.
class IPanelShell
{
public:
    virtual ~IPanelShell() = default;

    /// While set, the switcher leaves the confirm panel up through the sign-out.
    virtual void SetNeedConfirmPanel(bool needed) = 0;
};

/// What lets a teacher sign in without a connection.
class ISignInCache
{
public:
    virtual ~ISignInCache() = default;

    virtual void UpdateTransactionKey(const QString& transactionKey) = 0;
    virtual void UpdateRefreshToken(const QString& token) = 0;
};

/// Played by whoever keeps the downloaded bundles.
class IBundleCache
{
public:
    virtual ~IBundleCache() = default;

    /// Unloads the bundles with their objects and deletes their files; false when some could not be deleted.
    virtual bool ClearBundleCache() = 0;
};

namespace Api {

/// Both are false without a session.
bool IsNewApi();
bool IsOffline();

} // namespace Api
