/*
 * Checks the shared parts of the kit: number texts and parsing, click handling, buttons, switches,
 * progress bars and the controller of the action bar. The text tests call plain functions; the
 * others mostly show a small scene, drive it with the mouse or through the component, and step
 * frames where an animation has to advance. Subscriptions record what is reported, so that order
 * and repeats can be compared.
 */
#include "tests/ui/KitFixture.h"
#include "ui/kit/bar/UiController.h"
#include "ui/kit/clickable/AnimatableButton.h"
#include "ui/kit/clickable/KitToggle.h"
#include "ui/kit/core/ComponentUtils.h"
#include "ui/kit/core/Extensions.h"
#include "ui/kit/progress/ProgressBar.h"

using namespace Components::Extensions;
using KitControls = KitFixture;

TEST(KitTexts, LongNumbersAreCutNotRounded)
{
    // The cases below ten become whole numbers, with halves going to the even one: 2.5 gives 2 and
    // 3.5 gives 4. Larger ones are cut to three digits, so 999.99 gives 999 and 1999 gives 1.99K.
    // Beyond the billions the suffixes are joined: 1e12 is a thousand billions, "1KB".
    for (const auto& [number, text] : std::vector<std::pair<double, const char*>>{{0, "0"},
                                                                                  {-0.4, "0"},
                                                                                  {2.5, "2"},
                                                                                  {3.5, "4"},
                                                                                  {9.6, "10"},
                                                                                  {12.345, "12.3"},
                                                                                  {100, "100"},
                                                                                  {100.5, "100"},
                                                                                  {999.99, "999"},
                                                                                  {1000, "1K"},
                                                                                  {1500, "1.5K"},
                                                                                  {1999, "1.99K"},
                                                                                  {10001, "10K"},
                                                                                  {999999, "999K"},
                                                                                  {1234567, "1.23M"},
                                                                                  {2.5e9, "2.5B"},
                                                                                  {1e12, "1KB"},
                                                                                  {1e18, "1BB"}})
        EXPECT_EQ(ToShorterView(number).toStdString(), text) << number;
    for (const double endless : {qInf(), -qInf(), qQNaN(), 1e300})
        EXPECT_FALSE(ToShorterView(endless).isEmpty());
}

TEST(KitTexts, AreSplitAndReadInAmericanNotation)
{
    // Parts are trimmed and empty ones left out. A separator may be longer than one character, so
    // the single colon in "b:c" stays.
    EXPECT_EQ(SplitToArray(" a, ,b ,", ','), (QStringList{"a", "b"}));
    EXPECT_EQ(SplitToArray("a::b:c::", "::"), (QStringList{"a", "b:c"}));
    // A comma only groups digits, wherever it stands before the decimal point, so "1,5" is 15;
    // after the point it is refused. ToInt32 takes no comma in "1,000" either.
    for (const auto& [text, number] : std::vector<std::pair<const char*, float>>{
             {"  ", 0}, {"1.5", 1.5f}, {"1,5", 15}, {" -1,000.5 ", -1000.5f}, {"2e3", 2000}})
        EXPECT_EQ(ToFloat(text), number) << text;
    EXPECT_THROW(ToFloat("1.0,5"), std::invalid_argument);
    EXPECT_THROW(ToInt32("1,000"), std::invalid_argument);
    // Beyond 2147483647, the largest 32-bit value, it throws instead of wrapping round.
    EXPECT_THROW(ToInt32("3000000000"), std::invalid_argument);
    EXPECT_EQ(ToInt64("3000000000"), 3000000000);
}

