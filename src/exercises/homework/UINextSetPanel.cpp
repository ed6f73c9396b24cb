/*
 * Turns a set from either server into short lines with icons. Both versions of `SetNextHomework`
 * empty the panel first and then fill `fields` from an index that moves on with each fact they
 * list, so facts that are left out make no gaps. An old set is first reduced to `OldSetFacts`,
 * while a new one is read directly.
 */
#include "exercises/homework/UINextSetPanel.h"

#include "exercises/homework/HomeworkController.h"
#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"
#include "net/topics/KelintaUtility.h"

namespace {

QString Line(const QString& key, const QString& value)
{
    return Lang::Text(key) + ' ' + value;
}

QString Line(const QString& key, int value)
{
    return Line(key, QString::number(value));
}

bool Is(const QString& option, const QString& word)
{
    return option.compare(word, Qt::CaseInsensitive) == 0;
}

void ShowHolder(const SceneObject& widget, bool shown)
{
    widget.Parent().SetActive(shown);
}

} // namespace

// The title comes from a numbered language key, so type 3 reads "MiniGameName3". A `calculate`
// beyond the list of icons, or a missing controller, gives an empty name and therefore no picture.
// The level and the number of tasks stay 0 for the caller to fill.
OldSetFacts OldSetFacts::Of(const HomeworkResponse& set, GameType gameType)
{
    const HomeworkController* controller = HomeworkController::I();
    return {.gameType = gameType,
            .headerText = Lang::Text("MiniGameName" + QString::number(int(gameType))),
            .capacity = set.digits,
            .speed = set.speed,
            .showTime = set.show_time,
            .gameTime = set.game_time,
            .actions = set.actions,
            .optype = set.optype,
            .opnum = set.opnum,
            .calculate = controller ? controller->CalculateTypesSprites().value(set.calculate) : QString(),
            .topic = KelintaUtility::GetTopicShortName(gameType, set.topic)};
}

void UINextSetPanel::SetEmpty()
{
    if (header)
        header->SetText({});
    for (Label* field : fields) {
        field->SetText({});
        ShowHolder(field, false);
    }
    ShowHolder(calculate, false);
    ShowHolder(gameLevel, false);
}

void UINextSetPanel::SetFieldText(int index, const QString& text, const QString& icon)
{
    // The line keeps the hidden state that `SetEmpty` gave it.
    if (text.isEmpty())
        return;
    // The index must exist in the scene's list. An old set uses at most seven lines, 0 to 6; a new
    // one can reach index 9, which takes ten fields.
    Label* field = fields.at(index);
    ShowHolder(field, true);
    field->SetText(text);
    // The icon is looked up under the line's parent; a line without one shows only its text.
    if (auto* picture = field->Object().Parent().GetComponentInChildren<Icon>())
        picture->SetName(icon);
}

void UINextSetPanel::SetNextHomework(const OldSetFacts& set)
{
    SetEmpty();
    SetGame(int(set.gameType));
    if (header)
        header->SetText(set.headerText);
    if (calculate && !set.calculate.isEmpty()) {
        ShowHolder(calculate, true);
        calculate->SetName(set.calculate);
    }
    if (gameLevel && set.gameLevel > 0) {
        ShowHolder(gameLevel, true);
        gameLevel->SetText(QString::number(set.gameLevel));
    }

    int next = 0;
    if (set.capacity > 0)
        SetFieldText(next++, Line("NextGameCapacity", set.capacity), "list");
    // Speed and show time share one line, and speed wins when both are set; game time wins over
    // actions in the same way below.
    if (set.speed > 0)
        SetFieldText(next++, Line("NextGameSpeed", Numbers::Shown(set.speed)), "bolt");
    else if (set.showTime > 0)
        SetFieldText(next++, Line("NextGameShowTime", Numbers::Shown(set.showTime)), "eye");
    if (set.gameTime > 0)
        SetFieldText(next++, Lang::Text("StatHeaderTimeText") + ": " + Numbers::Shown(set.gameTime), "timer");
    else if (set.actions > 0)
        SetFieldText(next++, Line("NextGameActions", set.actions), "plus-minus");
    if (set.tasks > 0)
        SetFieldText(next++, Line("NextGameTasks", set.tasks), "flag");
    // `optype` holds one word, so at most one of the two lines appears; any other word adds none.
    if (Is(set.optype, "rounding") || Is(set.optype, "symmetry"))
        SetFieldText(next++, Lang::Text(Is(set.optype, "rounding") ? "RoundingToggleText" : "SymmetryToggleText"));
    if (Is(set.opnum, "fifty") || Is(set.opnum, "hundred"))
        SetFieldText(next++, Line("OpNumText", Is(set.opnum, "fifty") ? 50 : 100));
    if (!set.topic.isEmpty())
        SetFieldText(next, Line("NextGameTopic", set.topic), "book");
}

void UINextSetPanel::SetNextHomework(const Homework& homework)
{
    SetEmpty();
    SetGame(int(homework.GetOldHomeworkType()));
    if (header)
        header->SetText(homework.GetGameTypeLocalization());

    // Begins at the second field, so the first stays hidden.
    int next = 1;
    SetFieldText(next++, Line("NextGameTopic", homework.GetGameTopicLocalization()), "book");
    SetFieldText(next++, Line("NextGameCapacity", homework.width), "list");
    if (homework.inline_)
        SetFieldText(next++, Lang::Text("StringButtonSubtText"), "equals");
    SetFieldText(next++, Lang::Text(homework.eabacus ? "Eabacus" : "Brain"), homework.eabacus ? "abacus" : "brain");
    if (homework.symmetric)
        SetFieldText(next++, Lang::Text("SymmetryToggleText"));
    if (homework.rounding)
        SetFieldText(next++, Lang::Text("RoundingToggleText"));
    if (homework.base != 0)
        SetFieldText(next++, Line("OpNumText", homework.base));
    // A missing start number and a start number of 0 are treated alike: neither gets a line.
    if (homework.start_number.value_or(0) != 0)
        SetFieldText(next++, Line("StartNumberText", *homework.start_number), "flag");
    SetFieldText(next, Line("NextGameShowTime", homework.GetPlayTime()), "clock");
}
