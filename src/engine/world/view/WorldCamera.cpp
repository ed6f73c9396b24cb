/*
 * Derives the field of view from the wanted angle and the shape of the view, again after each
 * change of either.
 */
#include "engine/world/view/WorldCamera.h"

#include <QtMath>

WorldCamera::WorldCamera(QQuick3DNode* parent) : QQuick3DPerspectiveCamera(parent)
{
    setClipNear(0.1f);
    setClipFar(300);
    setFrustumCullingEnabled(true);
    connect(this, &WorldCamera::lensChanged, this, &WorldCamera::Focus);
    Focus();
}

void WorldCamera::SetViewAspect(float aspect)
{
    _viewAspect = aspect;
    Focus();
}

void WorldCamera::Focus()
{
    // A framed aspect of 1.6 on a view of 0.8 gives 2, which widens 40 degrees to about 72. The
    // default framed aspect of 0 leaves the angle alone.
    const float widening = std::max(1.0f, _framedAspect / _viewAspect);
    setFieldOfView(2 * qRadiansToDegrees(std::atan(widening * std::tan(qDegreesToRadians(_viewAngle) / 2))));
}
