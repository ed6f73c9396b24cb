#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/FillBar.h"
#include "net/rest/ApiRoles.h"

/// The view that tells why there is no connection. The offline panel looks for it among its children.
class IConnectionDiagnostics
{
public:
    virtual ~IConnectionDiagnostics() = default;

    virtual void StartDiagnostic() = 0;
    /// Shows that language key's text as the server's status.
    virtual void ChangePingText(const QString& key) = 0;
};

/// Covers the screen while requests fail, and counts down to the next try.
class UIOfflinePanel : public Component, public Singleton<UIOfflinePanel>, public IOfflinePanel
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_OBJECT(exitBtn)
    SCENE_REF(FillBar, progressBar)

public:
    void GoOfflinePanel(bool isActive) override;
    void Init(bool isActive);
    void StartTimer(float timeout) override;
    void Refresh(float val);
    void ShowExitButton() override { exitBtn.SetActive(true); }
    void ChangePingText(const QString& str);
    Q_INVOKABLE void OnExit();

protected:
    void OnFrame() override;
    void OnDisable() override;

private:
    void AnnounceRecovery();
    IConnectionDiagnostics* diagInternet() const { return Object().GetComponentInChildren<IConnectionDiagnostics>(); }

    float _timeout = 0;
    float timer = 0;
    /// A countdown has run, and has been announced, since the panel was last hidden.
    bool isOffline = false;
    /// An outage was announced and its end has not been yet. Outlives the panel's hiding while requests still wait.
    bool _recoveryOwed = false;
};
