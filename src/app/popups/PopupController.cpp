/*
 * Plays queued messages one at a time from a single coroutine. Show appends to messageQueue and
 * starts ShowQueue only while currentWarningCrt is empty; ShowQueue takes items from the front and
 * waits for Display to hold and fade each panel. The two skip flags carry the public calls into
 * the running coroutines, which test them between waits.
 */
#include "app/popups/PopupController.h"

#include "engine/core/Time.h"

namespace {

constexpr float FadeTime = 0.5f;

} // namespace

void PopupController::Show(const QString& text, float showTime, PopupType warningType, Action callback,
                           QStringList buttons, std::vector<Action> buttonsCallback)
{
    skipAllMessage = false;
    messageQueue.push_back({warningType, showTime, text, std::move(buttons), std::move(buttonsCallback)});
    if (!currentWarningCrt)
        currentWarningCrt = StartRoutine(ShowQueue(std::move(callback)));
}

void PopupController::SkipMessage()
{
    skipCurrentMessage = true;
}

void PopupController::SkipAll()
{
    skipCurrentMessage = true;
    skipAllMessage = true;
}

Routine PopupController::ShowQueue(Action callback)
{
    while (!messageQueue.empty()) {
        // Reset for each item, so that a skip ends one message and does not carry over to the
        // next.
        skipCurrentMessage = false;
        const PopupItem item = std::move(messageQueue.front());
        messageQueue.pop_front();

        // A type without a panel displays nothing, but the callback below still runs for it.
        const auto kind = size_t(item.type);
        if (kind < warningPanels.size() && warningPanels[kind])
            co_await Display(warningPanels[kind], item);
        if (std::exchange(skipAllMessage, false))
            messageQueue.clear();
        callback();
    }
}

Routine PopupController::Display(QPointer<Popup> panel, PopupItem item)
{
    panel->SetActive(true);
    panel->ChangeTransparency(1);
    panel->SetText(item.text);
    panel->SetElement(item);

    for (float held = 0; held < item.showTime && !skipCurrentMessage;) {
        held += Time::RealDelta();
        co_await EndOfFrame();
    }
    // The opacity falls by the elapsed time, so only to a half; the rest goes at once.
    for (float faded = 0; faded < FadeTime && !skipCurrentMessage && panel;) {
        faded += Time::RealDelta();
        panel->ChangeTransparency(1 - faded);
        co_await EndOfFrame();
    }
    // The panel may have been destroyed during one of the waits, which leaves the QPointer null.
    if (panel) {
        panel->ChangeTransparency(0);
        panel->SetActive(false);
    }
}
