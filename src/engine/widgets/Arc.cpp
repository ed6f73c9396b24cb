/*
 * Paints an arc or a pie slice into a texture that is kept as fine as the scaled stage shows it.
 */
#include "engine/widgets/Arc.h"

#include "engine/scene/Stage.h"

#include <QPainter>

Arc::Arc()
{
    setAntialiasing(true);
    connect(this, &Arc::changed, this, [this] { update(); });

    const auto sharpen = [this] { setTextureSize((size() * Stage::Get().scale()).toSize()); };
    connect(this, &Arc::widthChanged, this, sharpen);
    connect(this, &Arc::heightChanged, this, sharpen);
    connect(&Stage::Get(), &Stage::scaleChanged, this, sharpen);
}

void Arc::paint(QPainter* painter)
{
    constexpr float turn = 360 * 16;
    // Qt counts sixteenths of a degree anticlockwise from three o'clock, hence the quarter turn
    // and the minus sign: 0 to 0.5 starts at 1440, the top, and spans -2880, half a circle
    // clockwise.
    const int start = qRound(turn * (0.25f - _from));
    const int span = -qRound(turn * std::clamp(_to - _from, 0.0f, 1.0f));
    if (span == 0)
        return;
    // Half the pen's thickness lies outside the circle, so a whole one comes off, and one unit
    // more per side.
    const double side = std::min(width(), height()) - _thickness - 2;
    const QRectF circle((width() - side) / 2, (height() - side) / 2, side, side);

    if (_thickness > 0) {
        painter->setPen(QPen(_color, _thickness, Qt::SolidLine, Qt::RoundCap));
        painter->drawArc(circle, start, span);
    } else {
        painter->setPen(Qt::NoPen);
        painter->setBrush(_color);
        painter->drawPie(circle, start, span);
    }
}
