#pragma once

#include "engine/core/Singleton.h"

#include <optional>

struct EkelintaStore;
struct ServerStatusCommand;

/// Brings the saved devices online by itself while a user is signed in: all of them for the teacher, the last-used one
/// for a student.
class EKScanner : public Component, public Singleton<EKScanner>
{
    Q_OBJECT
    QML_ELEMENT
    /// In test mode, also look while nobody is signed in.
    SCENE_VALUE(bool, noWaitUser, false)
    /// Seconds between passes.
    SCENE_VALUE(float, timeToScan, 10.0f)
    /// Seconds of silence after which a device is logged as inactive.
    SCENE_VALUE(float, timeToReset, 30.0f)

public:
    /// One pass: looks up every wanted device that has no link.
    static void ScanAll();
    /// A pass in the next frame, and from then on passes whoever is signed in.
    static void ForceScanAll();
    static void StopScan();
    static void OnEkelintaFound(const std::optional<ServerStatusCommand>& found);
    static bool ScanMode();

protected:
    void OnFrame() override;

private:
    bool IsWanted() const;
    void LookFor(const EkelintaStore& device) const;

    float _timer = 0.0f;
    bool _wasWanted = false;
    bool _ignoreUserAuth = false;
};
