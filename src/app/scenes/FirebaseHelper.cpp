/*
 * Fetches a scene in steps, each begun by the answer to the one before: RequestLink turns a store
 * path into an address, then a coroutine downloads the config or the bundle from it. The paths
 * include the application's version, so each version reads its own folder. RequestLink as written
 * here only logs, so the chain stops there unless a subclass overrides it.
 */
#include "app/scenes/FirebaseHelper.h"

#include "app/bundles/BundleCache.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/scenes/GameHelper.h"
#include "foundation/log/DebugEx.h"
#include "net/web/WebRequest.h"

#include <QCoreApplication>

namespace {

QString VersionFolder()
{
    return FirebaseHelper::AssetBundlesFirebaseDirectory + '/' + QCoreApplication::applicationVersion() + '/';
}

} // namespace

void FirebaseHelper::RequestLink(const QString&, const Callback<QString>&)
{
    DebugEx::LogWarning("Not school app.");
}

void FirebaseHelper::GetConfig(const Callback<LevelConfig>& action)
{
    RequestLink(VersionFolder() + AssetBundlesConfigFile,
                {this, [this, action](const QString& url) { StartRoutine(GetConfigCrt(url, action)); }});
}

void FirebaseHelper::GetFirebaseBundleLink(const QString& location, BundlePlatform platform,
                                           const Callback<QString>& uriCallback)
{
    // Indexed by the enum's value, so the order must match BundlePlatform; at() throws for a value
    // past the end.
    constexpr std::array names{"None", "Android", "iOS", "OSX", "StandaloneWindows64"};
    RequestLink(VersionFolder() + names.at(size_t(platform)) + '/' + location, uriCallback);
}

void FirebaseHelper::TryDownloadScene(const LevelConfig& config, const Action& callback)
{
    // A config without hashes falls back to the hash of a default PlatformHashes.
    const QString hash = config.hashes.value_or(PlatformHashes()).GetHash();
    GetFirebaseBundleLink(config.bundleName, BundlePlatform::Android,
                          {this, [this, hash, callback](const QString& uri) { LoadCloudLevel(uri, hash, callback); }});
}

void FirebaseHelper::LoadCloudLevel(const QString& uri, const QString& hash, const Action& callback)
{
    const auto report = [callback](const std::shared_ptr<const ModelAsset>& bundle) {
        if (bundle)
            callback();
    };
    // An empty address ends the chain without a callback.
    if (!uri.isEmpty())
        GetAssetBundle(uri, hash, {this, report});
}

void FirebaseHelper::GetAssetBundle(const QString& url, const QString& hash, const BundleReply& action)
{
    StartRoutine(GetBundleCrt(url, hash, action));
}

Routine FirebaseHelper::GetConfigCrt(QString url, Callback<LevelConfig> callback)
{
    const WebReply reply = co_await WebRequest::Get(url);
    // Neither a failed request nor text that does not parse reaches the callback, and only the
    // failure is logged.
    if (reply.Failed())
        DebugEx::Log(reply.error);
    else if (const auto config = JsonEx::ParseAs<LevelConfig>(reply.Text()))
        callback(*config);
}

Routine FirebaseHelper::GetBundleCrt(QString url, QString hash, BundleReply action)
{
    GameHelper::ShowLoading(true);
    // The loading bar follows the download from 0 if there is a panel switcher; otherwise the
    // request is just sent.
    const BundleCache::Sender followed = [](const WebRequest& request) {
        auto* panels = Singleton<IPanelSwitcher>::I();
        return panels ? panels->FollowDownload(request, 0) : request.Send();
    };
    const BundleCache::Result result = co_await BundleCache::Fetch(url, hash, {}, {}, followed);
    if (!result.bundle)
        DebugEx::LogError(result.error);
    // Runs after a failure too, with a null bundle, so the receiver must test for it.
    action(result.bundle);
}
