#pragma once

#include "device/discovery/LocalScanManager.h"
#include "engine/core/Component.h"
#include "engine/widgets/Label.h"
#include "foundation/text/Numbers.h"

/// Shows how many probes the scanner has in flight, and how far it has come.
class InfoOverlayPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, scanText)

protected:
    void OnFrame() override
    {
        scanText->SetText(QString::number(LocalScanManager::GetScanCount()) + " (" +
                          Numbers::Fixed(LocalScanManager::GetScanProgress(), 2) + "%)");
    }
};
