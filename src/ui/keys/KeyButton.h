#pragma once

#include "engine/core/Component.h"

class Button;

/// Lets a key of the keyboard press the button that it is declared in: `Button { KeyButton { key: Qt.Key_1 } }`.
class KeyButton : public Component
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_VALUE(int, key, Qt::Key_unknown)

public:
    Q_INVOKABLE void LogOnClick() const;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnDisable() override { Up(); }
    void OnFocus(bool /*focused*/) override { Up(); }

private:
    void Up();
    void Down();

    QPointer<Button> button;
};
