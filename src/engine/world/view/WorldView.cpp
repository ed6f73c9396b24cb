/*
 * Hosts a 3D viewport inside a 2D item and drives it once a frame. Declared children go through
 * Adopt, which puts items on this view and 3D objects into the viewport's scene. Each Step refits
 * the viewport, chooses the antialiasing for the device and then moves the pointer tracker on.
 */
#include "engine/world/view/WorldView.h"

#include <QQuickWindow>
#include <QtGui/private/qrhi_p.h>
#include <QtQuick/private/qquickwindow_p.h>
#include <QtQuick3D/private/qquick3dsceneenvironment_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/core/FrameLoop.h"
#include "engine/world/Camera.h"
#include "engine/world/view/WorldCamera.h"

namespace {

using Environment = QQuick3DSceneEnvironment;

bool HasRealGpu(QQuickWindow* window)
{
    // Until the window has a graphics context the answer is a passing false. The static below is
    // worked out on the first call that has one, and then holds for every window.
    const QRhi* rhi = window ? QQuickWindowPrivate::get(window)->rhi : nullptr;
    if (!rhi)
        return false;
    // OpenGL does not tell the kind of device, only its name.
    static const bool isReal = [driver = rhi->driverInfo()] {
        return driver.deviceType != QRhiDriverInfo::CpuDevice &&
               std::ranges::none_of(std::array{"llvmpipe", "softpipe", "swiftshader", "software"},
                                    [&](const char* name) { return driver.deviceName.toLower().contains(name); });
    }();
    return isReal;
}

} // namespace

WorldView::WorldView(QQuickItem* parent) : QQuickItem(parent), _viewport(new QQuick3DViewport(this))
{
    // FitViewport scales the viewport, and with this origin it stays pinned to the view's corner.
    _viewport->setTransformOrigin(TopLeft);
    // The viewport takes no pointer events itself; colliders hear of the pointer through the
    // tracker, which reads Input.
    _viewport->setAcceptedMouseButtons(Qt::NoButton);
    _viewport->setAcceptTouchEvents(false);
    _viewport->environment()->setTonemapMode(Environment::TonemapModeLinear);
    SetBackground(Qt::black);
    FrameLoop::OnFrame().Subscribe(this, &WorldView::Step);
}

WorldCamera* WorldView::ActiveCamera() const
{
    return qobject_cast<WorldCamera*>(_viewport->camera());
}

void WorldView::SetActiveCamera(WorldCamera* camera)
{
    // A camera owned by this view but not yet placed in a scene is adopted here. One that already
    // has a parent node stays where it is.
    if (camera && !camera->parentItem() && camera->parent() == this)
        Adopt(camera);
    _viewport->setCamera(camera);
    FitViewport();
    emit cameraChanged();
}

QColor WorldView::Background() const
{
    return _viewport->environment()->clearColor();
}

void WorldView::SetBackground(const QColor& color)
{
    _viewport->environment()->setClearColor(color);
    // Only an alpha of exactly 0 selects the transparent mode; a half-transparent colour still
    // counts as a colour.
    _viewport->environment()->setBackgroundMode(color.alpha() == 0 ? Environment::Transparent : Environment::Color);
    emit backgroundChanged();
}

QQmlListProperty<QObject> WorldView::Content()
{
    const auto append = [](QQmlListProperty<QObject>* list, QObject* object) {
        static_cast<WorldView*>(list->object)->Adopt(object);
    };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void WorldView::Adopt(QObject* object)
{
    if (auto* item = qobject_cast<QQuickItem*>(object)) {
        item->setParentItem(this);
    } else if (auto* spatial = qobject_cast<QQuick3DObject*>(object)) {
        // The object parent decides the lifetime and the parent item the place in the 3D scene, so
        // both are set.
        spatial->setParent(_viewport);
        spatial->setParentItem(_viewport->scene());
    }
}

void WorldView::geometryChange(const QRectF& now, const QRectF& before)
{
    QQuickItem::geometryChange(now, before);
    FitViewport();
}

void WorldView::Step()
{
    // Repeated each frame, because scaling an ancestor changes the pixels per unit without a
    // geometryChange here.
    FitViewport();
    _viewport->environment()->setAntialiasingMode(HasRealGpu(window()) ? Environment::MSAA : Environment::NoAA);
    // A hidden view passes an absent camera, so a collider that was hovered still gets its exit
    // signal.
    _pointer.Step(isVisible() ? Camera(ActiveCamera()) : Camera());
}

void WorldView::FitViewport()
{
    // Measures how long one unit of this item is in the window. At a scale of 1.5 an 800 by 600
    // view gets a 1200 by 900 viewport, which is shrunk by 1/1.5 to cover the same area.
    const qreal pixelsPerUnit = QLineF(mapToScene({0, 0}), mapToScene({1, 0})).length();
    // Also keeps the divisions below from meeting a zero scale or height.
    if (size().isEmpty() || pixelsPerUnit <= 0)
        return;
    _viewport->setSize((size() * pixelsPerUnit).toSize());
    _viewport->setScale(1 / pixelsPerUnit);
    if (WorldCamera* camera = ActiveCamera())
        camera->SetViewAspect(static_cast<float>(width() / height()));
}
