#pragma once

#include "engine/core/Component.h"
#include "engine/widgets/Label.h"

class INumpadInput;

/// The olympiad's menu.
class UIOlympicPanel : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_REF(Label, inGameCountText)

public:
    /// The six choices.
    static INumpadInput* Numpad();

    void ShowGameCount(int n) const { inGameCountText->SetText(QString::number(n)); }
    /// Lets the hints on this panel show once more.
    void ResetHints() const;

    Q_INVOKABLE static void OlympicStats();
    Q_INVOKABLE static void FeedbackToggle();
    Q_INVOKABLE static void OnQuitButton();
};
