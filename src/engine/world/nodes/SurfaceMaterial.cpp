/*
 * Builds the material of a model and lays paint over it. Dress chooses the plain or the pictured
 * class by whether the source has a picture, and swaps the result in for the model's previous
 * material. The source's own colour and blending are kept apart from the painted ones, so each
 * SetPaint starts from them and paints do not pile up.
 */
#include "engine/world/nodes/SurfaceMaterial.h"

#include <QQmlListReference>
#include <QQuick3DTextureData>
#include <QtQuick3D/private/qquick3dtexture_p.h>

namespace {

QUrl Shader(const char* name)
{
    return QUrl(QStringLiteral("qrc:/shaders/") + name);
}

} // namespace

SurfaceMaterial* SurfaceMaterial::Dress(QQuick3DObject* model, const ModelData::Material& source)
{
    QQmlListReference materials(model, "materials");
    materials.clear();
    // The earlier material is found here because it was made with the model as its parent. The
    // list is cleared first so that it does not refer to a deleted object; on a first dressing the
    // delete gets null and does nothing.
    delete model->findChild<SurfaceMaterial*>();
    auto* material = source.picture.isNull() ? new SurfaceMaterial(source, model) : new PicturedMaterial(source, model);
    materials.append(material);
    return material;
}

SurfaceMaterial::SurfaceMaterial(const ModelData::Material& source, QQuick3DObject* parent)
    : QQuick3DCustomMaterial(parent), _ownColor(source.color), _ownBlended(source.blended), _shine(source.shine),
      _lit(source.lit)
{
    setShadingMode(ShadingMode::Unshaded);
    setVertexShader(Shader("surface.vert"));
    setFragmentShader(Shader("plain.frag"));
    setCullMode(source.doubleSided ? NoCulling : BackFaceCulling);
    SetPaint({});
}

void SurfaceMaterial::SetPaint(const Paint& paint)
{
    // An opaque surface blends only while the paint's alpha is below 1, and turns opaque again
    // when a later paint brings it back to 1.
    const bool blended = _ownBlended || paint.tint.w() < 1;
    if (_baseColor == _ownColor * paint.tint && _glow == paint.glow && _blended == blended)
        return;
    _baseColor = _ownColor * paint.tint;
    _glow = paint.glow;
    _blended = blended;
    // These factors add the source as it is, so the shader's colour has to be multiplied by its
    // alpha already.
    setSrcBlend(blended ? BlendMode::One : BlendMode::NoBlend);
    setDstBlend(blended ? BlendMode::OneMinusSrcAlpha : BlendMode::NoBlend);
    emit changed();
}

PicturedMaterial::PicturedMaterial(const ModelData::Material& source, QQuick3DObject* parent)
    : SurfaceMaterial(source, parent), _picture(new QQuick3DShaderUtilsTextureInput(this))
{
    setFragmentShader(Shader("pictured.frag"));

    const QImage image = source.picture.convertToFormat(QImage::Format_RGBA8888);
    auto* texture = new QQuick3DTexture(this);
    auto* pixels = new QQuick3DTextureData(texture);
    pixels->setSize(image.size());
    pixels->setFormat(QQuick3DTextureData::RGBA8);
    // The byte array copies the pixels, so the local image may go. With four bytes to a pixel the
    // rows have no padding.
    pixels->setTextureData({reinterpret_cast<const char*>(image.constBits()), image.sizeInBytes()});
    texture->setTextureData(pixels);
    _picture->setTexture(texture);
}
