#pragma once

#include <QImage>
#include <QUrl>

class QQmlEngine;

/// Gives QML the icons, tinted and drawn at the size asked for ("image://icon/RRGGBB/name"), and pictures in memory.
class Pictures
{
public:
    static void Install(QQmlEngine& qml);

    /// An address under which QML finds `image` until it is withdrawn.
    static QUrl Publish(const QImage& image);
    static void Withdraw(const QUrl& address);
};
