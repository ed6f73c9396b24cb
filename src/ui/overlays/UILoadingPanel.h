#pragma once

#include "engine/core/Singleton.h"
#include "engine/widgets/FillBar.h"
#include "net/web/WebRequest.h"

/// The loading indicator: a spinner, or a bar once somebody reports progress.
class UILoadingPanel : public Component, public Singleton<UILoadingPanel>
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(FillBar, progressBar)
    SCENE_OBJECT(animImage)

public:
    void UpdateMode(bool indeterminate);
    void Refresh(float val);
    /// Sends the request, while the bar shows its progress on top of `start`.
    Task<WebReply> Progress(WebRequest request, float start);

protected:
    void OnEnable() override { UpdateMode(true); }
    void OnDisable() override { UpdateMode(true); }
};
