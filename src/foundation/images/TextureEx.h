#pragma once

#include <QColor>
#include <QImage>
#include <QVector4D>

namespace Utils {

/// Scaling and filling of pictures in place. They come out as 8-bit RGBA; a null picture stays null.
class TextureEx
{
public:
    /// Shares the rows among the processor's cores and returns when all are done.
    static void ThreadedScale(QImage& tex, int newWidth, int newHeight, bool useBilinear);
    static void Bilinear(QImage& tex, int newWidth, int newHeight);
    static void Point(QImage& tex, int newWidth, int newHeight);

    static QVector4D ColorLerpUnclamped(QVector4D c1, QVector4D c2, float value) { return c1 + (c2 - c1) * value; }

    static void Fill(QImage& texture, const QColor& color);
    /// Fully transparent pixels become white, and all others opaque.
    static void RemoveAlpha(QImage& texture);
    /// Centres the picture on a white canvas that cuts into `width` by `height` squares. A wider picture is cropped.
    static QImage StretchToPuzzle(QImage pic, int width, int height);
};

} // namespace Utils

using Utils::TextureEx;
