#pragma once

#include <QQuickItem>

#include <map>

/// What one finger, or the mouse, has done. In stage units.
struct PointerEvent
{
    int pointerId = 0;
    QPointF position;
    QPointF delta;
};

/// An invisible item that tells presses from drags, for each finger on its own.
class TouchLayer : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT

public:
    explicit TouchLayer(QQuickItem* parent = nullptr);

    int PointersDown() const { return static_cast<int>(_pointers.size()); }

signals:
    void pointerDown(const PointerEvent& event);
    void dragBegan(const PointerEvent& event);
    void dragged(const PointerEvent& event);
    void pointerUp(const PointerEvent& event);
    void dragEnded(const PointerEvent& event);

protected:
    void mousePressEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseMoveEvent(QMouseEvent* event) override { Follow(*event); }
    void mouseReleaseEvent(QMouseEvent* event) override { Follow(*event); }
    void touchEvent(QTouchEvent* event) override { Follow(*event); }
    void mouseUngrabEvent() override { _pointers.clear(); }
    void touchUngrabEvent() override;

private:
    struct Pointer
    {
        QPointF position;
        bool isDragging = false;
    };

    void Follow(QPointerEvent& event);
    void Move(int id, QPointF position);
    void Release(int id, QPointF position);

    std::map<int, Pointer> _pointers;
};
