/*
 * Turns binary glTF files into shared, unchanging model data and looks up nodes and clips in it by
 * name. Named goes through FromFile to FromBytes, where errors of the reader become a null pointer
 * and a text. Objects that show the asset share its ownership, so the data lives as long as any of
 * them.
 */
#include "engine/world/ModelAsset.h"

#include <QFile>

#include "engine/platform/Platform.h"
#include "engine/world/gltf/GlbReader.h"
#include "engine/world/nodes/GltfModel.h"

ModelAsset::Ptr ModelAsset::Named(const QString& name)
{
    // Weak entries let an asset go with its last holder; the next request then reads the file
    // again.
    static std::map<QString, std::weak_ptr<const ModelAsset>> loaded;
    if (Ptr asset = loaded[name].lock())
        return asset;
    QString error;
    Ptr asset = FromFile(Platform::ContentPath("models/" + name + ".glb"), &error);
    if (!asset)
        qWarning().noquote() << "The model" << name << "cannot be read:" << error;
    // After a failure this stores an empty entry, so a later call tries the file again and repeats
    // the warning if need be.
    loaded[name] = asset;
    return asset;
}

ModelAsset::Ptr ModelAsset::FromFile(const QString& path, QString* error)
{
    QFile file(path);
    if (file.open(QIODevice::ReadOnly))
        return FromBytes(file.readAll(), error);
    if (error)
        *error = file.errorString();
    return nullptr;
}

ModelAsset::Ptr ModelAsset::FromBytes(const QByteArray& bytes, QString* error)
{
    try {
        return std::make_shared<ModelAsset>(GlbReader::Read(bytes));
    } catch (const GlbReader::Error& failure) {
        if (error)
            *error = failure.what();
        return nullptr;
    }
}

ModelAsset::ModelAsset(ModelData::Model data) : _data(std::make_unique<ModelData::Model>(std::move(data))) {}

ModelAsset::~ModelAsset() = default;

QStringList ModelAsset::RootNames() const
{
    QStringList names;
    for (const int root : _data->roots)
        names << _data->nodes[root].name;
    return names;
}

bool ModelAsset::Has(const QString& node) const
{
    return IndexOf(node) != ModelData::None;
}

std::map<QString, float> ModelAsset::ClipLengths() const
{
    std::map<QString, float> lengths;
    for (const ModelData::Clip& clip : _data->clips)
        lengths.emplace(clip.name, clip.length);
    return lengths;
}

SceneObject ModelAsset::Instantiate(const QString& node, const SceneObject& parent) const
{
    if (!parent || !Has(node))
        return {};
    auto* model = new GltfModel;
    model->SetName(node);
    model->SetPart(node);
    SceneObject(model).SetParent(parent);
    // This works only for an asset owned by a shared_ptr, as the factory functions make it;
    // otherwise shared_from_this throws. ShowIn and ToVariant need the same.
    model->SetAsset(shared_from_this());
    return model;
}

void ModelAsset::ShowIn(const SceneObject& model) const
{
    // Any other object, or an absent one, is left as it is.
    if (auto* target = qobject_cast<GltfModel*>(model.Get()))
        target->SetAsset(shared_from_this());
}

QVariant ModelAsset::ToVariant() const
{
    // The variant holds a share of the asset and so keeps it alive.
    return QVariant::fromValue(shared_from_this());
}

int ModelAsset::IndexOf(const QString& node) const
{
    // The first match wins when names repeat. The index counts all nodes of the file, not those
    // below one root.
    const auto found = std::ranges::find(_data->nodes, node, &ModelData::Node::name);
    return found == _data->nodes.end() ? ModelData::None : static_cast<int>(found - _data->nodes.begin());
}

const ModelData::Clip* ModelAsset::FindClip(const QString& name) const
{
    const auto found = std::ranges::find(_data->clips, name, &ModelData::Clip::name);
    // Points into this asset's data, so whoever keeps the clip must keep the asset too.
    return found == _data->clips.end() ? nullptr : &*found;
}
