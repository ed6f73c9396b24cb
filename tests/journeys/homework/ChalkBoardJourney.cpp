/*
 * Writes examples on the school's chalk board and watches the hands work them out on the abacus.
 * The pad takes an example, hides while the hands move, and returns to take the result; a wrong
 * result starts the demonstration again. The helpers keep to that order, so Watch belongs straight
 * after a Submit that sets the hands going.
 */
#include "abacus/character/KelintaAnimator.h"
#include "abacus/classroom/RoomController.h"
#include "app/roles/ISchoolRoom.h"
#include "tests/journeys/play/RoomVisit.h"

namespace {

class ChalkBoard : public RoomVisit
{
protected:
    void GoToSchool(const Demo::Person& pupil)
    {
        EnterAs(pupil);
        Session::I()->LoadSchool(Mode::Default);
        ASSERT_TRUE(WaitFor("school_board_start"));
        Run(4);
    }

    void TapBoard()
    {
        AwaitCamera();
        ClickAt(PlaceOf(Find("Slate")));
        ASSERT_TRUE(WaitFor("SchoolPad"));
        AwaitCamera();
    }

    void Write(const QString& text)
    {
        const QMap<QChar, QString> signs{{'+', "Plus"}, {'-', "Minus"}, {'*', "Times"}};
        for (const QChar symbol : text)
            Click("SchoolPad/" + signs.value(symbol, QString("Key") + symbol));
    }
    void Submit(const QString& text)
    {
        Write(text);
        Click("SchoolPad/Submit");
    }

    /// What the hands have put on the abacus by the time that the board asks for the result.
    int Watch()
    {
        // The pad must be hidden at first, or the wait below would end at once with the number
        // from before the demonstration.
        const AR::AbacusAnimator* hands = AR::RoomController::I()->abacusAnimator;
        EXPECT_FALSE(IsShown("SchoolPad"));
        EXPECT_TRUE(WaitFor("SchoolPad", 120));
        return hands->currentNumber;
    }
};

} // namespace

TEST_F(ChalkBoard, TheHandsSolveEachExampleAndShowItAgainAfterAWrongResult)
{
    GoToSchool(Demo::Advanced);
    Screenshot("chalk-start");
    const std::tuple<QString, int, QString> examples[] = {
        {"23+45", 68, "67"}, {"57-19", 38, "4294967334"}, {"36*2", 72, "0"}};
    for (const auto& [example, result, mistake] : examples) {
        TapBoard();
        Screenshot("chalk-empty");
        Submit(example);
        EXPECT_EQ(Watch(), result);
        AwaitCamera();
        Submit(mistake);
        Screenshot("chalk-wrong");
        EXPECT_EQ(Watch(), result);
        AwaitCamera();
        // A leading zero, as in "068", must not make the result wrong.
        Write("0" + QString::number(result));
        Screenshot("chalk-result");
        Click("SchoolPad/Submit");
        ASSERT_TRUE(WaitFor("school_board_start", 3));
        EXPECT_TRUE(KelintaAnimator::I()->PlayingQueue());
    }
    Click("ToGames");
    EXPECT_TRUE(WaitFor("PlusMinusProp"));
}

TEST_F(ChalkBoard, WhatIsNotLearntYetIsRefused)
{
    GoToSchool(Demo::Beginner);
    Session::ChangeLanguage(SystemLanguage::German);
    Screenshot("chalk-German");
    TapBoard();
    Submit("4+1");
    EXPECT_TRUE(WaitForText(Said("wrong_school_example"), 1));
    Run(0.5);
    Screenshot("chalk-refused");
    EXPECT_EQ(TextOf("ExampleField"), "");
    Run(3);

    // The leading plus is ignored, the plus after the star replaces it, and a second operator is
    // not taken, so the last 1 joins the one before: "2+11".
    Write("+2*+1+1");
    EXPECT_EQ(TextOf("ExampleField"), "2+11");
    Resize({1024, 768});
    Screenshot("chalk-1024");
    Click("SchoolPad/Submit");
    Watch();

    // Leaving calls off the demonstration that a wrong result has asked for.
    Submit("1");
    Click("LeaveExample");
    Run(5);
    EXPECT_TRUE(IsShown("school_board_start"));
    EXPECT_FALSE(IsShown("RightHand"));
}
