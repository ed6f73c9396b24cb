#pragma once

#include <QQuickPaintedItem>

/// A smooth-edged stretch of a ring, clockwise from the top; with a thickness of 0, a slice of a pie.
class Arc : public QQuickPaintedItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(float from MEMBER _from NOTIFY changed)
    Q_PROPERTY(float to MEMBER _to NOTIFY changed)
    Q_PROPERTY(float thickness MEMBER _thickness NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER _color NOTIFY changed)

public:
    Arc();
    void paint(QPainter* painter) override;

Q_SIGNALS:
    void changed();

private:
    float _from = 0; ///< In turns.
    float _to = 1;
    float _thickness = 0;
    QColor _color;
};
