/*
 * Scales, fills and flattens pictures after converting them to 32-bit ARGB, so that a pixel is one
 * QRgb. Scaling writes to a second image: the threads share one read-only Scaling, each fills its
 * own band of target rows, and the result replaces the source once all have finished.
 */
#include "foundation/images/TextureEx.h"

#include <QPainter>
#include <QThread>

#include <algorithm>
#include <span>
#include <thread>
#include <vector>

namespace Utils {
namespace {

constexpr QImage::Format PixelFormat = QImage::Format_ARGB32;

// QImage aligns rows to 4 bytes, the size of a pixel here, so the rows follow each other without
// gaps. Calling bits() also detaches the image from copies that share its pixels.
std::span<QRgb> PixelsOf(QImage& image)
{
    return {reinterpret_cast<QRgb*>(image.bits()), static_cast<std::size_t>(image.sizeInBytes()) / sizeof(QRgb)};
}

/// One scaling. Rows count from the bottom, as a texture's do.
struct Scaling
{
    // Coordinates beyond the top or right edge use the last row or column, so a source one pixel
    // wide can still be blended. They must not be negative.
    QRgb SourceAt(int x, int y) const
    {
        const int row = from.height() - 1 - std::min(y, from.height() - 1);
        return texColors[qsizetype{row} * from.width() + std::min(x, from.width() - 1)];
    }

    QVector4D ColorAt(int x, int y) const
    {
        const QRgb pixel = SourceAt(x, y);
        return QVector4D(qRed(pixel), qGreen(pixel), qBlue(pixel), qAlpha(pixel));
    }

    QRgb PointScale(float x, float y) const { return SourceAt(static_cast<int>(x), static_cast<int>(y)); }

    // Blends along x in two neighbouring rows, then between the two results. At x = 2.25, column 3
    // contributes a quarter and column 2 the rest.
    QRgb BilinearScale(float x, float y) const
    {
        const int left = static_cast<int>(x);
        const int bottom = static_cast<int>(y);
        const auto along = [&](int row) {
            return TextureEx::ColorLerpUnclamped(ColorAt(left, row), ColorAt(left + 1, row), x - left);
        };
        const QVector4D color = TextureEx::ColorLerpUnclamped(along(bottom), along(bottom + 1), y - bottom);
        return qRgba(qRound(color.x()), qRound(color.y()), qRound(color.z()), qRound(color.w()));
    }

    void ScaleBand(int start, int end) const
    {
        // Blending needs a neighbour, so it stays one pixel inside the source.
        const int margin = useBilinear ? 1 : 0;
        // From 5 to 8 columns, blending gives a ratio of 4 / 8 = 0.5, so the last target column,
        // 7, reads at 3.5, between the last two source columns.
        const float ratioX = static_cast<float>(from.width() - margin) / to.width();
        const float ratioY = static_cast<float>(from.height() - margin) / to.height();
        for (int y = start; y < end; ++y) {
            const auto row = newColors.subspan(qsizetype{to.height() - 1 - y} * to.width());
            for (int x = 0; x < to.width(); ++x)
                row[x] = useBilinear ? BilinearScale(ratioX * x, ratioY * y) : PointScale(ratioX * x, ratioY * y);
        }
    }

    std::span<const QRgb> texColors;
    QSize from;
    std::span<QRgb> newColors;
    QSize to;
    bool useBilinear;
};

} // namespace

void TextureEx::ThreadedScale(QImage& tex, int newWidth, int newHeight, bool useBilinear)
{
    QImage result(newWidth, newHeight, PixelFormat);
    // A target size below 1 gives a null result, and the picture is left as it was.
    if (tex.isNull() || result.isNull())
        return;
    tex.convertTo(PixelFormat);
    const Scaling scaling{PixelsOf(tex), tex.size(), PixelsOf(result), result.size(), useBilinear};

    // For 10 rows and 4 workers a slice is 2 rows: three threads take rows 0 to 5, and the calling
    // thread takes 6 to 9, remainder included.
    const int workers = std::clamp(QThread::idealThreadCount(), 1, newHeight);
    const int slice = newHeight / workers;
    std::vector<std::jthread> threads;
    for (int i = 0; i < workers - 1; ++i)
        threads.emplace_back([&scaling, slice, i] { scaling.ScaleBand(slice * i, slice * (i + 1)); });
    scaling.ScaleBand(slice * (workers - 1), newHeight);
    // Destroying the threads joins them. This must come before the move, since they still read the
    // old pixels.
    threads.clear();
    tex = std::move(result);
}

void TextureEx::Bilinear(QImage& tex, int newWidth, int newHeight)
{
    ThreadedScale(tex, newWidth, newHeight, true);
}

void TextureEx::Point(QImage& tex, int newWidth, int newHeight)
{
    ThreadedScale(tex, newWidth, newHeight, false);
}

void TextureEx::Fill(QImage& texture, const QColor& color)
{
    texture.convertTo(PixelFormat);
    texture.fill(color);
}

void TextureEx::RemoveAlpha(QImage& texture)
{
    texture.convertTo(PixelFormat);
    for (QRgb& pixel : PixelsOf(texture))
        pixel = qAlpha(pixel) == 0 ? qRgb(255, 255, 255) : qRgb(qRed(pixel), qGreen(pixel), qBlue(pixel));
}

QImage TextureEx::StretchToPuzzle(QImage pic, int width, int height)
{
    if (pic.isNull() || width < 1 || height < 1)
        return {};
    RemoveAlpha(pic);
    // For 4 by 3 squares, a picture of 800 by 480 gets squares of 160 pixels and a canvas 640
    // wide. It is drawn at x = -80 and loses 80 pixels on either side.
    QImage canvas(width * std::max(pic.height() / height, 1), pic.height(), PixelFormat);
    Fill(canvas, Qt::white);
    QPainter(&canvas).drawImage((canvas.width() - pic.width()) / 2, 0, pic);
    return canvas;
}

} // namespace Utils
