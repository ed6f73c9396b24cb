/*
 * Fills three kinds of row with values pushed in by the panels. The day's row also reports back:
 * it keeps the date given to Init and hands it to UIStatPanel on a click.
 */
#include "student/progress/StatRows.h"

#include "app/session/Session.h"
#include "foundation/text/Numbers.h"
#include "net/topics/KelintaUtility.h"
#include "student/progress/UIStatPanel.h"

void UIStatDateItem::Init(QDate day)
{
    _day = day;
    date->SetText(day.toString(Qt::ISODate));
    // Zeroes the blocks first, since UpdateByType later comes just for the games answered that
    // day.
    for (const StatDateItem* block : Object().GetComponentsInChildren<StatDateItem>())
        UpdateByType(GameType(block->key), {});
}

void UIStatDateItem::UpdateByType(GameType type, const std::array<int, 3>& values)
{
    const std::vector<StatDateItem*> byType = Object().GetComponentsInChildren<StatDateItem>();
    const auto block = std::ranges::find(byType, int(type), &StatDateItem::key);
    // Without a matching block the loop takes no step. Otherwise the block needs a label for each
    // value, as `at` throws.
    for (size_t mode = 0; block != byType.end() && mode < values.size(); ++mode)
        (*block)->numbers.at(mode)->SetText(QString::number(values[mode]));
}

void UIStatDateItem::OnClick() const
{
    UIStatPanel::I()->OnDateClick(_day);
}

void UIStatSingleDateItem::Init(const StatItem& item, int actions, bool isRight)
{
    SetCells({
        QLocale().toString(item.dateTime.time(), QLocale::ShortFormat),
        Session::GetLanguageString(QString("MiniGameName%1").arg(int(item.gameType))),
        KelintaUtility::ThemeToString(Numbers::ParseInt(item.theme).value_or(0)),
        QString::number(int(item.capacity)),
        Numbers::ToText(item.speed),
        QString::number(actions),
    });
    // Ids outside 0 to 2 go to the nearer end, so 5 becomes 2.
    SetCalculate(std::clamp(item.calculateId, 0, 2));
    SetResult(isRight);
}

void ItemView::UpdateView(float speed, float rightAnswers, float allAnswers, bool simulator)
{
    label->SetText(speed > 0 ? Numbers::ToText(speed) + ' ' + Session::GetLanguageString("Seconds") : QString());
    childLabel->SetText(Numbers::ToText(rightAnswers) + '/' + Numbers::ToText(allAnswers));
    simulatorIcon.SetActive(simulator);
    // 3 of 4 gives 0.75; with no answers the share is 0 rather than 0/0.
    SetShare(allAnswers > 0 ? rightAnswers / allAnswers : 0);
}
