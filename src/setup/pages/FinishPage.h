#pragma once

#include "setup/pages/Page.h"
#include "setup/wizard/EKSetupHelper.h"

namespace EKelintaWiFi::UI {

/// Sets the chosen devices up one after another, and waits until each is heard from on the home network.
class FinishPage : public Page
{
    Q_OBJECT
    QML_ELEMENT
    /// On the manual route, asks the user to return to the home network.
    SCENE_OBJECT(rejoinHint)

public:
    /// The devices to set up. Left empty, it is the chosen one; on the manual route, whichever answers.
    static inline WiFiNetworks scanResults;

    static void ForgetDevices();
    static bool IsMultSetup() { return scanResults.size() > 1; }
    bool IsLastAbacus() const { return _numAbacus + 1 == std::ssize(scanResults); }

    void Refresh() override;
    using Page::SetLoading;
    void SetLoading(const QString& text, bool isButton) override;
    void StopLoading() override;
    UIPage* GetPreviousPage() override;

    /// Ends the join, the exchange and the wait.
    void Stop();
    /// The awaited devices that are connected, though not yet heard from.
    int GetConnectedCount() const;

protected:
    void OnDisable() override;

private:
    void Send();
    void RegisterDevices();
    void SendToAllAbacus();
    void OnSetupState(const EKSetupHelper::Link& link, SetupState state);
    void OnCompleted(EKelinta& link);
    void SetupNext();
    /// The first search begins while the last device is still restarting.
    void LookAgain() const;

    void AddMacToWaiting(const QString& mac);
    void OnReceive(const EKelinta& device);
    void WaitConnecting() { StartRoutine(WaitConnectingAll()); }
    Routine WaitConnectingAll();
    static void ShowReport(int count);

    static QString Step1();
    static QString Step2();
    static QString Step3();

    /// Owns the exchange's reports, which outlive a closed wizard but not a page that is left.
    Lifetime _setup;
    QStringList _waitingMac;
    int _numAbacus = 0;
    int _numAbacusSuccess = 0;
    int _numAbacusHeard = 0;
};

} // namespace EKelintaWiFi::UI
