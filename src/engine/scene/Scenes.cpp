/*
 * Brings QML scenes onto the stage's layers and takes them off again, with one `state` behind all
 * the functions. Load only queues a request; FinishLoads later takes the oldest one, gets its
 * blueprint and passes it to Activate, which clears or adds layers, builds the scene and raises
 * the events. Blueprints are cached per file and belong to the QML engine, so they last until
 * Shutdown deletes it.
 */
#include "engine/scene/Scenes.h"

#include "engine/core/Lifecycle.h"
#include "engine/core/Time.h"
#include "engine/platform/Heap.h"
#include "engine/scene/Stage.h"
#include "engine/widgets/Pictures.h"

#include <QQmlComponent>
#include <QQmlEngine>

#include <deque>
#include <map>

namespace {

constexpr float ReadProgress = 0.9f;

struct QueuedLoad
{
    std::shared_ptr<SceneLoad> load;
    qint64 askedInFrame = 0;
};

struct State
{
    QPointer<QQmlEngine> qml;
    std::map<QUrl, QQmlComponent*> blueprints;
    std::deque<QueuedLoad> queue;
    QString activeName;
    QMap<QString, SceneObject> additive;
} state;

QQmlComponent* Blueprint(const QUrl& file)
{
    QQmlComponent*& blueprint = state.blueprints[file];
    if (!blueprint)
        blueprint = new QQmlComponent(&Scenes::Qml(), file, &Scenes::Qml());
    return blueprint;
}

/// A scene's root item fills its layer.
void Build(const QUrl& file, QQuickItem* layer, QVariantMap properties = {})
{
    properties.insert({{"width", layer->width()}, {"height", layer->height()}});
    if (QQuickItem* item = SceneObject::Instantiate(Blueprint(file), layer, properties).Item()) {
        const auto fill = [=] { item->setSize(layer->size()); };
        // With `item` as the context, both connections end when it is destroyed, even if the layer
        // lives on.
        QObject::connect(layer, &QQuickItem::widthChanged, item, fill);
        QObject::connect(layer, &QQuickItem::heightChanged, item, fill);
    }
}

void UnloadAll()
{
    // The map is emptied before the layers go, so hooks that run meanwhile find no additive scene
    // loaded. The names are kept for the events, raised when everything is gone.
    QStringList names = std::exchange(state.additive, {}).keys();
    if (!state.activeName.isEmpty())
        names.append(state.activeName);
    Stage::Get().Clear(false);
    Scenes::Qml().collectGarbage();
    Heap::Trim();
    for (const QString& name : names)
        Scenes::OnUnloaded().Raise(name);
}

void Activate(SceneLoad& load, const QUrl& file)
{
    if (load.mode == LoadSceneMode::Single) {
        UnloadAll();
        state.activeName = load.name;
        Build(file, Stage::Get().CurrentScene());
    } else {
        // An additive scene stands once per name. The old layer is dropped first, since the new
        // entry would overwrite the only handle on it.
        Scenes::Unload(load.name);
        QQuickItem* layer = Stage::Get().AddLayer(load.name, Stage::AdditiveLayer, false);
        state.additive[load.name] = layer;
        Build(file, layer);
    }
    load.progress = 1;
    load.isDone = true;
    Scenes::OnLoaded().Raise(load.name);
    load.completed.Raise();
}

} // namespace

std::shared_ptr<SceneLoad> Scenes::Load(const QString& name, LoadSceneMode mode)
{
    if (!Edition::Current().scenes.contains(name)) {
        qCritical("This edition has no scene \"%s\"", qUtf8Printable(name));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>();
    load->name = name;
    load->mode = mode;
    state.queue.push_back({load, Time::Frame()});
    return load;
}

void Scenes::Unload(const QString& name)
{
    if (const SceneObject layer = state.additive.take(name)) {
        layer.Destroy();
        OnUnloaded().Raise(name);
    }
}

void Scenes::AddPersistent(const std::vector<Edition::PersistentScene>& scenes, const QVariantMap& properties)
{
    const Lifecycle::Assembly together;
    for (const Edition::PersistentScene& scene : scenes) {
        // Takes what stands before the first dot: `Hud.ui.qml` gives `Hud`.
        const QString name = scene.file.fileName().section('.', 0, 0);
        Build(scene.file, Stage::Get().AddLayer(name, scene.layer, true), properties);
    }
}

QStringList Scenes::Names()
{
    return Edition::Current().scenes.keys();
}
QString Scenes::ActiveName()
{
    return state.activeName;
}
bool Scenes::IsLoaded(const QString& name)
{
    return name == state.activeName || state.additive.contains(name);
}
bool Scenes::IsLoading()
{
    return !state.queue.empty();
}

Event<const QString&>& Scenes::OnLoaded()
{
    static Event<const QString&> event;
    return event;
}

Event<const QString&>& Scenes::OnUnloaded()
{
    static Event<const QString&> event;
    return event;
}

QQmlEngine& Scenes::Qml()
{
    if (!state.qml) {
        state.qml = new QQmlEngine;
        state.qml->addImportPath(":/");
        Pictures::Install(*state.qml);
    }
    return *state.qml;
}

void Scenes::Shutdown()
{
    // The items go before the engine they run in. The engine takes the blueprints with it, so the
    // map is reset last.
    Stage::Get().Clear(true);
    delete state.qml.data();
    state = {};
}

void Scenes::FinishLoads()
{
    // A load asked for in frame 10 is left alone for the rest of it and read in frame 11 at the
    // earliest.
    if (state.queue.empty() || state.queue.front().askedInFrame == Time::Frame())
        return;
    const std::shared_ptr<SceneLoad> load = state.queue.front().load;
    const QUrl file = Edition::Current().scenes.value(load->name);
    if (load->progress < ReadProgress) {
        Blueprint(file);
        load->progress = ReadProgress;
    }
    // Read and put in place in the same frame; a load that is held back waits, read, until it is let go.
    if (load->allowSceneActivation) {
        // Off the queue first: handlers run by Activate may ask for further loads, and IsLoading
        // no longer counts this one.
        state.queue.pop_front();
        Activate(*load, file);
    }
}
