/*
 * Fills the pop-up, slides it in and out, and closes it on a tap or after a delay. Texts are kept
 * as functions, so a language change can compose them again. There is one pop-up, so a new message
 * replaces the texts, callback and timer of the one before.
 */
#include "device/ui/EKNotification.h"

#include "app/session/Session.h"
#include "device/EKManager.h"
#include "engine/widgets/RichText.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "net/testing/TestHelper.h"

void EKNotification::Show(const Text& title, const Text& message, AbacusState state, const Action& callback, float time)
{
    // Test mode shows the messages even when pop-ups are turned off.
    if (!EKManager::ShowPopups() && !TestHelper::IsTestMode())
        return;
    _callback = callback;
    _title = title;
    _message = message;
    // The exchange makes the subscription happen on the first shown message only; later ones reuse
    // it.
    if (!std::exchange(_followsLanguage, true))
        Session::OnLanguageChange.Subscribe(this, [this] {
            if (IsActive())
                Compose();
        });
    Compose();
    stateImage->SetFile(state == AbacusState::Connected  ? connectedSprite
                        : state == AbacusState::NotFound ? notFoundSprite
                                                         : QString());
    SetAlarming(state == AbacusState::NotFound);
    SetActive(true);
    SlideTo(1.0f);
    DebugEx::Log(title() + ": " + message());

    // In real time, since the picker that it often answers pauses the game; and not by an earlier message's timer.
    _closing.Stop();
    if (time > 0) {
        _closing = StartRoutine([this, time]() -> Routine {
            co_await RealSeconds(time);
            Close();
        });
    }
}

void EKNotification::Compose()
{
    const QString message = _message ? _message() : QString();
    QString text = "<b>" + RichText::Escape(_title ? _title() : QString()) + "</b>";
    if (!message.isEmpty())
        text += "\n<size=16>" + RichText::Escape(message) + "</size>";
    // Test runs also see how long the manager has been loaded.
    if (TestHelper::IsTestMode() && EKManager::I())
        text += '\n' + Numbers::Format(EKManager::I()->TimeSinceLoad(), "00.0") + " s.";
    messageText->SetRichText(text);
}

void EKNotification::Close()
{
    _closing.Stop();
    SlideTo(0.0f).OnComplete({this, [this] { SetActive(false); }});
}

void EKNotification::OnClick()
{
    // Closing comes before the callback, so a callback that shows another message is not closed at
    // once. The callback is taken out before it runs, so it runs once and cannot overwrite a newly
    // set one.
    Close();
    std::exchange(_callback, {})();
}

Tween EKNotification::SlideTo(float presence)
{
    constexpr float SlideSeconds = 0.3f;
    _slide.Kill();
    // Starts from the current presence, so a message that returns while sliding out does not jump.
    _slide = Tween::Value(this, Presence(), presence, SlideSeconds, [this](float value) { SetPresence(value); });
    return _slide.InRealTime();
}