TEST_F(KitControls, AClickReachesEveryAncestorWithRepeatsAndChildrenAreCollectedFirst)
{
    Show(R"(Item { objectName: "A"; InteractiveObject {}
        Item { objectName: "B"; InteractiveObject {}
            PointerArea { objectName: "C"; width: 50; height: 50; InteractiveObject {} } }
        Item { objectName: "D"; InteractiveObject {} } })");
    std::vector<InteractiveObject*> objects;
    ComponentUtils::CollectInstancesInChildren(scene, objects);
    std::string order, heard;
    for (InteractiveObject* object : objects) {
        const std::string name = object->Object().Name().toStdString();
        order += name;
        object->Click.Subscribe(object, [&heard, name] { heard += name; });
    }
    ClickOn("C");
    EXPECT_EQ(order, "CBDA");
    // The click at C is heard by C, by B and then twice by A; D lies on another branch and hears
    // nothing.
    EXPECT_EQ(heard, "CBAA");
    EXPECT_THROW(ComponentUtils::InstantiateTemplate("Missing"), std::invalid_argument);
}

TEST_F(KitControls, ADoubleClickComesOnceInASeries)
{
    struct Counter : InteractiveObject
    {
        void OnPointerDoubleClick(const PointerEvent&) override { ++count; }
        int count = 0;
    } counter;
    // The second click follows 0.3 after the first and makes a double click; the third belongs to
    // the same series and adds none. The pause of 0.5 starts a new series, so the count reaches 2
    // only with the last click.
    for (const auto& [pause, count] : {std::pair{0.1, 0}, {0.3, 1}, {0.3, 1}, {0.5, 1}, {0.3, 2}}) {
        Frames::Run(pause);
        counter.OnPointerClick({});
        EXPECT_EQ(counter.count, count);
    }
}

TEST_F(KitControls, AButtonFadesWhilePressedAndADisabledOneOnlyClicks)
{
    Show(R"(KitButton { text: "Go" })");
    auto& button = The<AnimatableButton>();
    int presses = 0, clicks = 0;
    button.PointerDown.Subscribe(&button, [&] { ++presses; });
    button.Click.Subscribe(&button, [&] { ++clicks; });

    Mouse(QTest::MousePress, {20, 20});
    Frames::Step(2);
    EXPECT_EQ(The<Label>().Color().rgb(), button.m_StartColor.rgb());
    // Released far outside the button, so the colour goes back but no click counts.
    Mouse(QTest::MouseRelease, {500, 20});
    Frames::Step(2);
    EXPECT_EQ(The<Label>().Color().rgb(), button.m_EndColor.rgb());
    EXPECT_EQ(clicks, 0);

    // `presses` keeps its 1 from before, while `clicks` rises from 0 to 1.
    button.m_IsDisabled = true;
    Click({20, 20});
    EXPECT_EQ(std::pair(presses, clicks), std::pair(1, 1));
}

TEST_F(KitControls, AToggleReportsAtOnceAndItsKnobFollows)
{
    Show("KitSwitch {}");
    auto& toggle = The<Components::Clickable::Toggle>();
    std::vector<bool> reports;
    toggle.ValueChange.Subscribe(&toggle, [&](bool on) { reports.push_back(on); });

    toggle.SetIsOn(false);
    Click({20, 20});
    // Still on its way: the knob comes to rest near 38.
    EXPECT_LT(toggle.m_Knob->x(), 30);
    Frames::Run(1);
    EXPECT_NEAR(toggle.m_Knob->x(), 38, 0.4);
    toggle.SetIsDisabled(true);
    Click({20, 20});
    EXPECT_THAT(reports, testing::ElementsAre(true));
}

TEST_F(KitControls, AKnobSetWithoutAnimationStaysWhereItWasPut)
{
    Show("KitSwitch {}");
    auto& toggle = The<Components::Clickable::Toggle>();
    toggle.SetIsOn(false);
    Frames::Run(1);
    toggle.m_AnimateToggling = false;
    toggle.SetIsOn(true);
    const qreal on = toggle.m_Knob->x();
    toggle.m_AnimateToggling = true;
    // An animation left over from before would move the knob during these frames.
    Frames::Step(3);
    EXPECT_EQ(toggle.m_Knob->x(), on);
}

