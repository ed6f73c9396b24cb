/*
 * Switches between spinner and bar, and feeds the bar from a web request: `start` before sending,
 * then the reported progress on top of it, and 1 once the reply is back.
 */
#include "ui/overlays/UILoadingPanel.h"

#include "foundation/log/DebugEx.h"

void UILoadingPanel::UpdateMode(bool indeterminate)
{
    SceneObject(progressBar).SetActive(!indeterminate);
    animImage.SetActive(indeterminate);
}

void UILoadingPanel::Refresh(float val)
{
    UpdateMode(false);
    progressBar->SetFillAmount(val);
}

Task<WebReply> UILoadingPanel::Progress(WebRequest request, float start)
{
    // The awaiting routine may outlive the panel.
    const Callback<float> show(this, &UILoadingPanel::Refresh);
    // With a `start` of 0.2, a reported 0.5 shows as 0.7.
    request.onProgress = {this, [=](float progress) { show(start + progress); }};
    show(start);
    WebReply reply = co_await request.Send();
    DebugEx::Log(QString("Downloaded bytes: %1").arg(reply.reply.size()));
    show(1);
    co_return reply;
}
