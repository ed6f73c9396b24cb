/*
 * Works out which way up the application is shown from the device's orientation, the portrait
 * permission and the last requested turn.
 */
#include "engine/platform/ScreenRotation.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

Qt::ScreenOrientation ScreenRotation::OfDevice()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return deviceOverride.value_or(screen ? screen->orientation() : Qt::LandscapeOrientation);
}

Qt::ScreenOrientation ScreenRotation::Current()
{
    const Qt::ScreenOrientation held = OfDevice();
    // With portrait disallowed, a device held in portrait gets the orientation last given to
    // TurnTo, landscape at first; a landscape reading passes through unchanged.
    return _allowsPortrait || !IsPortrait(held) ? held : _turnedTo;
}

bool ScreenRotation::IsPortrait(Qt::ScreenOrientation orientation)
{
    return orientation == Qt::PortraitOrientation || orientation == Qt::InvertedPortraitOrientation;
}

void ScreenRotation::TurnTo(Qt::ScreenOrientation orientation)
{
    _turnedTo = orientation;
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        window->reportContentOrientationChange(orientation);
        window->reportContentOrientationChange(Qt::PrimaryOrientation);
    }
}
