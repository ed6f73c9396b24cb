#pragma once

#include <QtQuick3D/private/qquick3dperspectivecamera_p.h>

/// The camera of a `WorldView`. It looks along its -Z axis; C++ reaches it through `Camera`.
class WorldCamera : public QQuick3DPerspectiveCamera
{
    Q_OBJECT
    QML_ELEMENT
    /// The vertical angle of view, in degrees.
    Q_PROPERTY(float viewAngle MEMBER _viewAngle NOTIFY lensChanged)
    /// On a screen narrower than this width-to-height ratio the angle widens, so that the sides are not cut off.
    Q_PROPERTY(float framedAspect MEMBER _framedAspect NOTIFY lensChanged)

public:
    explicit WorldCamera(QQuick3DNode* parent = nullptr);

    void SetViewAspect(float aspect);

signals:
    void lensChanged();

private:
    void Focus();

    float _viewAngle = 40;
    float _framedAspect = 0;
    float _viewAspect = 1;
};
