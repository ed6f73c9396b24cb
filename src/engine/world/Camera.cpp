/*
 * Converts between stage points and world rays through the 3D viewport above the camera's node.
 * Both directions map between stage and viewport coordinates and build a Projection from the
 * viewport's present size, so nothing needs updating after a resize.
 */
#include "engine/world/Camera.h"

#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/scene/Stage.h"
#include "engine/world/Space.h"
#include "engine/world/view/Projection.h"
#include "engine/world/view/WorldCamera.h"

namespace {

QQuick3DViewport* ViewOf(const SceneObject& node)
{
    return qobject_cast<QQuick3DViewport*>(Space::RootOf(node).Get());
}

WorldCamera* AsCamera(const SceneObject& object)
{
    return qobject_cast<WorldCamera*>(object.Get());
}

} // namespace

Camera Camera::Showing(const SceneObject& node)
{
    const QQuick3DViewport* view = ViewOf(node);
    return Camera(view ? view->camera() : nullptr);
}

Camera::operator bool() const
{
    // The camera must still exist and also lie in a viewport, whose size the conversions need.
    return AsCamera(_object) && ViewOf(_object);
}

Ray Camera::ScreenPointToRay(QPointF point) const
{
    if (!*this)
        return {};
    const QQuick3DViewport* view = ViewOf(_object);
    return Projection(*AsCamera(_object), view->size()).RayThrough(view->mapFromItem(&Stage::Get(), point));
}

std::optional<QPointF> Camera::WorldToScreenPoint(QVector3D point) const
{
    if (!*this)
        return std::nullopt;
    const QQuick3DViewport* view = ViewOf(_object);
    const QVector4D projected = Projection(*AsCamera(_object), view->size()).WorldToView() * QVector4D(point, 1);
    // At or behind the eye w is not positive, and dividing by it would fail or mirror the point
    // onto the screen.
    if (projected.w() <= 0)
        return std::nullopt;
    return view->mapToItem(&Stage::Get(), projected.toVector3DAffine().toPointF());
}

void Camera::Overscan(QSizeF sensorSize) const
{
    // Needs no viewport, so it also works before the camera is put in a scene. A sensor of 36 by
    // 24 gives an aspect of 1.5.
    if (WorldCamera* camera = AsCamera(_object))
        camera->setProperty("framedAspect", sensorSize.width() / sensorSize.height());
}