TEST_F(KitControls, AnEmptyGradualBarIsDrawnAtOnceAndAZeroMaximumFillsNothing)
{
    // Both rings start half full and unlabelled, so only a drawn bar shows "0%" and an empty ring.
    Show(R"(FillRing { id: gradual; objectName: "Gradual"; fillAmount: 0.5
            Label { id: gradualNumber; objectName: "GradualNumber" }
            ProgressBar { m_ProgressImage: gradual; m_ProgressText: gradualNumber; m_AnimateValueChange: true } }
        FillRing { id: zero; objectName: "Zero"; fillAmount: 0.5; Label { id: zeroNumber; objectName: "ZeroNumber" }
            ProgressBar { m_ProgressImage: zero; m_ProgressText: zeroNumber; m_MaxValue: 0 } })");
    // For "Zero", a maximum of zero has to give an empty ring, not the result of dividing by it.
    for (const QString ring : {"Gradual", "Zero"}) {
        EXPECT_EQ(TextOf(ring + "Number"), "0%") << ring.toStdString();
        EXPECT_EQ(The<QQuickItem>(ring).property("fillAmount"), 0.0f) << ring.toStdString();
    }
    // Drawing the first value at once must leave the setting as it was.
    EXPECT_TRUE(The<ProgressBar>("Gradual").m_AnimateValueChange);
}

TEST_F(KitControls, AProgressBarClampsFormatsAndReportsEveryFrame)
{
    Show(R"(FillRing { id: ring; objectName: "Ring"; Label { id: number; objectName: "Number" }
        ProgressBar { m_ProgressImage: ring; m_ProgressText: number; m_MinValue: 20; m_MaxValue: 2000 } })");
    auto& bar = The<ProgressBar>();
    const auto textAt = [&](float value) {
        bar.SetValue(value);
        return TextOf("Number");
    };
    EXPECT_EQ(textAt(3000), "2000%");
    EXPECT_EQ(textAt(0), "20%");
    // The fill is the share of the maximum, 20 / 2000, not of the range from the minimum, which
    // would give 0.
    EXPECT_EQ(The<QQuickItem>("Ring").property("fillAmount"), 0.01f);
    // German writes a decimal comma, so this shows that the bar's own setting decides and not the
    // locale.
    QLocale::setDefault(QLocale::German);
    bar.m_DecimalPoints = 1;
    EXPECT_EQ(textAt(42.5f), "42.5%");
    bar.m_UseCommaAsTextSeparator = true;
    EXPECT_EQ(textAt(42.5f), "42,5%");
    bar.m_ShortenLongValues = true;
    bar.SetUseSuffix(false);
    // 999.6 has to be rounded to 1000 before it is shortened; cutting it, as ToShorterView does
    // with 999.99, would give 999.
    EXPECT_EQ(textAt(999.6f), "1K");

    int updates = 0;
    bar.ProgressUpdate.Subscribe(&bar, [&] { ++updates; });
    // One update comes with each frame, though the value stays the same.
    Frames::Step(3);
    EXPECT_EQ(updates, 3);

    bar.m_AnimateValueChange = true;
    EXPECT_EQ(textAt(1500), "1K");
    Frames::Run(1);
    EXPECT_EQ(TextOf("Number"), "1.5K");
}

TEST_F(KitControls, ASecondControllerGoesAndAFixedBarStays)
{
    Show(R"(Item { objectName: "First"; UiController {} ActionBarView { canDisappear: false } }
            Item { objectName: "Second"; UiController {} })");
    // The item that holds the second controller goes with it; the first one stays the instance.
    EXPECT_FALSE(scene.Find("Second"));
    ASSERT_EQ(UiController::Instance(), &The<UiController>("First"));
    // The bar has canDisappear off, so the request must leave it at 0 even after time for a move.
    UiController::Instance()->HideActionBar();
    Frames::Run(0.5);
    EXPECT_EQ(The<QQuickItem>("ActionBar").y(), 0);
}
