/*
 * Provides test doubles for the session, the current user and the panels. On construction they
 * register themselves as the singletons that the network code looks up, so a test just has to
 * create them. Calls are recorded in plain public fields, which tests read to see the effects and,
 * for the session, change to play another user or server generation.
 */
#pragma once

#include "engine/core/Singleton.h"
#include "foundation/ICurrentUser.h"
#include "net/rest/ApiRoles.h"

/// Plays the session for as long as it exists.
struct FakeSession : QObject, IApiSession, ICurrentUser
{
    FakeSession()
    {
        Singleton<IApiSession>::SetInstance(this);
        Singleton<ICurrentUser>::SetInstance(this);
    }

    bool IsGuest() const override { return id == 0; }
    // The default user gives "id7", which is also the stem of that user's save files.
    QString GetUserIdText() const override { return "id" + QString::number(id); }
    bool UsesNewApi() const override { return newApi; }
    void SetToken(const QString& renewed) override { token = renewed; }
    bool IsOffline() const override { return offline; }
    void SetOffline(bool value) override { offline = value; }
    void ForceLogOut() override { ++logOuts; }
    void LeaveForUpdate() override {}

    int GetUserId() const override { return id; }
    QString GetUserName() const override { return "Ann"; }
    QString GetUserKey() const override { return key; }
    QString GetSaveName() const override { return key; }
    bool AreSettingsAvailable() const override { return true; }

    int id = 7;
    QString key = "ann@school.test_Ann";
    QString token;
    bool newApi = true;
    bool offline = false;
    int logOuts = 0;
};

/// Plays the offline panel, the confirmation dialog and the panel switcher.
struct FakePanels : QObject, IOfflinePanel, IServerNotices, IPanelShell
{
    FakePanels()
    {
        Singleton<IOfflinePanel>::SetInstance(this);
        Singleton<IServerNotices>::SetInstance(this);
        Singleton<IPanelShell>::SetInstance(this);
    }

    void GoOfflinePanel(bool isActive) override
    {
        // The button lasts while the panel stays open: closing the panel removes it, and a newly
        // opened panel starts without it.
        exitButton = exitButton && shown && isActive;
        shown = isActive;
    }
    void ShowExitButton() override { exitButton = true; }
    // Just counts; the waiting itself is done by the request code.
    void StartTimer(float /*timeout*/) override { ++countdowns; }
    void SetNeedConfirmPanel(bool /*needed*/) override {}
    void ShowServerNotice(const QString&, const QString&, Action) override { ++notices; }

    bool shown = false;
    bool exitButton = false;
    int countdowns = 0;
    int notices = 0;
};
