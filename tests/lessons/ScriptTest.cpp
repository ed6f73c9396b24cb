/*
 * Checks how a lesson script becomes steps and how a control step is judged. Text rows go through
 * LessonCreator into lesson states, which are then paired with audio clips by name, while
 * StatRequest compares the pupil's figures with a limit and a list of keys. The small helpers
 * below let a test give only the rows, the error text or the clip name it is about.
 */
#include "lessons/progress/StatRequest.h"
#include "lessons/script/LessonCreator.h"
#include "lessons/script/LessonError.h"
#include "tests/support/Player.h"

using testing::ElementsAre;

namespace {

// The parser skips the first line, so a header is put in front and the tests can start with their
// own rows.
LessonStates Parse(const QString& rows)
{
    return LessonCreator::CreateStates("header\r\n" + rows);
}

// Returns the message of a LessonError, or an empty string when nothing was thrown. Other
// exceptions pass through and fail the test.
QString ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const LessonError& error) {
        return error.what();
    }
    return {};
}

AudioClipPtr Clip(const QString& name)
{
    return std::make_shared<AudioClip>(AudioClip{.name = name});
}

} // namespace

TEST(Script, ReadsEveryKindOfRow)
{
    // Five lines give four states because the empty one is skipped. Words are read without regard
    // to case, and both 2,5 and 0.5 are accepted as numbers.
    const LessonStates states =
        Parse("1;Audio;Intro\r\n\r\n"
              "3;abacus;2,5;0.5;abacus;seq;false;plus;false;false;c3;set5;3;-2;error2\r\n"
              "4;abacusE;;1;x;mind;string;B1;chess;symmetry;fifty;false;7:900;hide;setnullify;\r\n"
              "5;control;30;s4;ded;mind;wide; s1 ;s2\r\n");
    ASSERT_EQ(states.size(), 4U);
    EXPECT_EQ(states[0].audioStr, "intro");

    const LessonState& abacus = states[1];
    EXPECT_EQ(std::tie(abacus.typeAction, abacus.order, abacus.checkTime, abacus.hintTime, abacus.errorOrder),
              std::tuple(TypeAction::Abacus, 3, 2.5f, 0.5f, 2));
    EXPECT_TRUE(abacus.setFirst && abacus.eabacus && !abacus.inline_ && abacus.topic.isEmpty());
    EXPECT_EQ(abacus.gameType, GameType::Plus);
    // The cell set5 does two things: it sets setFirst and leaves 5 as the first operation.
    EXPECT_THAT(abacus.operations, ElementsAre("5", "3", "-2"));

    const LessonState& timed = states[2];
    // The empty cell is dropped before the columns are counted, so 1 moves up to become the check
    // time and x, which is no number, gives a hint time of 0.
    EXPECT_EQ(std::tie(timed.typeAction, timed.checkTime, timed.hintTime), std::tuple(TypeAction::AbacusE, 1, 0))
        << "an empty cell is no column";
    EXPECT_TRUE(timed.hide && timed.setFirst && timed.nullify && timed.inline_ && !timed.NeedsClip());
    EXPECT_EQ(timed.gameType, GameType::PlusMinus) << "an unknown game is only logged";
    EXPECT_EQ(QStringList({timed.topic, timed.opType, timed.opNum}).join(' '), "b1 symmetry fifty");
    // The cell setnullify turns into the operation 0, and hide only sets its flag. The part after
    // the colon in 7:900 stays with the operation.
    EXPECT_THAT(timed.operations, ElementsAre("7:900", "0"));

    const LessonState& control = states[3];
    // The word wide is no number, so the width falls back to 1. The spaces around s1 are trimmed.
    EXPECT_EQ(std::tie(control.checkTime, control.gameType, control.width), std::tuple(30, GameType::Dad, 1));
    EXPECT_THAT(control.operations, ElementsAre("s1", "s2"));
    EXPECT_TRUE(Parse("").empty());
}

