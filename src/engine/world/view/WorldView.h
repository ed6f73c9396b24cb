#pragma once

#include <QColor>
#include <QQuickItem>

#include "engine/world/view/PointerTracker.h"

class QQuick3DViewport;
class WorldCamera;

/// Shows the nodes declared inside it, at the window's true resolution however the stage is scaled, and tells their
/// colliders about the pointer. Models carry their own shading, so a scene needs no lights.
///
///     WorldView {
///         anchors.fill: parent
///         camera: WorldCamera { z: 5 }
///         GltfModel { source: "Classroom" }
///     }
class WorldView : public QQuickItem
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("engine/world/view/WorldCamera.h")
    Q_PROPERTY(WorldCamera* camera READ ActiveCamera WRITE SetActiveCamera NOTIFY cameraChanged)
    /// Seen where nothing is drawn; "transparent" shows the items behind the view.
    Q_PROPERTY(QColor background READ Background WRITE SetBackground NOTIFY backgroundChanged)
    Q_PROPERTY(QQmlListProperty<QObject> content READ Content)
    Q_CLASSINFO("DefaultProperty", "content")

public:
    explicit WorldView(QQuickItem* parent = nullptr);

    WorldCamera* ActiveCamera() const;
    void SetActiveCamera(WorldCamera* camera);
    QColor Background() const;
    void SetBackground(const QColor& color);
    QQmlListProperty<QObject> Content();

signals:
    void cameraChanged();
    void backgroundChanged();

protected:
    void geometryChange(const QRectF& now, const QRectF& before) override;

private:
    void Adopt(QObject* object);
    void Step();
    void FitViewport();

    QQuick3DViewport* _viewport;
    PointerTracker _pointer;
};
