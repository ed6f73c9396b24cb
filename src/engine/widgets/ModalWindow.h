#pragma once

#include "engine/widgets/Label.h"

/// A dialog over a dimmed screen. It starts closed.
class ModalWindow : public Widget
{
    Q_OBJECT
    QML_NAMED_ELEMENT(ModalWindowBase)
    Q_PROPERTY(bool isOpen READ IsOpen NOTIFY changed)
    /// From 0 to 1 while it opens.
    WIDGET_STATE(float, presence, Presence, 1)
    SCENE_REF(Label, title)

public:
    ModalWindow() { setVisible(false); }

    bool IsOpen() const { return _open; }
    Q_INVOKABLE void Open();
    Q_INVOKABLE void Close();

    Event<> onOpen;
    Event<> onClose;

Q_SIGNALS:
    void opened();
    void closed();

private:
    bool _open = false;
};
