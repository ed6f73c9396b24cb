#pragma once

#include <QtQuick3D/private/qquick3dcustommaterial_p.h>

#include "engine/world/gltf/ModelData.h"
#include "engine/world/nodes/Paint.h"

/// How every surface is drawn: vertex colours times a tint, lit per vertex or not at all. The properties are the
/// shaders' uniforms.
class SurfaceMaterial : public QQuick3DCustomMaterial
{
    Q_OBJECT
    Q_PROPERTY(QVector4D baseColor MEMBER _baseColor NOTIFY changed)
    Q_PROPERTY(QVector3D glow MEMBER _glow NOTIFY changed)
    Q_PROPERTY(float shine MEMBER _shine NOTIFY changed)
    Q_PROPERTY(bool lit MEMBER _lit NOTIFY changed)
    Q_PROPERTY(bool blended MEMBER _blended NOTIFY changed)

public:
    /// Makes the material that `source` needs and gives it to `model`, in place of the one it had.
    static SurfaceMaterial* Dress(QQuick3DObject* model, const ModelData::Material& source);

    SurfaceMaterial(const ModelData::Material& source, QQuick3DObject* parent);

    void SetPaint(const Paint& paint);

signals:
    void changed();

private:
    QVector4D _ownColor;
    bool _ownBlended;
    QVector4D _baseColor;
    QVector3D _glow;
    float _shine;
    bool _lit;
    bool _blended = false;
};

/// A surface that also has a picture.
class PicturedMaterial : public SurfaceMaterial
{
    Q_OBJECT
    Q_PROPERTY(QQuick3DShaderUtilsTextureInput* picture MEMBER _picture CONSTANT)

public:
    PicturedMaterial(const ModelData::Material& source, QQuick3DObject* parent);

private:
    QQuick3DShaderUtilsTextureInput* _picture;
};
