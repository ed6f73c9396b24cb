/*
 * Hands itself to the ICurrentUser singleton on construction, so code that asks for the current
 * user reads these public fields. A test can change them at any time and the next call returns the
 * new value.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "foundation/ICurrentUser.h"

/// Is the signed-in user for as long as it exists.
struct TestUser : QObject, ICurrentUser
{
    TestUser() { Singleton<ICurrentUser>::SetInstance(this); }

    int GetUserId() const override { return id; }
    QString GetUserName() const override { return name; }
    QString GetUserKey() const override { return "login_" + name; }
    QString GetSaveName() const override { return name; }
    bool AreSettingsAvailable() const override { return settingsAvailable; }

    int id = 1;
    QString name = "Ann";
    bool settingsAvailable = true;
};
