#pragma once

#include "engine/core/Component.h"

#include <QColor>

class Button;

/// Lets a key of the keyboard press the button that it is declared in: `Button { KeyButton { key: Qt.Key_1 } }`.
/// Only the key colours the button: a touch on it clicks as usual but leaves its looks alone.
class KeyButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, key, Qt::Key_unknown)

public:
    Q_INVOKABLE void LogOnClick() const;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { Up(); }
    void OnFocus(bool /*focused*/) override { Up(); }

private:
    void Up();
    void Down();
    void StartColorTween(const QColor& targetColor, bool instant);

    QPointer<Button> button;
};
