#pragma once

#include "app/popups/Popup.h"
#include "engine/core/Singleton.h"

#include <deque>

/// Shows short messages one after another. They run in real time, so a paused game does not hold them.
class PopupController : public Component, public Singleton<PopupController>
{
    Q_OBJECT
    QML_ELEMENT
    /// One for each PopupType.
    SCENE_LIST(Popup, warningPanels)

public:
    static constexpr float DefaultShowTime = 1.5f;

    /// `callback` counts only when no message is showing; it then runs after each message, until the queue is empty.
    void Show(const QString& text, float showTime = DefaultShowTime, PopupType warningType = PopupType::Default,
              Action callback = {}, QStringList buttons = {}, std::vector<Action> buttonsCallback = {});

    /// Ends the shown message at the next frame, without its fade.
    Q_INVOKABLE void SkipMessage();
    /// Also drops the waiting ones.
    Q_INVOKABLE void SkipAll();

private:
    Routine ShowQueue(Action callback);
    Routine Display(QPointer<Popup> panel, PopupItem item);

    RoutineHandle currentWarningCrt;
    std::deque<PopupItem> messageQueue;
    bool skipCurrentMessage = false;
    bool skipAllMessage = false;
};
