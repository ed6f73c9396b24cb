/*
 * Keeps one root item sized and scaled to the window, with scenes and panels as child layers.
 * Whether a layer outlives a scene load rests on its tag alone, which AddLayer sets and Clear
 * reads.
 */
#include "engine/scene/Stage.h"

#include "engine/core/Lifecycle.h"

namespace {

const QString PersistentTag = "Persistent";

} // namespace

Stage::Stage()
{
    setObjectName("Stage");
    setTransformOrigin(TopLeft);
    setSize(SmallestSize);
}

Stage& Stage::Get()
{
    static auto* const stage = new Stage;
    return *stage;
}

void Stage::Fit(QSizeF windowSize)
{
    // A zero side would make the scale 0, by which the size is divided below.
    if (windowSize.isEmpty())
        return;
    // The tighter side sets the scale and the other gains units: a 1600 by 1200 window gives
    // min(1.25, 1.67) = 1.25 and a stage of 1280 by 960.
    setScale(std::min(windowSize.width() / SmallestSize.width(), windowSize.height() / SmallestSize.height()));
    setSize(windowSize / scale());
    for (QQuickItem* layer : childItems())
        layer->setSize(size());
}

QQuickItem* Stage::CurrentScene()
{
    // The pointer turns null when Clear destroys the layer, so the next call makes a new one.
    if (!_currentScene)
        _currentScene = AddLayer("Scene", WorldLayer, false);
    return _currentScene;
}

QQuickItem* Stage::PersistentRoot()
{
    if (!_persistentRoot)
        _persistentRoot = AddLayer("Persistent", PanelLayer, true);
    return _persistentRoot;
}

QQuickItem* Stage::AddLayer(const QString& name, int layer, bool persistent)
{
    auto* item = new QQuickItem(this);
    item->setObjectName(name);
    item->setSize(size());
    item->setZ(layer);
    if (persistent)
        SceneObject(item).SetTag(PersistentTag);
    return item;
}

bool Stage::IsPersistent(const SceneObject& object) const
{
    return std::ranges::any_of(childItems(), [&](QQuickItem* layer) {
        return object.IsWithin(layer) && SceneObject(layer).Tag() == PersistentTag;
    });
}

void Stage::Clear(bool persistentToo)
{
    // Scenes go before the persistent objects that their last hooks may call.
    for (const SceneObject& layer : SceneObject(this).Children()) {
        if (layer.Tag() != PersistentTag)
            Lifecycle::DestroyNow(layer.Get());
    }
    while (persistentToo && !childItems().isEmpty())
        Lifecycle::DestroyNow(childItems().last());
}
