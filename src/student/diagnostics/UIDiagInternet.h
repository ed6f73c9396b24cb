#pragma once

#include "engine/widgets/Label.h"
#include "ui/overlays/UIOfflinePanel.h"

#include <optional>

/// Tells, on the offline panel, whether there is internet, how fast it is, and whether the school's server answers.
class UIDiagInternet : public Component, public IConnectionDiagnostics
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, internetStatusText)
    SCENE_REF(Label, internetSpeedText)
    /// Shown while the server check fails, or a request has given its reason.
    SCENE_REF(Label, kelintaPingText)

public:
    /// Seconds between the server checks after the first.
    static constexpr float EndlessInterval = 10;

    void StartDiagnostic() override;
    void ChangePingText(const QString& key) override;
    void SpeedCheckOnOnTestCompleted(double bitsPerSecond);

protected:
    void OnStart() override;

private:
    Routine CheckEndlessly();
    Routine MeasureSpeed();
    void OnServerChecked(bool isconnected);
    void SetDefault();
    void UpdateView();

    QString internetStatus;
    std::optional<double> _kilobits;
    /// The language key of the server line.
    QString _pingKey;
    bool online = false;
    bool _hasReason = false;
};
