#pragma once

#include "app/bundles/AssetLoader.h"
#include "app/scenes/LevelConfig.h"
#include "engine/core/Singleton.h"

/// Fetches a scene that is no part of the build from the remote file store. No edition is connected to such a store,
/// so RequestLink never answers.
class FirebaseHelper : public Component, public Singleton<FirebaseHelper>
{
    Q_OBJECT
    QML_ELEMENT

public:
    using BundleReply = Callback<std::shared_ptr<const ModelAsset>>;

    static inline const QString AssetBundlesFirebaseDirectory = "/Bundles";
    static inline const QString AssetBundlesConfigFile = "sceneConfig.json";

    /// Turns a place in the store into an address to download from.
    virtual void RequestLink(const QString& location, const Callback<QString>& callback);

    void GetConfig(const Callback<LevelConfig>& action);
    void GetFirebaseBundleLink(const QString& location, BundlePlatform platform, const Callback<QString>& uriCallback);
    /// These two call back only when the bundle has come.
    void TryDownloadScene(const LevelConfig& config, const Action& callback);
    void LoadCloudLevel(const QString& uri, const QString& hash, const Action& callback);
    void GetAssetBundle(const QString& url, const QString& hash, const BundleReply& action);

private:
    static Routine GetConfigCrt(QString url, Callback<LevelConfig> callback);
    static Routine GetBundleCrt(QString url, QString hash, BundleReply action);
};
