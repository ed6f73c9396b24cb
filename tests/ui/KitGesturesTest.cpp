/*
 * Plays mouse gestures on the kit's drawers and scrollers, and starts a page's animation, then
 * checks the resting state and the events raised on the way. A test loads its QML first, directly
 * or through SetUp, and runs frames where motion must settle before the state is read. Timing is
 * part of the input: holding still rules out a fling, while moving within one or two frames causes
 * one.
 */
#include "tests/ui/KitFixture.h"
#include "ui/kit/drawer/NavigationDrawerPanel.h"
#include "ui/kit/scrolling/PageBase.h"
#include "ui/kit/scrolling/QuickScrollerVertical.h"

using Components::Position;

class Drawers : public KitFixture
{
protected:
    /// Whether the drawer is open once it has come to rest after the gesture.
    bool OpenAfter(QPoint from, QPoint by, int frames)
    {
        Swipe(from, by, frames);
        Frames::Run(1);
        const auto& drawer = The<NavigationDrawer>();
        // Exactly one of the two must hold at rest, so a drawer stuck midway fails here.
        EXPECT_NE(drawer.IsOpen(), drawer.IsClosed());
        return drawer.IsOpen();
    }

    /// Holds the panel with `out` of its 400 units in view until it is too late for a fling.
    bool OpenAfterLeaving(int out)
    {
        const bool open = The<NavigationDrawer>().IsOpen();
        // An open panel is grabbed near its edge and pushed back, a closed one is pulled out by
        // its grip. With `out` at 224 the open one moves by -176; with 160 the closed one moves by
        // 130.
        const QPoint from(open ? 390 : 5, 300);
        const QPoint by(open ? out - 400 : out - 30, 0); // A press on the grip shows the first 30.
        Mouse(QTest::MousePress, from);
        Frames::Run(0.3);
        Mouse(QTest::MouseMove, from + by);
        Frames::Run(0.6);
        Mouse(QTest::MouseRelease, from + by);
        Frames::Run(1);
        return The<NavigationDrawer>().IsOpen();
    }
};

TEST_F(Drawers, ASlowReleaseIsDecidedByHowMuchIsOutAndTheEventsAlternate)
{
    Show("DrawerView {}");
    auto& drawer = The<NavigationDrawer>();
    std::string events;
    drawer.Open.Subscribe(&drawer, [&] { events += 'O'; });
    drawer.Close.Subscribe(&drawer, [&] { events += 'C'; });

    // From closed, the turning point lies between 160 and 184 units; from open, between 216 and
    // 224. So less than half can be enough to open it, and more than half can still be too little
    // to stay open.
    EXPECT_FALSE(OpenAfterLeaving(160));
    EXPECT_TRUE(OpenAfterLeaving(184));
    EXPECT_TRUE(OpenAfterLeaving(224));
    EXPECT_FALSE(OpenAfterLeaving(216));
    EXPECT_FALSE(OpenAfter({5, 300}, {}, 0));
    // The five gestures end closed, open, open, closed, closed; a result that repeats the one
    // before raises no event.
    EXPECT_EQ(events, "COC");
}

TEST_F(Drawers, AFlingOpensAtAnySlantButClosesOnlyWhenLevel)
{
    Show("DrawerView { rightSide: true }");
    EXPECT_FALSE(OpenAfter({1275, 300}, {-40, 0}, 2));
    EXPECT_TRUE(OpenAfter({1275, 300}, {-60, 200}, 2));
    // A slope of 30 in 60 is too steep to close it, while the last swipe's 10 in 60 is level
    // enough.
    EXPECT_TRUE(OpenAfter({1000, 300}, {60, 30}, 2));

    Pull({1000, 100}, {200, 400}, 4);
    EXPECT_TRUE(The<NavigationDrawer>().IsOpen()) << "An upright drag never moves it";
    Mouse(QTest::MouseRelease, {1200, 500});
    EXPECT_FALSE(OpenAfter({1000, 300}, {60, 10}, 2));
}

TEST_F(Drawers, AnAlwaysOpenOneIgnoresDragsButNotAFling)
{
    Show("DrawerView { alwaysOpen: true }");
    EXPECT_FALSE(scene.Find("Grip").IsActive());
    EXPECT_TRUE(OpenAfterLeaving(50));
    EXPECT_FALSE(OpenAfter({300, 300}, {-100, 0}, 2));
}

