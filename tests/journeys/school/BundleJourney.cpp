#include "app/bundles/AssetLoader.h"
#include "app/bundles/BundleCache.h"
#include "app/scenes/FirebaseHelper.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/FillBar.h"
#include "engine/world/ModelAsset.h"
#include "tests/support/GameJourney.h"
#include "tests/support/StudentJourney.h"

#include <QDirIterator>

using namespace std::chrono_literals;

class Bundles : public StudentJourney
{
protected:
    // The second after the launch is for the downloads, which finish in it unless a fault slows
    // them. Faults must therefore be set before this call.
    void LaunchAndDownload()
    {
        Launch();
        Run(1);
    }

    // Counts this run's requests only: what InEarlierRun downloaded is left out, so 0 means that
    // the cache was enough. The name goes without its extension.
    size_t Downloads(const QString& name) { return School().Requests("bundles/" + name).size(); }

    static QStringList CachedFiles()
    {
        QStringList files;
        for (QDirIterator found(BundleCache::Folder(), QDir::Files, QDirIterator::Subdirectories); found.hasNext();)
            files.append(found.next());
        return files;
    }

    // Expects the same objects and some clip lengths whichever set is in use, as the built-in room
    // must be complete too. It enters as a guest each time, so between two calls the user has to
    // be brought out of the room, by SignOut or by resetting the cache.
    void ExpectRoom(bool builtIn)
    {
        EnterAsGuest();
        EXPECT_EQ(Session::I()->assetLoader->useDefaultBundles, builtIn);
        for (const char* object : {"DedKelinta", "StaticEnvironment", "Trees", "Lights"})
            EXPECT_TRUE(Find(object)) << object;
        EXPECT_FALSE(Session::I()->AnimationLengths.empty());
    }
};

TEST_F(Bundles, TheBarFollowsTheDownload)
{
    // The bundles come one after the other, about two seconds each. At 0.7 seconds there is no bar
    // yet; at 0.7 + 2.3 = 3 one of the two is in and the bar stands at 0.5; at 5 both are in and
    // it is full.
    School().Faults().Slow("bundles/Dad", 2s);
    School().Faults().Slow("bundles/Static", 2s);
    Launch();
    GameHelper::ShowLoading(true);
    Run(0.7);
    EXPECT_FALSE(IsShown("LoadingPanel/Progress"));
    Screenshot("loading");

    const auto* bar = Find<FillBar>("LoadingPanel/Progress");
    Run(2.3);
    EXPECT_TRUE(IsShown("LoadingPanel/Progress"));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
    Screenshot("loading-bar");
    Run(2);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);

    GameHelper::ShowLoading(false);
    ExpectRoom(false);
}

TEST_F(Bundles, ARemoteSceneShowsItsBarFromTheStartOfItsDownload)
{
    // The room's own bundles are fetched before the fault is set, so that only the request below
    // is slowed.
    LaunchAndDownload();
    School().Faults().Slow("bundles/Dad", 2s);
    Lifetime lifetime;
    // Turns true only for a real bundle, so a failed download shows up as a timeout in the wait
    // below.
    bool arrived = false;
    FirebaseHelper::I()->GetAssetBundle(School().Url("bundles/Dad.glb"), "9",
                                        {lifetime, [&](const auto& bundle) { arrived = bundle != nullptr; }});
    Run(1);
    const auto* bar = Find<FillBar>("LoadingPanel/Progress");
    EXPECT_TRUE(IsShown("LoadingPanel/Progress")) << "the bar, not the spinner, while nothing has arrived yet";
    EXPECT_FLOAT_EQ(bar->FillAmount(), 0);
    ASSERT_TRUE(RunUntil([&] { return arrived; }, 5));
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1);
    GameHelper::ShowLoading(false);
}

TEST_F(Bundles, AnAddressThatIsNoneGivesTheBuiltInRoom)
{
    // The bracket around the IPv6 host is never closed, so this cannot be read as an address at
    // all, and no download can start from it.
    School().Faults().Canned("getDedAsset", Standin::Reply::Envelope({{"url", "http://[::1"}, {"version", 4}}));
    LaunchAndDownload();
    ExpectRoom(true);
}

TEST_F(Bundles, OnlyANewVersionIsDownloadedAgainAndReplacesTheOld)
{
    InEarlierRun([this] { LaunchAndDownload(); });
    School().Faults().Canned("getStaticAsset", Standin::Reply::Envelope({
                                                   {"url", School().Url("bundles/Static.glb").toStdString()},
                                                   {"version", 7},
                                               }));
    LaunchAndDownload();

    EXPECT_EQ(Downloads("Dad"), 0u);
    EXPECT_EQ(Downloads("Static"), 1u);
    // A new version takes the place of the old file; if the old one were kept beside it, there
    // would be three.
    EXPECT_EQ(CachedFiles().size(), 2);
    ExpectRoom(false);
}

