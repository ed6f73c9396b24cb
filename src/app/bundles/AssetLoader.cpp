/*
 * Gets the two downloaded models into `Bundles` and builds the room's objects from them or from
 * built-in copies. InitLoad starts one routine that fetches "Dad" and then "Static", and the
 * caller's callback learns which kind of object to expect. The Instantiate methods come after that
 * answer, since ModelOf picks the source of each object by `useDefaultBundles` and `Bundles`. A
 * flag in the preferences brackets the building of the room, and the next start reads it to decide
 * whether the cache on disk must go.
 */
#include "app/bundles/AssetLoader.h"

#include "app/bundles/BundleCache.h"
#include "app/bundles/BundleHelpers.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/world/ModelAsset.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/prefs/PlayerPrefs.h"
#include "net/saves/SaveManager.h"

namespace {

const QString NeedCacheClearKey = "NeedCacheClear";

} // namespace

void AssetLoader::OnCreate()
{
    ApplicationEx::CheckCache();
}

void AssetLoader::OnStart()
{
    // Or-ed in, so that a fallback chosen before the start is not undone.
    useDefaultBundles |= testAssets;
}

void AssetLoader::InitLoad(const Callback<bool>& callback, const Sources& sources)
{
    loadGameAfterBundle = false;
    if (!Bundles.empty()) {
        callback(true);
        return;
    }
    isBundeLoading = true;
    lastCallback = callback;
    lastSources = sources;
    // The flag stays set after the routine has ended. ReloadBundleLoading resets it, and without
    // that no second download starts.
    if (!std::exchange(startLoading, true))
        _download = StartRoutine(DownloadBundles(callback, sources));
}

Routine AssetLoader::DownloadBundles(Callback<bool> callback, Sources sources)
{
    // One missing address is enough to use the built-in copies for both bundles.
    if (std::ranges::any_of(sources, [](const Source& source) { return source.uri.isEmpty(); })) {
        UseDefaultBundles();
        DebugEx::Log("USING DEFAULT BUNDLES");
        co_return;
    }
    DebugEx::Log("GetAssetBundle: " + sources[0].uri);
    // A failed download ends the routine without `callback`, because HandleBundleError has already
    // dealt with the failure.
    if (!co_await Download(DadBundle, sources[0], 0))
        co_return;
    if (!co_await Download(StaticBundle, sources[1], 1.0f / float(loadingParts())))
        co_return;
    co_await EndOfFrame();
    bundleLoaded = true;
    callback(true);
}

Task<bool> AssetLoader::Download(QString name, Source source, float start)
{
    // Each bundle fills one part of the bar, beginning at `start`. With three parts, "Static"
    // starts at 1/3, so half of it shows as 0.5 / 3 + 1/3 = 0.5, and the last third stays free.
    const Callback<float> progress(this, [start](float share) {
        GameHelper::ShowProgress(share / float(loadingParts()) + start);
        if (TestHelper::IsTestMode())
            DebugEx::Log(QString("Assets loading: %1").arg(qRound(share * 100)));
    });
    // A "Dad" model without the grandpa's node counts as a failed unpack, so it is neither used
    // nor cached.
    const QString required = name == DadBundle ? DedKelintaObjectName : QString();
    const BundleCache::Result result =
        co_await BundleCache::Fetch(source.uri, QString::number(source.version), progress, required);

    if (result.bundle) {
        Bundles[name] = result.bundle;
    } else {
        HandleBundleError(result.error == BundleCache::UnpackError ? result.error
                                                                   : result.error + " at URI=" + source.uri);
        LogHelper::ReportWarning(result.error);
    }
    co_return result.bundle != nullptr;
}

int AssetLoader::loadingParts()
{
    return Session::I()->LoadGamingScene ? 3 : 2;
}

void AssetLoader::HandleBundleError(const QString& text)
{
    GameHelper::ShowLoading(false);
    // When the two flags agree, the failure is only recorded and `lastCallback` is not called.
    // When they differ, the built-in objects take over at once.
    if (bgLoading == Session::I()->LoadGamingScene) {
        isError = true;
        return;
    }
    UseDefaultBundles();
    DebugEx::LogError(text);
}

void AssetLoader::UseDefaultBundles()
{
    // Set before the callback, which may build the room straight away and so reach ModelOf.
    useDefaultBundles = true;
    lastCallback(false);
}

