/*
 * Turns what happens to a link into messages for the user, and ends the link itself when a device
 * is refused. The popups share one scene reference, `abacusNotification`, which may be absent, so
 * it is tested before each use. Titles and messages are handed over as functions that ask `Lang`
 * for the text when they are called, which is why they capture copies of strings and not the link.
 */
#include "app/session/Session.h"
#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "device/registry/EKConfig.h"
#include "device/roles/DeviceRoles.h"
#include "device/ui/EKButton.h"
#include "device/ui/EKNotification.h"
#include "engine/core/Time.h"
#include "engine/widgets/Theme.h"
#include "foundation/language/Lang.h"

namespace {

constexpr float GoodNewsSeconds = 3.0f;
constexpr int FailuresBeforeTelling = 10;
constexpr double SecondsBeforeTelling = 60.0;

} // namespace

bool EKManager::ShowPopups()
{
    // With a session, the popups are held back only while the feature is off and no email is
    // known.
    return !Session::I() || EKConfig::EKelintaOn() || !Session::I()->CurrentEmail.isEmpty();
}

QColor EKManager::GetColorForPing(bool bad)
{
    return bad ? Theme::Berry() : Theme::Leaf();
}

void EKManager::AnnounceConnection(EKelinta& link) const
{
    HideConnecting();
    // A link is announced only while its count is still 0, so the count has to be raised after
    // this call. Later connections of the same link just hide the connecting sign.
    if (link.mode == EKMode::Connected && link.connectedCount == 0)
        ShowConnectPopup("MAC: " + link.MAC());
}

void EKManager::ShowConnectPopup(const QString& text) const
{
    if (abacusNotification)
        abacusNotification->Show([] { return Lang::Text("AbacusConnected"); }, [text] { return text; },
                                 AbacusState::Connected, {}, GoodNewsSeconds);
}

void EKManager::ShowSuccess() const
{
    if (abacusNotification)
        abacusNotification->Show([] { return Lang::Text("AbacusSaved"); }, {}, AbacusState::Connected, {},
                                 GoodNewsSeconds);
}

void EKManager::ShowNotSetupError(const EKelinta* link, const Action& callback) const
{
    const QString mac = link ? link->MAC() : QString();
    // Without a link the MAC is empty, and `trimmed` removes the line break that would then come
    // first.
    const auto message = [mac] { return (mac + '\n' + Lang::Text("AbacusNotSetupHint")).trimmed(); };
    if (abacusNotification)
        abacusNotification->Show([] { return Lang::Text("AbacusNotSetup"); }, message, AbacusState::NotFound, callback);
}

void EKManager::ShowNotFoundError(EKelinta& link, int errorCount) const
{
    // Ten failures within 40 seconds stay silent, and so do nine after 70 seconds; both limits
    // must be passed.
    if (errorCount < FailuresBeforeTelling || !link.needConnectionError ||
        Time::Real() - link.createdTime <= SecondsBeforeTelling)
        return;
    // Cleared before the teacher app leaves, so there too the connecting sign is hidden only once
    // for this error.
    link.needConnectionError = false;
    HideConnecting();
    if (Session::IS_TEACHER_APP() || !abacusNotification)
        return;
    const QString mac = EKConfig::LastMAC();
    abacusNotification->Show([] { return Lang::Text("AbacusNotFound"); },
                             [mac] { return "MAC: " + mac + '\n' + Lang::Text("AbacusNotFoundHint"); },
                             AbacusState::NotFound, &ISetupWizard::Open);
}

void EKManager::RefuseOldFirmware(EKelinta& link, const MsgMyState& state)
{
    if (!noUpdatedEkelintas.contains(link.MAC()) && abacusNotification) {
        const QString name = link.MAC() + '(' + link.Number + ')';
        const QString version = QString(": %1.%2").arg(state.FirmwareVersion).arg(state.FirmwareSubVersion);
        const auto message = [name, version] { return name + '\n' + Lang::Text("CurrentVersion") + version; };
        abacusNotification->Show([] { return Lang::Text("AbacusNeedUpdate"); }, message, AbacusState::NotFound,
                                 &EKButton::ShowSettings);
    }
    // The set outlasts the link, so a device that is refused again is disconnected without a
    // second popup.
    noUpdatedEkelintas.insert(link.MAC());
    Disconnect(&link);
    // With the feature off, `EKScanner::ScanAll` returns early and does not look the refused
    // device up again.
    EKConfig::SetEKelintaOn(false);
}

// A count of 1 means that the popup on screen may be this link's greeting, so it is closed; an
// alarming one stays for the user to read.
void EKManager::DropRefusedLink(EKelinta& link)
{
    // The device's greeting has just been announced as a connection.
    if (link.connectedCount == 1 && abacusNotification && !abacusNotification->Alarming())
        abacusNotification->Close();
    Disconnect(&link);
}
