/*
 * Finds out where the two asset bundles lie, hands both addresses with their versions to the asset
 * loader, and opens the game scene when the loader is done. The addresses stay in the session, so
 * a later load can skip the server. Both ways in meet in ReceivedDedAssetUrl, and the loader
 * answers through FinishedLoadingBundles, which decides whether the scene may open now.
 */
#include "app/session/Session.h"

#include "app/bundles/AssetLoader.h"
#include "app/scenes/GameHelper.h"
#include "engine/platform/Settings.h"
#include "foundation/log/DebugEx.h"
#include "net/records/AssetBundleUrlResponse.h"
#include "net/rest/ApiHelper.h"

namespace {

const QString DED_ASSET_BUNDLE_URL = "getDedAsset";
const QString STATIC_ASSET_BUNDLE_URL = "getStaticAsset";

Task<AssetBundleUrlResponse> AskForAddress(QString path, Form form)
{
    const QString url = ApiHelper::GetUrl(Settings::Get().bundlePath + '/' + path);
    const ApiRequest request(url, form, {.target = RequestTarget::None});
    const ApiReply reply = co_await ApiHelper::SendRequest(request);
    // A reply that yields no record becomes a default one, so the caller gets a value either way
    // and cannot tell the two apart by type.
    co_return ApiHelper::ProcessResponse<AssetBundleUrlResponse>(reply.text).value_or(AssetBundleUrlResponse());
}

} // namespace

void Session::LoadBundles()
{
    // Testing one address is enough, because RequestBundlesUrl sets the fields of both bundles
    // together after the second reply.
    if (dedAssetUri.isEmpty())
        StartRoutine(RequestBundlesUrl());
    else
        ReceivedDedAssetUrl();
}

Routine Session::RequestBundlesUrl()
{
    Form form;
    form.Add("platform", int(BundlePlatform::Android));
    if (!IsGuest())
        form.Add("token", token);

    const AssetBundleUrlResponse dad = co_await AskForAddress(DED_ASSET_BUNDLE_URL, form);
    const AssetBundleUrlResponse scenery = co_await AskForAddress(STATIC_ASSET_BUNDLE_URL, form);
    dedAssetUri = dad.url;
    dedAssetUriVersion = dad.version;
    staticAssetUri = scenery.url;
    staticAssetUriVersion = scenery.version;
    ReceivedDedAssetUrl();
}

void Session::ReceivedDedAssetUrl()
{
    if (LoadGamingScene)
        GameHelper::ShowLoading(true);
    assetLoader->InitLoad({this, &Session::FinishedLoadingBundles},
                          {{{dedAssetUri, dedAssetUriVersion}, {staticAssetUri, staticAssetUriVersion}}});
}

void Session::FinishedLoadingBundles(bool fromLoader)
{
    // Once true, the flag stays true here: a later call with false does not clear it.
    bundlesLoaded |= fromLoader;
    DebugEx::Log("FinishedLoadingBundle");
    if (disableCallback)
        return;
    // When the game scene is not wanted yet, a flag on the loader is set in place of opening it.
    if (!LoadGamingScene)
        assetLoader->loadGameAfterBundle = true;
    else if (!assetLoader->Bundles.empty() || assetLoader->useDefaultBundles)
        ApplyBundles();
}

void Session::ApplyBundles()
{
    GameHelper::ShowLoading(false);
    LoadKelintaAnimationLengths();
    GameHelper::SceneLoad("Kelinta", {this, &Session::OnGameSceneLoaded});
}

void Session::ResetAssetCache()
{
    StopAllRoutines();
    // The reset and the reload wait for LogOut to call back, and the session is reset before
    // loading starts again.
    LogOut({this, [this] {
                ResetSession(true);
                assetLoader->ReloadBundleLoading();
            }});
}
