#pragma once

#include "engine/core/Component.h"
#include "net/rest/ApiRoles.h"

class ModelAsset;

enum class BundlePlatform { None = 0, Android = 1, iOS = 2, OSX = 3, StandaloneWindows64 = 4 };

/// Downloads the two bundles that the room is built from, and falls back on the built-in copies of their objects.
///
/// Each blueprint below is a `GltfModel` that shows the built-in object and carries its components. For a downloaded
/// object the same blueprint is given the bundle as its asset, so a bundle never brings code.
class AssetLoader : public Component, public IBundleCache
{
    Q_OBJECT
    QML_ELEMENT
    SCENE_TEMPLATE(dedKelinta)
    SCENE_TEMPLATE(staticEnvironment)
    SCENE_TEMPLATE(trees)
    SCENE_TEMPLATE(lights)
    /// Starts with the built-in objects.
    SCENE_VALUE(bool, testAssets, false)

public:
    static inline const QString DadBundle = "Dad";
    static inline const QString StaticBundle = "Static";
    static inline const QString DedKelintaObjectName = "DedKelinta";

    struct Source
    {
        QString uri;
        quint32 version = 0;
    };
    /// "Dad", then "Static".
    using Sources = std::array<Source, 2>;

    struct Place
    {
        QVector3D position;
        QQuaternion rotation;
    };

    /// `callback` gets true when the bundles are there, and false when the built-in objects are to be used.
    void InitLoad(const Callback<bool>& callback, const Sources& sources);
    void ReloadBundleLoading();
    void ForceClearCache();
    static bool ClearCache();
    bool ClearBundleCache() override;

    /// The grandpa stands at the first of `places`; without any there is only the scenery.
    void InstantiateAssetBundles(const SceneObject& parent, const Action& instantiateCallback,
                                 const std::vector<Place>& places);
    /// Only the grandpa. There is no callback without one.
    void InstantiateSchoolDed(const SceneObject& parent, const Action& callback, const Place& place);
    /// The downloaded bundle of that name, or its built-in copy while those are in use.
    std::shared_ptr<const ModelAsset> ModelOf(const QString& bundle) const;

    /// Set while the room is being built, so that a bundle which crashes that is not kept.
    static bool NeedCacheClear();
    static void SetNeedCacheClear(bool needed);

    /// A download that fails in the background falls back at once; one that the user waits for is only recorded.
    static inline bool bgLoading = true;

    std::map<QString, std::shared_ptr<const ModelAsset>> Bundles;
    bool isBundeLoading = false;
    bool useDefaultBundles = false;
    /// The bundles arrived before the room was asked for.
    bool loadGameAfterBundle = false;
    bool isError = false;
    /// The room was asked for while the download still ran.
    bool waitLoading = false;
    bool bundleLoaded = false;

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    Routine DownloadBundles(Callback<bool> callback, Sources sources);
    Task<bool> Download(QString name, Source source, float start);
    static int loadingParts();
    void HandleBundleError(const QString& text);
    void UseDefaultBundles();
    SceneObject Instantiate(QQmlComponent* blueprint, const QString& bundle, const QString& name,
                            const SceneObject& parent);
    bool InstantiateDed(const SceneObject& parent, const Place& place);

    Callback<bool> lastCallback;
    Sources lastSources;
    bool startLoading = false;
    RoutineHandle _download;
    std::vector<SceneObject> _fromBundles;
};

namespace ApplicationEx {

/// Clears the bundle cache when the last run ended while it was building the room.
void CheckCache();

} // namespace ApplicationEx
