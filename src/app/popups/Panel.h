#pragma once

#include "engine/core/Singleton.h"

/// The lesson panel's menu, which dialog panels replace while they are open.
class ILessonMenu
{
public:
    virtual ~ILessonMenu() = default;

    virtual void ShowMenuPanel(bool shown) = 0;
};

/// Base of the dialog panels that take the lesson menu's place.
class Panel : public Component
{
    Q_OBJECT
    QML_ANONYMOUS

public:
    Q_INVOKABLE virtual void Open() { SetOpen(true); }
    Q_INVOKABLE virtual void Close() { SetOpen(false); }

private:
    void SetOpen(bool open) const
    {
        SetActive(open);
        if (auto* menu = Singleton<ILessonMenu>::I())
            menu->ShowMenuPanel(!open);
    }
};
