#pragma once

#include <QEvent>
#include <QGuiApplication>

/// Keeps windows from drawing by themselves: a test draws just the frames that it looks at.
class DrawingFilter : public QObject
{
public:
    DrawingFilter() { qApp->installEventFilter(this); }

    /// How often a window has asked to be drawn again.
    static inline int requests = 0;

private:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (!watched->isWindowType())
            return false;
        if (event->type() == QEvent::UpdateRequest)
            ++requests;
        const bool isUnseenExposure = event->type() == QEvent::Expose && QGuiApplication::platformName() == "offscreen";
        return event->type() == QEvent::UpdateRequest || isUnseenExposure;
    }
};
