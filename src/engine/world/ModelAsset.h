#pragma once

#include <QByteArray>
#include <QString>

#include <map>
#include <memory>

#include "engine/core/SceneObject.h"

namespace ModelData {
struct Clip;
struct Model;
} // namespace ModelData

/// A model file that has been read and checked, built in or downloaded. Any number of objects may show it.
class ModelAsset : public std::enable_shared_from_this<ModelAsset>
{
public:
    using Ptr = std::shared_ptr<const ModelAsset>;

    /// The file content/models/NAME.glb, shared by all who hold it. Null, with a warning, when it cannot be read.
    static Ptr Named(const QString& name);
    /// Null for anything but a sound, self-contained binary glTF file; `error` then says what is wrong.
    static Ptr FromFile(const QString& path, QString* error = nullptr);
    static Ptr FromBytes(const QByteArray& bytes, QString* error = nullptr);

    explicit ModelAsset(ModelData::Model data);
    ~ModelAsset();

    bool Has(const QString& node) const;
    /// Of the nodes without a parent, in the order of the file.
    QStringList RootNames() const;
    /// In seconds, by the clips' names.
    std::map<QString, float> ClipLengths() const;

    /// A plain copy of one node and what lies below it, named after it; absent when there is no such node.
    /// For a copy with components, instantiate a `GltfModel` blueprint with `{{"asset", asset->ToVariant()}}`.
    SceneObject Instantiate(const QString& node, const SceneObject& parent) const;
    /// Makes a `GltfModel` of the scene show this asset in place of its own.
    void ShowIn(const SceneObject& model) const;
    QVariant ToVariant() const;

    const ModelData::Model& Data() const { return *_data; }
    /// `ModelData::None` when there is no such node.
    int IndexOf(const QString& node) const;
    const ModelData::Clip* FindClip(const QString& name) const;

private:
    std::unique_ptr<const ModelData::Model> _data;
};
