/*
 * Builds a tree of ModelPart objects that mirrors the nodes of a model asset, and builds it anew
 * when the source, part or asset changes. Parts declared in QML are collected once, at completion,
 * and stand for nodes of the same name; other nodes get generated objects. Place and Fill call
 * each other down the tree, while `_nodes` records which object stands for which node index.
 */
#include "engine/world/nodes/GltfModel.h"

#include <QQmlInfo>

#include "engine/world/ModelAsset.h"

void GltfModel::SetSource(const QString& source)
{
    if (std::exchange(_source, source) == source)
        return;
    SetAsset(source.isEmpty() ? nullptr : ModelAsset::Named(source));
    emit sourceChanged();
}

void GltfModel::SetPart(const QString& part)
{
    if (std::exchange(_part, part) == part)
        return;
    Rebuild();
    emit partChanged();
}

void GltfModel::SetAsset(std::shared_ptr<const ModelAsset> asset)
{
    if (_asset == asset)
        return;
    _asset = std::move(asset);
    Rebuild();
}

QVariant GltfModel::AssetVariant() const
{
    return QVariant::fromValue(_asset);
}

void GltfModel::SetAssetVariant(const QVariant& asset)
{
    SetAsset(asset.value<ModelAsset::Ptr>());
}

void GltfModel::componentComplete()
{
    ModelPart::componentComplete();
    // Must come before the first Rebuild, or generated parts would be taken for declared ones.
    CollectDeclaredParts(this);
    Rebuild();
}

void GltfModel::CollectDeclaredParts(const QQuick3DObject* parent)
{
    for (QQuick3DObject* child : parent->childItems()) {
        // A nested GltfModel collects its own parts, so the search does not enter it.
        if (qobject_cast<GltfModel*>(child))
            continue;
        if (auto* part = qobject_cast<ModelPart*>(child))
            _declared.emplace_back(part);
        CollectDeclaredParts(child);
    }
}

void GltfModel::Rebuild()
{
    // Properties set during creation only store their values; componentComplete then builds once.
    if (!isComponentComplete())
        return;
    Clear();
    if (_asset) {
        _nodes.resize(_asset->Data().nodes.size());
        if (_part.isEmpty()) {
            for (const int root : _asset->Data().roots)
                Place(root, this);
        } else if (const int index = _asset->IndexOf(_part); index != ModelData::None) {
            // Fill and not Place: this object is the node itself and keeps its own pose. Entries
            // of `_nodes` outside this branch stay null.
            Fill(index, this);
        } else {
            qmlWarning(this) << "the model has no node " << _part;
        }
        // A downloaded model may lack a part; only in a built-in one is that a mistake.
        for (const auto& part : _declared)
            if (part && !_source.isEmpty() && std::ranges::find(_nodes, part) == _nodes.end())
                qmlWarning(part) << "the model has no node " << part->objectName();
        // The surfaces are new and have not yet been given the tints and glows in force.
        RefreshPaint();
    }
    emit rebuilt();
}

void GltfModel::Clear()
{
    if (_nodes.empty())
        return;
    _nodes.clear();
    Assume({}, {});
    for (const auto& part : _declared) {
        if (part) {
            // Declared parts may hang below generated ones, so they are moved out before those are
            // deleted.
            part->setParentItem(this);
            part->Assume({}, {});
        }
    }
    // A generated part that went with its parent has left a null pointer here, and deleting null
    // does nothing.
    for (const auto& part : std::exchange(_generated, {}))
        delete part.data();
}

void GltfModel::Place(int index, ModelPart* parent)
{
    const ModelData::Node& node = _asset->Data().nodes[static_cast<size_t>(index)];
    const auto declared =
        std::ranges::find_if(_declared, [&node](const auto& part) { return part && part->objectName() == node.name; });

    // Of several nodes with one name, the first is the declared one.
    ModelPart* part = nullptr;
    if (declared != _declared.end() && std::ranges::find(_nodes, *declared) == _nodes.end()) {
        part = *declared;
        part->setParentItem(parent);
    } else {
        part = new ModelPart(parent);
        part->setObjectName(node.name);
        _generated.emplace_back(part);
    }
    part->setPosition(node.pose.position);
    part->setRotation(node.pose.rotation);
    part->setScale(node.pose.scale);
    Fill(index, part);
}

void GltfModel::Fill(int index, ModelPart* part)
{
    const ModelData::Model& model = _asset->Data();
    const ModelData::Node& node = model.nodes[static_cast<size_t>(index)];
    // Recorded before the children are placed, so that a child of the same name finds this
    // declared part taken and is not placed as its own parent.
    _nodes[static_cast<size_t>(index)] = part;
    for (const int child : node.children)
        Place(child, part);
    const bool hasMesh = node.mesh != ModelData::None;
    part->Assume(hasMesh ? model.meshes[static_cast<size_t>(node.mesh)] : ModelData::Mesh(), node.extras);
}
