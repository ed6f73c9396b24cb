#pragma once

#include <QPainter>

/// A code as a camera sees it in somebody's hand: turned, leaning back, on a grey ground.
inline QImage TiltedPhoto(const QImage& code, double degrees = 17)
{
    QImage photo(640, 480, QImage::Format_RGB32);
    photo.fill(QColor(170, 160, 150));
    QPainter painter(&photo);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.setTransform(QTransform().rotate(degrees).rotate(20, Qt::YAxis) * QTransform::fromTranslate(320, 240));
    painter.drawImage(-code.rect().center(), code);
    return photo;
}
