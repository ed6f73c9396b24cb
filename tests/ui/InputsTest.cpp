/*
 * Checks the input helpers: filtering and clamping text in a field, masking a number, validating a
 * form, and reading dropdowns and toggles. Most tests show a small scene, act on its widgets and
 * read the state back; the mask is tested as a plain function.
 */
#include "tests/ui/KitFixture.h"
#include "ui/inputs/DropdownEx.h"
#include "ui/inputs/InputNumberFormatter.h"
#include "ui/inputs/InputValidator.h"
#include "ui/inputs/IntValidator.h"
#include "ui/inputs/ToggleGroups.h"

using Inputs = KitFixture;
using Texts = std::vector<std::pair<const char*, const char*>>;

TEST_F(Inputs, TheFilterDropsMinusSignsAndLeadingZeros)
{
    Show("Field { InputFilter {} }");
    // "000" keeps one zero instead of becoming empty. In "-0-50" the zero leads only once the
    // minus sign is gone, which leaves "50".
    for (const auto& [typed, kept] : Texts{{"-12", "12"},
                                           {"007", "7"},
                                           {"000", "0"},
                                           {"", ""},
                                           {"0", "0"},
                                           {" 5", " 5"},
                                           {"  12", "12"},
                                           {"-0-50", "50"}}) {
        The<Field>().SetText(typed);
        EXPECT_EQ(The<Field>().Text().toStdString(), kept) << typed;
    }
}

TEST_F(Inputs, TheValidatorClampsWhenEditingEnds)
{
    Show("Field { IntValidator { minValue: 1; maxValue: 10 } }");
    // Setting the text changes nothing yet; EndEdit does the clamping. Text that is no int becomes
    // the minimum, and that includes 99999999999, which is too large for one and so ends at 1, not
    // 10.
    for (const auto& [typed, kept] :
         Texts{{"15", "10"}, {"0", "1"}, {"abc", "1"}, {"", "1"}, {"7", "7"}, {"+7", "7"}, {"99999999999", "1"}}) {
        The<Field>().SetText(typed);
        EXPECT_EQ(The<Field>().Text().toStdString(), typed);
        The<Field>().EndEdit();
        EXPECT_EQ(The<Field>().Text().toStdString(), kept) << typed;
    }
}

TEST(InputMask, PlacesDigitsAndNoTrailingSeparator)
{
    // Only digits are taken from the text, and those beyond the tenth are dropped. A separator is
    // written only when another digit follows, so "123" gives "(123" and "1234" gives "(123) 4".
    for (const auto& [typed, shown] : Texts{{"1234567890", "(123) 456-78-90"},
                                            {"123456789012", "(123) 456-78-90"},
                                            {"123", "(123"},
                                            {"1234", "(123) 4"},
                                            {"(123) ", "(123"},
                                            {"+1 (234) 567", "(123) 456-7"},
                                            {"(x", ""}})
        EXPECT_EQ(InputNumberFormatter::Format(typed, "(###) ###-##-##").toStdString(), shown) << typed;
    // A digit in the mask is a place as well: the 1 replaces the 7, leaving 2 and 3 for the marks.
    EXPECT_EQ(InputNumberFormatter::Format("123", "+7 ###").toStdString(), "+1 23");
}

TEST_F(Inputs, AFormShowsAllItsWarningsAtOnce)
{
    Show(R"(
        InputValidator { inputCheckers: [a, b] }
        Field { id: name; text: ""; InputChecker { id: a; richInputField: name; warningImage: markA }
                RequiredMark { id: markA; objectName: "A" } }
        Dropdown { id: age; options: ["Choose", "7"]; InputChecker { id: b; richDropdown: age; inputField: name; warningImage: markB }
                   RequiredMark { id: markB; objectName: "B" } })");
    const auto warnings = [&] { return std::pair(scene.Find("A").IsActive(), scene.Find("B").IsActive()); };
    auto& form = The<InputValidator>();

    // Both checkers run even though the first one fails. The dropdown fails on its first option,
    // "Choose".
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(warnings(), std::pair(true, true));
    The<Field>().SetText("Owls");
    // Checker b names the text field too, but the dropdown decides, so "Owls" clears only mark A.
    EXPECT_FALSE(form.Validate());
    EXPECT_EQ(warnings(), std::pair(false, true));
    form.Reset();
    EXPECT_EQ(warnings(), std::pair(false, false));
    The<Dropdown>().SetValue(1);
    EXPECT_TRUE(form.Validate());
    EXPECT_FALSE(InputChecker().Validate());
}

TEST_F(Inputs, ADropdownTellsBeforeItsListComesAndGoesAndIsReadAsANumber)
{
    Show(R"(Dropdown { objectName: "Box"; options: ["1.5", "45"]; DropdownEx {} })");
    std::vector<bool> listExisted;
    // Looks for the list at the moment of each call: absent before it is created, still there
    // before it is destroyed.
    const Action note(scene.Get(), [&] { listExisted.push_back(bool(SceneObject::Root().Find("DropdownList"))); });
    The<DropdownEx>().OnCreateDropDownListCallback = The<DropdownEx>().OnDestroyDropDownListCallback = note;
    ClickOn("Box");
    Click({900, 600});
    EXPECT_THAT(listExisted, testing::ElementsAre(false, true));

    auto& box = The<Dropdown>();
    EXPECT_EQ(UIEx::SelectedFloat(&box), 1.5f);
    EXPECT_THROW(UIEx::SelectedInt(&box), std::invalid_argument);
    box.SetValue(1);
    EXPECT_EQ(UIEx::SelectedInt(&box), 45);
    box.SetOptions({});
    EXPECT_THROW(UIEx::SelectedString(&box), std::out_of_range);
}

TEST_F(Inputs, TogglesAreChosenByNumberAndTheFirstShownFieldGetsTheFocus)
{
    Show(R"(Toggle { text: "2"; checked: true } Toggle { text: "3"; visible: false }
            Item { objectName: "Form"; visible: false; Field { visible: false } Field { objectName: "Shown" } })");
    namespace UiEx = AR::Utils::UiEx;
    UiEx::SetActiveInt(scene, 3);
    EXPECT_EQ(UiEx::GetActiveInt(scene), 3);
    // No toggle reads 4, so the one for 3 is switched off and none is active.
    UiEx::SetActiveInt(scene, 4);
    EXPECT_EQ(UiEx::GetActiveInt(scene), std::nullopt);

    // The form's first field is hidden on its own account, so the second one gets the focus.
    UIEx::ActivateFirstInput(scene.Find("Form"));
    EXPECT_TRUE(The<Field>("Shown").editor->hasFocus());
}
