#pragma once

#include <Qt>

#include <optional>

/// Which way up the application is shown. It follows the device, but only into landscape unless portrait is allowed.
class ScreenRotation
{
public:
    /// Takes the place of the device's sensor; a test fills it.
    static inline std::optional<Qt::ScreenOrientation> deviceOverride;

    static Qt::ScreenOrientation OfDevice();
    static Qt::ScreenOrientation Current();
    static bool IsPortrait(Qt::ScreenOrientation orientation);

    static void AllowPortrait(bool allowed) { _allowsPortrait = allowed; }
    /// Turns the screen now; afterwards it follows the device again.
    static void TurnTo(Qt::ScreenOrientation orientation);

private:
    static inline bool _allowsPortrait = false;
    static inline Qt::ScreenOrientation _turnedTo = Qt::LandscapeOrientation;
};
