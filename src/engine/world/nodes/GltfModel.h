#pragma once

#include <memory>

#include "engine/world/nodes/ModelPart.h"

class ModelAsset;

/// Shows a model file; each of its nodes becomes a `ModelPart` with the node's name.
///
///     GltfModel {
///         source: "Board"
///         ModelPart { name: "Gear"; Collider {} ThemesGear {} }
///     }
///     GltfModel { source: "Abacus"; part: "Bead"; y: 0.1 }
class GltfModel : public ModelPart
{
    Q_OBJECT
    QML_ELEMENT
    /// The name of a file in content/models, without ".glb".
    Q_PROPERTY(QString source READ Source WRITE SetSource NOTIFY sourceChanged)
    /// When set, this object stands for that one node of the file, with its children but not its pose.
    Q_PROPERTY(QString part READ Part WRITE SetPart NOTIFY partChanged)
    /// In place of `source`: what `ModelAsset::ToVariant` gives.
    Q_PROPERTY(QVariant asset READ AssetVariant WRITE SetAssetVariant NOTIFY rebuilt)

public:
    explicit GltfModel(QQuick3DNode* parent = nullptr) : ModelPart(parent) {}

    QString Source() const { return _source; }
    void SetSource(const QString& source);
    QString Part() const { return _part; }
    void SetPart(const QString& part);

    const std::shared_ptr<const ModelAsset>& Asset() const { return _asset; }
    /// Shows `asset` in place of the present one. Declared parts stay the same objects and move to the new nodes.
    void SetAsset(std::shared_ptr<const ModelAsset> asset);
    /// The object that stands for a node of the asset; null for a node outside `part`.
    ModelPart* NodeAt(int index) const { return index < std::ssize(_nodes) ? _nodes[index].data() : nullptr; }

signals:
    void sourceChanged();
    void partChanged();
    void rebuilt();

protected:
    void componentComplete() override;

private:
    QVariant AssetVariant() const;
    void SetAssetVariant(const QVariant& asset);
    void CollectDeclaredParts(const QQuick3DObject* parent);
    void Rebuild();
    void Clear();
    void Place(int index, ModelPart* parent);
    void Fill(int index, ModelPart* part);

    QString _source;
    QString _part;
    std::shared_ptr<const ModelAsset> _asset;
    std::vector<QPointer<ModelPart>> _declared;
    std::vector<QPointer<ModelPart>> _generated;
    std::vector<QPointer<ModelPart>> _nodes;
};