TEST_F(Drawers, APanelTakesOneForEachSide)
{
    const auto complaint = [&](const QByteArray& drawers) -> std::string {
        Show("visible: false; NavigationDrawerPanel { m_LeftDrawerActive: false }\n" + drawers);
        try {
            The<NavigationDrawerPanel>().GetDrawerForPosition(NavigationDrawerPosition::Left);
            return {};
        } catch (const std::logic_error& error) {
            return error.what();
        }
    };
    EXPECT_EQ(complaint("DrawerView {} DrawerView {} DrawerView {}"), "There can be no more than 2 drawers!");
    EXPECT_EQ(complaint("DrawerView {} DrawerView {}"), "Only 1 drawer for each position is allowed!");
    // The valid pair comes last because its scene stays loaded for the two checks below.
    EXPECT_EQ(complaint("DrawerView {} DrawerView { rightSide: true }"), "");
    EXPECT_FALSE(scene.Child(0).IsActive());
    EXPECT_TRUE(scene.Child(1).IsActive());
}

class Scrollers : public KitFixture
{
protected:
    void SetUp() override
    {
        Show(R"(PointerArea { id: view; anchors.fill: parent; Item { id: rows; objectName: "Rows"; height: 20000 }
                QuickScrollerVertical { m_Viewport: view; m_ScrollContainer: rows } })");
    }

    QuickScrollerVertical& Scroller() { return The<QuickScrollerVertical>(); }
    double Y() { return The<QQuickItem>("Rows").y(); }
};

TEST_F(Scrollers, AQuickSwipeIsCappedAndAPressStopsIt)
{
    Swipe({100, 700}, {0, -600}, 1);
    // The drag covers 600 and the glide after release adds 446 * 0.93 = 414.78, which puts the
    // content near -1014.8.
    EXPECT_NEAR(Y(), -600 - 446 * (1 - 2.1 / 30), 0.1);
    Mouse(QTest::MousePress, {100, 100});
    EXPECT_FALSE(Scroller().IsMoving());
}

TEST_F(Scrollers, APullBeyondTheTopIsResistedAndLetsGoByItself)
{
    std::vector<float> overflows;
    Scroller().OnOverflow.Subscribe(scene.Get(), [&](auto*, float overflow, Position side) {
        EXPECT_EQ(side, Position::Top);
        overflows.push_back(overflow);
    });
    Pull({100, 100}, {0, 200}, 2);
    // One event for each step: the first 100 units count in full, the next 100 add only about 48.
    EXPECT_THAT(overflows, testing::ElementsAre(-100, testing::FloatNear(-148.1f, 0.1f)));
    Frames::Run(0.6);
    EXPECT_TRUE(Scroller().IsDragging());
    // Somewhere between 0.6 and 0.9 seconds of holding still, the content starts to spring back
    // with the button still down.
    Frames::Run(0.3);
    EXPECT_TRUE(Scroller().IsDoingElasticMovement());
    Mouse(QTest::MouseRelease, {100, 300});

    Click({100, 100});
    Frames::Run(2);
    EXPECT_EQ(Y(), 0) << "A tap does not strand the content";
}

TEST_F(Scrollers, ScrollingToTheTopSpringsThereFromAnywhere)
{
    // The content is 20000 high in a 720 high view: it ends at 19280.
    for (const double offset : {5000.0, 19280.0 + 300, -200.0}) {
        The<QQuickItem>("Rows").setY(-offset);
        Scroller().ScrollToTop();
        EXPECT_TRUE(Scroller().IsDoingElasticMovement()) << offset;
        Frames::Run(3);
        EXPECT_EQ(Y(), 0) << "from " << offset;
        EXPECT_FALSE(Scroller().IsDoingElasticMovement()) << offset;
    }
}

TEST_F(Scrollers, AnEndThatIsNotElasticHolds)
{
    Scroller().m_UserTopElastic = false;
    Scroller().OnOverflow.Subscribe([] { ADD_FAILURE(); });
    Pull({100, 100}, {0, 200}, 2);
    EXPECT_EQ(Y(), 0);
}

using KitPages = KitFixture;

TEST_F(KitPages, AppearOnceUntilTheScreenEndsTheAnimation)
{
    Show("visible: false; scale: 0.95; PageBase {}");
    auto& page = The<PageBase>();
    std::string done;
    page.AnimateAppear({&page, [&] { done += "first"; }});
    page.AnimateAppear({&page, [&] { done += "second"; }});
    Frames::Run(1);
    EXPECT_TRUE(page.Enabled());
    EXPECT_EQ(scene.Item()->scale(), 1);
    // Reaching full scale does not run the callback; OnAnimationComplete does, and just once. The
    // second callback is dropped because the first is still pending.
    EXPECT_EQ(done, "");
    page.OnAnimationComplete();
    page.OnAnimationComplete();
    EXPECT_EQ(done, "first");
}
