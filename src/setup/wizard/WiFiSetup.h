#pragma once

#include "engine/core/Singleton.h"
#include "setup/wifi/PlatformsManager.h"

namespace EKelintaWiFi {

namespace UI {
/// The colour of the device's light, which picks the route. The manual route is Blue with `isManualSetup`.
enum class SetupMode { Green = 0, Red = 1, Blue = 2, Manual = 3 };
} // namespace UI

/// The wizard that brings a new abacus onto the home network. Its scene is loaded when it is first asked for; opened on
/// its own, without a session, it is a stand-alone tool.
class WiFiSetup : public Component, public Singleton<WiFiSetup>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Component, audioListener)
    /// Active exactly while the wizard is shown.
    SCENE_OBJECT(abacusSetup)
    // What the scene does when it starts: offer to reconnect the last device, or open the wizard.
    SCENE_VALUE(bool, needCheckWifi, false)
    SCENE_VALUE(bool, needShowSetup, false)

public:
    static inline Event<> hideSetupCallback;
    static inline bool IsSetupInProgress = false;

    /// When this call loads the scene, the wizard moves under `uiParent`, and stays there for later openings.
    static void ShowSetup(const SceneObject& uiParent, int index, const Action& callback = {});
    /// `ShowSetup` over whatever is on the screen.
    static void Open() { ShowSetup({}, 0); }
    static void ShowStartPage();
    static void HideSetup();

    void Init();
    void CheckAndConnect();
    void Destroy() const { Object().Destroy(); }
    bool isAutoSetup() const { return !isManualSetup; }

    // The home network.
    QString currentSsid;
    QString currentPassword;
    std::optional<WiFiScanResult> currentWifi;

    UI::SetupMode mode = UI::SetupMode::Green;
    bool isManualSetup = false;

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    static void OnSceneLoaded(const SceneObject& uiParent, int index, const Action& callback);

    static inline bool _isLoading = false;
    std::unique_ptr<PlatformsManager> _platformsManager;
};

} // namespace EKelintaWiFi

using EKelintaWiFi::WiFiSetup;