TEST(Script, NamesTheCellThatIsWrong)
{
    // Each row spoils one cell, and the message must name the column, the value and the row's key.
    // The last row is too short, so it is quoted whole.
    const std::pair<const char*, const char*> cases[]{
        {"7;dance;x", "Неправильный title dance в ключе 7"},
        {"7;mind;1;0;head;seq;false;false;false;false;c", "Неправильный format head в ключе 7"},
        {"7;mind;1;0;mind;row;false;false;false;false;c", "Неправильный type row в ключе 7"},
        {"7;mind;1;0;mind;seq;false;false;odd;false;c", "Неправильный opType odd в ключе 7"},
        {"7;mind;1;0;mind;seq;false;false;false;ten;c", "Неправильный opNum ten в ключе 7"},
        {"7;control;1;s4", "Неправильный row 7;control;1;s4 в ключе 7"},
    };
    for (const auto& test : cases)
        EXPECT_EQ(ErrorOf([&] { Parse(test.first); }), test.second);
}

TEST(Script, PairsStepsWithClipsByExactName)
{
    LessonStates states = Parse("10;audio;false\n20;control;1;s4;ded;mind;1\n30;audio;intro");
    int built = 0;
    // The callback is static while the counter is local, so it is bound to an owner that is
    // declared after the counter and ends before it.
    const Lifetime owner;
    LessonCreator::callback = {owner, [&] { ++built; }};

    // Names must match in case too, so Intro does not serve intro. The key in the message is the
    // step's position, 3, not the 30 written in the row.
    EXPECT_EQ(ErrorOf([&] { LessonCreator::AddAudioInStates({Clip("Intro")}, states); }),
              "Аудио intro в ключе 3 нет в папке");
    EXPECT_EQ(built, 0);
    // An empty set of clips is no error and still reports the steps as built, which makes two
    // calls with the next one.
    LessonCreator::AddAudioInStates({}, states);
    LessonCreator::AddAudioInStates({Clip("false"), Clip("intro")}, states);
    EXPECT_EQ(built, 2);
    // The word false in an audio row means no clip, even when a clip of that name is offered.
    EXPECT_TRUE(!states[0].clip && !states[1].clip && states[2].clip->name == u"intro");
}

TEST(Script, GivesTheExampleAsALineAndItsDigits)
{
    // The part after a colon is left out, and a plus is added only where the operation has no sign
    // of its own.
    EXPECT_EQ(LessonState{.operations = QStringList({"5", "3:800", "-2", "+1"})}.GetExampleForHands(), "5+3-2+1");
    EXPECT_EQ(LessonState{.operations = QStringList({"-12", "5"})}.GetDigits(), 2);
    EXPECT_EQ(LessonState{.operations = QStringList("7:900")}.GetDigits(), 5);
    EXPECT_EQ(LessonState().GetDigits(), 1);
}

TEST(ControlCheck, PassesWhenEveryKeyIsThereAndSmallEnough)
{
    // The limit itself still passes: 30 is accepted and 31 is not. Keys that were not asked for
    // are ignored, even at 99, but a missing s2 fails.
    const std::pair<StatRequest::Stat, bool> cases[]{
        {{{"s1", 30}, {"s2", 0}, {"other", 99}}, true},
        {{{"s1", 31}, {"s2", 0}}, false},
        {{{"s1", 25}}, false},
    };
    for (const auto& [stat, passes] : cases)
        EXPECT_EQ(StatRequest::CheckOperations(stat, 30, {"s1", "s2"}), passes);
}

TEST(ControlCheck, OnlyAMissingMapEndsTheStep)
{
    struct Case
    {
        const char* reply;
        QStringList keys;
        bool passes;
    };
    // With no keys to check, an empty map passes, while an absent, null or list value does not:
    // the map has to be there before its contents count.
    const Case cases[]{
        {"{}", {}, false},
        {R"({"stat": null})", {}, false},
        {R"({"stat": []})", {}, false},
        {R"({"stat": {}})", {}, true},
        {R"({"stat": {}})", {"s1"}, false},
        {R"({"stat": {"s1": 12}})", {"s1"}, true},
    };
    for (const Case& test : cases) {
        const auto reply = Json::parse(test.reply).get<GameSequence>();
        EXPECT_EQ(StatRequest::Passes(reply, 30, test.keys), test.passes) << test.reply;
    }
    // Having no reply at all is treated like a reply without the map.
    EXPECT_FALSE(StatRequest::Passes(std::nullopt, 30, {}));
}
