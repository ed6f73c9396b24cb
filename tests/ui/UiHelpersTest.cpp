/*
 * Exercises the chart, link, translation, scrolling and layout helpers on small QML scenes. Each
 * test loads a scene, calls the helper or moves the mouse, and reads the result from the items,
 * running a frame only where the change needs one.
 */
#include "engine/platform/Platform.h"
#include "foundation/language/Lang.h"
#include "tests/ui/KitFixture.h"
#include "ui/charts/UIPieChart.h"
#include "ui/layout/RectTransformEx.h"
#include "ui/layout/ScrollEx.h"
#include "ui/layout/ScrollViewEx.h"

using UiHelpers = KitFixture;

TEST_F(UiHelpers, EachSliceStartsWhereTheLastEnded)
{
    Show("PieChart {}");
    auto& chart = The<UIPieChart>();
    chart.AddPart(0.25f, Qt::red);
    chart.AddPart(0.5f, Qt::blue);
    // The first share of 0.25 takes up 90 of 360 degrees, so the second slice is turned by that
    // much, while its "to" holds just its own share.
    EXPECT_EQ(The<QQuickItem>("#0000ff").rotation(), 90);
    EXPECT_EQ(The<QQuickItem>("#0000ff").property("to"), 0.5f);
    EXPECT_EQ(The<QQuickItem>("#0000ff").size(), The<QQuickItem>("Slices").size());

    chart.ResetChart();
    chart.AddPart(1, Qt::green);
    // The old slices are counted out only after a frame has passed.
    Frames::Step();
    EXPECT_EQ(scene.Find("Slices").ChildCount(), 1);
    EXPECT_EQ(The<QQuickItem>("#00ff00").rotation(), 0);
}

TEST_F(UiHelpers, OnlyTheHoveredLinkIsDarkAndAClickOpensIt)
{
    Show(R"(LinkLabel { width: 300; height: 90
        richText: '<link="https://a.test/">First link</link>\nplain words\n<link="https://b.test/?x=1">Second link</link>' })");
    QStringList opened;
    Platform::Override().openUrl = [&](const QUrl& url) { opened.append(url.toString()); };
    const QString dark = "<color=#b5542fff>";

    Mouse(QTest::MouseMove, {150, 18});
    EXPECT_TRUE(The<Label>().Text().contains(dark + "First"));
    Mouse(QTest::MouseMove, {150, 72});
    EXPECT_TRUE(The<Label>().Text().contains(dark + "Second"));
    // Moving on to the second link must also take the dark colour off the first.
    EXPECT_EQ(The<Label>().Text().count(dark), 1);

    Click({150, 72});
    Click({150, 45});
    EXPECT_EQ(opened, QStringList{"https://b.test/?x=1"});
    EXPECT_EQ(TextOf({}), "First link\nplain words\nSecond link");
    // The hook holds a reference to `opened`, so it has to go before the list does.
    Platform::Override().openUrl = {};
}

TEST_F(UiHelpers, ALocalizedTextIsTranslatedOnlyWhenEnabled)
{
    Show(R"(Label { TextLocalization { key: "MiniGameName1" } })");
    Lang::Current().SetLanguage(Lang::DefaultPath, "Russian");
    EXPECT_EQ(TextOf({}), "Plus");
    // Changing the language leaves a label that is already enabled as it was; switching it off and
    // on fetches the new text.
    scene.SetActive(false);
    scene.SetActive(true);
    EXPECT_EQ(TextOf({}), "Плюс");
}

TEST_F(UiHelpers, AListIsPushedDownOnlyWhileAboveItsEnd)
{
    Show(R"(Flickable { objectName: "Long"; width: 100; height: 100; contentHeight: 900 }
            Flickable { objectName: "AtEnd"; width: 100; height: 100; contentHeight: 900; contentY: 800 })");
    // The end is at 900 - 100 = 800: the first list starts at 0 and gets a flick, the second is
    // already there.
    for (const char* name : {"Long", "AtEnd"})
        ScrollEx::ScrollToBottom(scene.Find(name));
    EXPECT_TRUE(scene.Find("Long").Get()->property("flicking").toBool());
    EXPECT_FALSE(scene.Find("AtEnd").Get()->property("flicking").toBool());
}

TEST_F(UiHelpers, AViewGrowsUpToItsLimitAndItsSidesMoveOneByOne)
{
    Show(R"(Item { objectName: "View"; width: 200; height: 100
                   ScrollViewEx { content: rows; childLimit: 1; panelContentSizeFitter: fitter }
                   ContainerVerticalResizer { id: fitter }
                   Item { id: rows; objectName: "Rows"; anchors.fill: parent } })");
    The<ScrollViewEx>().TryExpandScrollView();
    SceneObject::Create("Row", scene.Find("Rows"));
    The<ScrollViewEx>().TryExpandScrollView();

    // The single row reaches the childLimit of 1, and from then on the fitter is off.
    EXPECT_FALSE(The<ScrollViewEx>().panelContentSizeFitter->IsEnabled());

    auto& rows = The<QQuickItem>("Rows");
    RectTransformEx::SetLeft(&rows, 10);
    RectTransformEx::SetRight(&rows, 20);
    RectTransformEx::SetTop(&rows, 1);
    RectTransformEx::SetBottom(&rows, 4);
    // The width is 200 - 10 - 20 = 170. A height of 150 exceeds the view's initial 100, so it
    // shows the growth too.
    EXPECT_EQ(QRectF(rows.position(), rows.size()), QRectF(10, 1, 170, 150));
}
