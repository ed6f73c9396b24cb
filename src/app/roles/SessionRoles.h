#pragma once

#include "engine/platform/SystemLanguage.h"

#include <QString>

// What signing in and out needs of the folders above. Each is found through `Singleton` and may be absent.

/// The manager of the electronic abacuses.
class IDeviceOwner
{
public:
    virtual ~IDeviceOwner() = default;

    /// Unassigns and disconnects every device, and stops the scanner.
    virtual void ReleaseAllDevices() = 0;
};

/// The settings panel's row of languages.
class ILanguageButtons
{
public:
    virtual ~ILanguageButtons() = default;

    virtual void ActivateLanguageButton(SystemLanguage language) = 0;
};

/// The teacher edition's offline sign-in cache.
class ITeacherCache
{
public:
    virtual ~ITeacherCache() = default;

    virtual void SaveCurrentTeacher() = 0;
};

/// The platform's game services, where it has any.
class IGameServices
{
public:
    virtual ~IGameServices() = default;

    virtual bool IsAuthenticated() const = 0;
    virtual void ReportProgress(const QString& achievementId, double percent) = 0;
};

/// What the system knows about other applications, on platforms that tell.
class IInstalledApps
{
public:
    virtual ~IInstalledApps() = default;

    virtual bool CanLaunch(const QString& identifierOrScheme) const = 0;
    virtual bool Launch(const QString& identifier) = 0;
};
