/*
 * Reads JSON into records and writes it back, covering inheritance, enums, optional values, maps
 * and shared pointers. A member that cannot be read keeps its default and logs an error while the
 * others are still read, but a text that is no complete record gives no value at all. The last
 * test limits how deeply the input may nest.
 */
#include "foundation/json/Json.h"

namespace {

enum class Kind { Plain, Fancy = 5 };

struct Base
{
    int id = -1;
    std::optional<QString> note;

    JSON_RECORD(Base, id, note)
};

struct Sample : Base
{
    QString class_;
    bool done = false;
    Kind kind = Kind::Plain;
    std::vector<float> times;
    std::map<Kind, int> counts;
    std::shared_ptr<Base> parent;

    // The trailing underscore of class_ is dropped in the JSON name, because class is a C++
    // keyword and cannot name a member.
    JSON_DERIVED_RECORD(Sample, Base, class_, done, kind, times, counts, parent)
};

} // namespace

TEST(Json, RecordsRoundTripInMemberOrder)
{
    // The text must come back character for character: derived members precede those of the base,
    // 0.7 shows no float noise, 3.0 keeps its fraction and an empty optional is written as null.
    const QString text = R"({"class":"Ёж","done":true,"kind":5,"times":[0.7,3.0],"counts":{"5":2},)"
                         R"("parent":{"id":1,"note":"x"},"id":7,"note":null})";
    const auto sample = JsonEx::ParseAs<Sample>(text);
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->counts.at(Kind::Fancy), 2);
    EXPECT_EQ(JsonEx::ToText(*sample), text);
}

TEST(Json, LooseTypesConvertAndUselessMembersKeepTheirDefaults)
{
    const auto sample = JsonEx::ParseAs<Sample>(
        R"({"id":4294967296,"class":12,"done":"1","kind":"5","times":["0.5",{},2],"counts":[],"parent":3,"new":0})");
    ASSERT_TRUE(sample);
    // 4294967296 is 2^32. Cut down to 32 bits it would give 0, so -1 proves that the value was
    // refused and not wrapped.
    EXPECT_EQ(sample->id, -1);
    EXPECT_EQ(sample->class_, "12");
    EXPECT_TRUE(sample->done);
    EXPECT_EQ(sample->kind, Kind::Fancy);
    EXPECT_THAT(sample->times, testing::ElementsAre(0.5f, 2.0f));
    EXPECT_FALSE(sample->parent);
}

namespace {

/// The error lines logged while it lives.
struct ErrorLines
{
    // A Qt message handler is a plain function without an object, so the lines are static. They
    // outlive each instance, which is why the test clears them first.
    ErrorLines() { previous = qInstallMessageHandler(Collect); }
    ~ErrorLines() { qInstallMessageHandler(previous); }
    Q_DISABLE_COPY_MOVE(ErrorLines)

    static void Collect(QtMsgType type, const QMessageLogContext&, const QString& text)
    {
        if (type == QtCriticalMsg)
            lines << text;
    }

    static inline QStringList lines;
    QtMessageHandler previous = nullptr;
};

} // namespace

TEST(Json, EachUnreadableMemberIsLoggedAndTheRestIsRead)
{
    ErrorLines errors;
    errors.lines.clear();
    const auto sample = JsonEx::ParseAs<Sample>(
        R"({"id":4294967296,"class":12,"done":"1","kind":"x","times":["0.5",{},2],"counts":[],"parent":3,"note":null})");
    ASSERT_TRUE(sample);
    EXPECT_EQ(sample->class_, "12");
    EXPECT_TRUE(sample->done);
    // The record's own members come before those of its base.
    const QStringList expected{"kind: string cannot be read as a whole number in range",
                               "times: object cannot be read as a number", "counts: array cannot be read as a map",
                               "parent: number cannot be read as a record",
                               "id: number cannot be read as a whole number in range"};
    // Stops here on a wrong count, because the loop below indexes both lists.
    ASSERT_EQ(errors.lines.size(), expected.size()) << errors.lines.join('\n').toStdString();
    for (qsizetype i = 0; i < expected.size(); ++i)
        EXPECT_THAT(errors.lines[i].toStdString(), testing::HasSubstr(expected[i].toStdString()));
}

TEST(Json, NullsInAListOfTextsKeepTheirPlace)
{
    // A null becomes an empty text instead of being skipped, so 3 stays third.
    EXPECT_EQ(JsonEx::ParseAs<QStringList>(R"(["a",null,3])"), (QStringList{"a", "", "3"}));
}

TEST(Json, WhatIsNoRecordGivesNothing)
{
    for (const char* text : {"", "{", "null", "1", "[]", "\"text\"", "{\"id\":1} x", "{\"note\":\"\xFF\"}"})
        EXPECT_FALSE(JsonEx::ParseAs<Sample>(text)) << text;
}

TEST(Json, RefusesBottomlessNestingButNotBracketsInTexts)
{
    EXPECT_FALSE(JsonEx::Parse(QByteArray(100'000, '[') + QByteArray(100'000, ']')));
    // The escaped quote does not end the text. A depth check that took it for the end would count
    // the 1000 brackets as nesting.
    EXPECT_TRUE(JsonEx::Parse("\"\\\"" + QByteArray(1000, '[') + "\""));
}
