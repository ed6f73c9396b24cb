/*
 * Keeps a 2D item aligned with a node of the 3D world by giving it a perspective matrix. Watch
 * connects the panel to its ancestors, its view and the view's camera; when a pose, a size or the
 * lens changes, Place asks SheetToView for a new matrix. The sheet is a visual child of the
 * viewport, not of the 3D nodes, so visibility and the panel's own opacity are copied to it by
 * hand.
 */
#include "engine/world/view/WorldPanel.h"

#include <QtQuick/private/qquicktranslate_p.h>
#include <QtQuick3D/private/qquick3dviewport_p.h>

#include "engine/world/Space.h"
#include "engine/world/view/Projection.h"
#include "engine/world/view/WorldCamera.h"

WorldPanel::WorldPanel(QQuick3DNode* parent)
    : QQuick3DNode(parent), _sheet(new PanelSheet), _perspective(new QQuickMatrix4x4(_sheet))
{
    // This settles ownership only; the visual parent is the viewport, which Watch sets.
    _sheet->setParent(this);
    _perspective->appendToItem(_sheet);
    connect(this, &WorldPanel::layoutChanged, this, &WorldPanel::Place);
    connect(this, &WorldPanel::sceneTransformChanged, this, &WorldPanel::Place);
    connect(this, &WorldPanel::localOpacityChanged, _sheet, [this] { _sheet->setOpacity(localOpacity()); });
}

QQmlListProperty<QObject> WorldPanel::Content()
{
    // Items land on the sheet and 3D objects under the panel's node, where the panel's matrix does
    // not flatten them.
    const auto append = [](QQmlListProperty<QObject>* list, QObject* object) {
        auto* panel = static_cast<WorldPanel*>(list->object);
        if (auto* item = qobject_cast<QQuickItem*>(object))
            item->setParentItem(panel->_sheet);
        else if (auto* spatial = qobject_cast<QQuick3DObject*>(object))
            spatial->setParentItem(panel);
    };
    return {this, nullptr, append, nullptr, nullptr, nullptr};
}

void WorldPanel::componentComplete()
{
    QQuick3DNode::componentComplete();
    Watch();
}

// Starts afresh each time, because a new parent anywhere above or a new camera makes the old
// connections stale. It ends by refreshing both visibility and place, since the change itself may
// have altered them.
void WorldPanel::Watch()
{
    for (const auto& watch : std::exchange(_watches, {}))
        disconnect(watch);
    const auto on = [this](auto* sender, auto signal, void (WorldPanel::*handler)()) {
        _watches.push_back(connect(sender, signal, this, handler));
    };
    for (QQuick3DNode* node = this; node; node = node->parentNode()) {
        on(node, &QQuick3DNode::visibleChanged, &WorldPanel::ShowWithHierarchy);
        // Queued, because nodes also lose their parents while the scene is being torn down.
        _watches.push_back(connect(node, &QQuick3DNode::parentChanged, this, &WorldPanel::Watch, Qt::QueuedConnection));
    }

    // If the root is not a viewport, _view becomes null, the sheet loses its visual parent and
    // Place parks it.
    _view = qobject_cast<QQuick3DViewport*>(Space::RootOf(this).Get());
    _sheet->setParentItem(_view);
    if (_view) {
        on(_view.data(), &QQuick3DViewport::widthChanged, &WorldPanel::Place);
        on(_view.data(), &QQuick3DViewport::heightChanged, &WorldPanel::Place);
        // Goes to Watch rather than Place, because the connections below belong to the old camera.
        on(_view.data(), &QQuick3DViewport::cameraChanged, &WorldPanel::Watch);
        if (auto* camera = qobject_cast<WorldCamera*>(_view->camera())) {
            on(camera, &WorldCamera::sceneTransformChanged, &WorldPanel::Place);
            on(camera, &WorldCamera::fieldOfViewChanged, &WorldPanel::Place);
        }
    }
    ShowWithHierarchy();
    Place();
}

void WorldPanel::ShowWithHierarchy()
{
    bool shown = true;
    for (const QQuick3DNode* node = this; node; node = node->parentNode())
        shown = shown && node->visible();
    _sheet->setVisible(shown);
}

void WorldPanel::Place()
{
    _sheet->setSize({_width, _height});

    // Out of sight the sheet is parked far away. Hiding it would stop the components on it.
    QMatrix4x4 parked;
    parked.translate(-1e5f, -1e5f);
    _perspective->setMatrix(SheetToView().value_or(parked));
}

std::optional<QMatrix4x4> WorldPanel::SheetToView() const
{
    const auto* camera = _view ? qobject_cast<WorldCamera*>(_view->camera()) : nullptr;
    if (!camera || _width <= 0)
        return std::nullopt;

    QMatrix4x4 matrix = Projection(*camera, _view->size()).WorldToView() * sceneTransform();
    // The steps apply from last to first: the sheet's centre moves to the origin, then its units
    // shrink to world size with Y turned upwards. With a width of 960 and 3.2 metres one unit is
    // 1/300, so a height of 540 becomes 1.8.
    matrix.scale(_metres / _width, -_metres / _width, 1);
    matrix.translate(-_width / 2, -_height / 2);
    const auto depthAt = [&](float x, float y) { return (matrix * QVector4D(x, y, 0, 1)).w(); };
    // Depth changes linearly across a flat sheet, so its least value is at a corner. One corner
    // nearer than the near plane is enough to park the whole sheet, as dividing by a w at or below
    // zero would tear the picture apart.
    if (std::min({depthAt(0, 0), depthAt(_width, 0), depthAt(0, _height), depthAt(_width, _height)}) <
        camera->clipNear())
        return std::nullopt;

    // Text takes its sharpness from the determinant, which must therefore be the sheet's magnification.
    const float depth = depthAt(_width / 2, _height / 2);
    // Scaling the whole matrix moves no projected point, since x, y and w shrink alike; it makes w
    // equal to 1 at the sheet's centre.
    matrix /= depth;
    // The projection leaves the Z row empty, which would make the determinant zero. Points of the
    // sheet have z = 0, so replacing this column does not move them.
    matrix.setColumn(2, {0, 0, 1, 0});
    // Nearer sheets are stacked on top: a depth of 2 gives 0.5, a depth of 5 gives 0.2.
    _sheet->setZ(1 / depth);
    // Seen from behind, the sheet would appear mirrored, which turns the determinant negative.
    const bool facesCamera = matrix.determinant() > 0;
    return facesCamera ? std::optional(matrix) : std::nullopt;
}