void AssetLoader::ReloadBundleLoading()
{
    // The old routine is stopped before `startLoading` is reset, so that two downloads never run
    // side by side. Clearing must come before InitLoad, which would otherwise find `Bundles`
    // filled and report success without downloading.
    _download.Stop();
    startLoading = false;
    ForceClearCache();
    InitLoad(lastCallback, lastSources);
}

void AssetLoader::ForceClearCache()
{
    useDefaultBundles = waitLoading = false;
    ClearBundleCache();
    SaveManager::RemoveSaveAndCache();
}

bool AssetLoader::ClearBundleCache()
{
    Bundles.clear();
    bundleLoaded = Session::I()->bundlesLoaded = false;
    // The list is emptied before the first object is destroyed, so nothing that runs during the
    // destruction sees half-dead entries in it.
    for (const SceneObject& object : std::exchange(_fromBundles, {}))
        object.Destroy();
    return ClearCache();
}

bool AssetLoader::ClearCache()
{
    const bool cleared = BundleCache::Clear();
    if (cleared)
        DebugEx::Log("Asset bundles cache cleared");
    else
        LogHelper::ReportWarning("Unable to clear asset bundles cache");
    return cleared;
}

void AssetLoader::InstantiateAssetBundles(const SceneObject& parent, const Action& instantiateCallback,
                                          const std::vector<Place>& places)
{
    // Stays set if the process dies before the matching reset below.
    SetNeedCacheClear(true);
    if (!places.empty())
        InstantiateDed(parent, places.front());
    Instantiate(staticEnvironment, StaticBundle, "StaticEnvironment", parent);
    Instantiate(trees, StaticBundle, "Trees", parent);
    Instantiate(lights, StaticBundle, "Lights", parent);
    SetNeedCacheClear(false);
    instantiateCallback();
}

void AssetLoader::InstantiateSchoolDed(const SceneObject& parent, const Action& callback, const Place& place)
{
    if (InstantiateDed(parent, place))
        callback();
}

ModelAsset::Ptr AssetLoader::ModelOf(const QString& bundle) const
{
    const auto loaded = Bundles.find(bundle);
    // A bundle that was never loaded also gets its built-in copy, even when `useDefaultBundles` is
    // false.
    return !useDefaultBundles && loaded != Bundles.end() ? loaded->second : ModelAsset::Named(bundle);
}

bool AssetLoader::InstantiateDed(const SceneObject& parent, const Place& place)
{
    // His components are created where he stands.
    const Lifecycle::Assembly assembly;
    const SceneObject grandpa = Instantiate(dedKelinta, DadBundle, DedKelintaObjectName, parent);
    grandpa.SetPosition(place.position);
    grandpa.SetRotation(place.rotation);
    // False when the model is missing or lacks the node; InstantiateSchoolDed then skips its
    // callback.
    return bool(grandpa);
}

SceneObject AssetLoader::Instantiate(QQmlComponent* blueprint, const QString& bundle, const QString& name,
                                     const SceneObject& parent)
{
    const ModelAsset::Ptr model = ModelOf(bundle);
    if (!model || !model->Has(name))
        return {};
    // Without a blueprint the node is created straight from the model, so it has no components but
    // those its extras describe.
    SceneObject object = blueprint ? SceneObject::Instantiate(blueprint, parent, {{"asset", model->ToVariant()}})
                                   : model->Instantiate(name, parent);
    object.SetName(name);
    BundleHelpers::AttachDescribed(object);

    // Empty handles are dropped on each call, which keeps the list from growing with them.
    std::erase(_fromBundles, SceneObject());
    // Objects made while the built-in copies are in use are not listed, so ClearBundleCache leaves
    // them standing.
    if (!useDefaultBundles)
        _fromBundles.push_back(object);
    return object;
}

bool AssetLoader::NeedCacheClear()
{
    return PlayerPrefs::GetInt(NeedCacheClearKey) == 1;
}

void AssetLoader::SetNeedCacheClear(bool needed)
{
    PlayerPrefs::SetInt(NeedCacheClearKey, needed ? 1 : 0);
    // Written out at once, since the flag is of use only if it outlives a crash in the next steps.
    PlayerPrefs::Save();
}

void ApplicationEx::CheckCache()
{
    if (!AssetLoader::NeedCacheClear())
        return;
    // Reset before clearing and whatever the outcome, so one interrupted run leads to one attempt.
    AssetLoader::SetNeedCacheClear(false);
    AssetLoader::ClearCache();
}
