#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Tween.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"

enum class AbacusState { None = 0, NotFound = 1, Connected = 2 };

/// The pop-up that tells how the electronic abacus is doing. A tap closes it.
class EKNotification : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Picture, stateImage)
    SCENE_REF(Label, messageText)
    SCENE_VALUE(QString, notFoundSprite, {})
    SCENE_VALUE(QString, connectedSprite, {})
    /// From 0, out of sight, to 1.
    VIEW_STATE(float, presence, Presence, 0.0f)
    VIEW_STATE(bool, alarming, Alarming, false)

public:
    /// Composes a text in the language of the moment.
    using Text = std::function<QString()>;

    /// `callback` runs on a tap. With a `time`, the pop-up closes by itself after that many seconds. The texts are
    /// composed again when the language changes while the pop-up is shown.
    void Show(const Text& title, const Text& message, AbacusState state, const Action& callback = {},
              float time = 0.0f);
    void Close();
    Q_INVOKABLE void OnClick();

Q_SIGNALS:
    void viewChanged();

private:
    void Compose();
    Tween SlideTo(float presence);

    Text _title;
    Text _message;
    bool _followsLanguage = false;
    Action _callback;
    Tween _slide;
    RoutineHandle _closing;
};