TEST_F(Bundles, ACacheThatIsDamagedOrResetIsFilledAgain)
{
    // The files stay in place but are cut short, so that finding a file in the cache is not
    // enough: its content has to be found broken.
    InEarlierRun([this] {
        LaunchAndDownload();
        for (const QString& file : CachedFiles())
            QFile::resize(file, 1000);
    });
    LaunchAndDownload();
    EXPECT_EQ(Downloads("Dad"), 1u);
    ExpectRoom(false);

    Session::I()->ResetAssetCache();
    ASSERT_TRUE(WaitFor("UserTypePanel"));
    Run(1);
    // The count goes on within the run: one download for the damaged file and one more after the
    // reset.
    EXPECT_EQ(Downloads("Dad"), 2u);
    ExpectRoom(false);
}

TEST_F(Bundles, ALateDownloadServesTheNextVisit)
{
    School().Faults().Slow("bundles/Static", 20s);
    ExpectRoom(true);
    // The download ends while the user is in the room, and must not throw them out of it. Only
    // signing out and entering again brings in the new set.
    Run(20);
    EXPECT_TRUE(IsInRoom());
    SignOut();
    ExpectRoom(false);
}

class LateBundle : public GameJourney
{};

TEST_F(LateBundle, GrandpasClipsAreReadAgainWhenTheRoomTakesHimUp)
{
    School().Faults().Slow("bundles/Dad", 20s);
    EnterAsGuest();
    Session& session = *Session::I();
    ASSERT_TRUE(session.assetLoader->useDefaultBundles);
    EXPECT_TRUE(session.useDefaultAnimations);
    Run(20);
    // The bundle is in by now, but the room was built without it. Going into the map game and back
    // builds the room again, and that is when both flags must change.
    ASSERT_TRUE(session.assetLoader->bundleLoaded);

    OpenGame(GameType::Map);
    ASSERT_TRUE(WaitFor("MapPanel"));
    Click("MapPanel/Quit");
    ASSERT_TRUE(RunUntil(IsInRoom));
    Run(1);
    ASSERT_FALSE(session.assetLoader->useDefaultBundles) << "the room now stands on the downloaded bundles";
    EXPECT_FALSE(session.useDefaultAnimations);
    // The session's table has no entry for "Idle", so it is taken out of this local copy before
    // the two are compared.
    std::map<QString, float> downloaded = session.assetLoader->ModelOf(AssetLoader::DadBundle)->ClipLengths();
    downloaded.erase("Idle");
    EXPECT_EQ(session.AnimationLengths, downloaded);
}

namespace {

// The reply is a function because the table is filled before any test runs, while one of the
// replies reads a file and reports its own failures, which needs a running test.
struct BadBundle
{
    const char* name;
    const char* path;
    Standin::Reply (*reply)();
};

// A sound model file with the wrong content: it loads, and can be refused only because Grandpa is
// not in it.
Standin::Reply SceneryInPlaceOfGrandpa()
{
    QFile scenery(Platform::ContentPath("models/Static.glb"));
    EXPECT_TRUE(scenery.open(QIODevice::ReadOnly));
    return Standin::Reply::Text(scenery.readAll());
}

// Each row fails at a later stage than the one before: no address, no file at the address, a file
// that is no model, and a model without Grandpa.
const BadBundle BadBundles[] = {
    {"NoAddress", "getStaticAsset", [] { return Standin::Reply::Envelope(Json::object()); }},
    {"NotFound", "bundles/Dad", [] { return Standin::Reply::Error(404, "Not found"); }},
    {"Garbage", "bundles/Static", [] { return Standin::Reply::Text("glTF, but not really"); }},
    {"NoGrandpa", "bundles/Dad", SceneryInPlaceOfGrandpa},
};

} // namespace

class BuiltInWorld : public Bundles, public testing::WithParamInterface<BadBundle>
{};

TEST_P(BuiltInWorld, StandsInForABadBundle)
{
    School().Faults().Canned(GetParam().path, GetParam().reply());
    LaunchAndDownload();
    ExpectRoom(true);
    // Two files would mean that the bad bundle had been cached along with the good one, and would
    // be met again in the next run.
    EXPECT_LT(CachedFiles().size(), 2);
}

INSTANTIATE_TEST_SUITE_P(, BuiltInWorld, testing::ValuesIn(BadBundles), [](const auto& row) { return row.param.name; });
