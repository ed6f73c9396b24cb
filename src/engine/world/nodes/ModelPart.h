#pragma once

#include <QColor>
#include <QPointer>
#include <QtQuick3D/private/qquick3dnode_p.h>

#include "engine/world/gltf/ModelData.h"
#include "engine/world/nodes/Paint.h"

class SurfaceModel;

/// A node of a model file. Declare one anywhere inside a `GltfModel` to hang components and children on the node of
/// that name: the declared object becomes that node, so its parent and pose come from the file and clips move it.
class ModelPart : public QQuick3DNode
{
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString name READ objectName WRITE SetName)
    /// Multiplies the colours of this part and of the parts below it; an alpha below 1 makes them translucent.
    Q_PROPERTY(QColor tint READ Tint WRITE SetTint NOTIFY paintChanged)
    /// Light added to this part and to the parts below it, for a highlight; black is none.
    Q_PROPERTY(QColor glow READ Glow WRITE SetGlow NOTIFY paintChanged)
    /// Whether the part's own mesh is drawn. Unlike `visible`, it leaves components and children alone.
    Q_PROPERTY(bool rendered READ IsRendered WRITE SetRendered NOTIFY renderedChanged)
    /// The node's custom properties in the file.
    Q_PROPERTY(QVariantMap extras READ Extras NOTIFY extrasChanged)

public:
    explicit ModelPart(QQuick3DNode* parent = nullptr) : QQuick3DNode(parent) {}

    /// The box around every mesh at and below `node`, in the space of `node`.
    static Bounds MeshBounds(const QQuick3DNode* node);

    void SetName(const QString& name) { setObjectName(name); }
    QColor Tint() const { return _tint; }
    void SetTint(const QColor& tint);
    QColor Glow() const { return _glow; }
    void SetGlow(const QColor& glow);
    bool IsRendered() const { return _rendered; }
    void SetRendered(bool rendered);
    QVariantMap Extras() const { return _extras; }
    bool HasMesh() const { return !_surfaces.empty(); }
    void SetPicture(const QImage& picture);

    /// Takes the mesh and the extras of a node of a file, in place of what it had.
    void Assume(const ModelData::Mesh& mesh, const QVariantMap& extras);
    void RefreshPaint();

signals:
    void paintChanged();
    void renderedChanged();
    void extrasChanged();

private:
    static void SpreadPaint(QQuick3DObject* object, Paint paint);

    QColor _tint = Qt::white;
    QColor _glow = Qt::black;
    bool _rendered = true;
    QVariantMap _extras;
    std::vector<SurfaceModel*> _surfaces;
};
