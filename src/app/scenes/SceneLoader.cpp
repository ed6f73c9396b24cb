#include "app/scenes/SceneLoader.h"

#include "app/bundles/AssetLoader.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"

namespace {

constexpr float WarningTime = 5;

} // namespace

void SceneLoader::OnStart()
{
    Session& session = *Session::I();
    AssetLoader& loader = *session.assetLoader;
    if (loader.waitLoading && loader.bundleLoaded) {
        loader.waitLoading = loader.useDefaultBundles = false;
        session.LoadKelintaAnimationLengths();
    }

    if (loader.Bundles.empty() && !loader.useDefaultBundles) {
        session.ResetAssetCache();
        Session::ShowMessage("no_bundle_warning", WarningTime);
        return;
    }
    loader.InstantiateAssetBundles(
        Object(), &GameHelper::ResetTextLanguage,
        {{dedPlace.Position(), dedPlace.Rotation()}, {schoolSignPlace.Position(), schoolSignPlace.Rotation()}});
}
