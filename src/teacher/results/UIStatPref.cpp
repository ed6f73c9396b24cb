/*
 * Writes one pupil's record into the labels of a row. The online and the device variant both start
 * with SetValues(Stat), which keeps the record in `statObj`, then set their own labels and end
 * with SetColor. The variant for StatQUOR works out its figures from the times of the single items
 * and leaves `statObj` as it was.
 */
#include "teacher/results/UIStatPref.h"

#include "foundation/store/QuorApp.h"
#include "foundation/text/Numbers.h"
#include "teacher/reports/DeviceReports.h"

#include <numeric>

namespace Quillon {
namespace {

QString InSeconds(double milliseconds)
{
    return Numbers::Fixed(milliseconds / 1000, 2);
}

} // namespace

void UIStatPref::SetValues(const Stat& currStat)
{
    // UserId() and the panel's battery callback read this copy, so it must be set before either is
    // used.
    statObj = currStat;
    icons.SetActive(false);
    SetStudentName(*currStat.student);
}

void UIStatPref::SetOnlineValues(const Stat& currStat, bool isEndLesson)
{
    SetValues(currStat);
    // Requires a record with an answer; those of type Online are constructed with one.
    const ResultEvent& answer = *currStat.resultEvent;
    abacusStatus->SetText(QuorApp::GetOnlineStatus(answer.token));
    speed->SetText(InSeconds(answer.result.speed));
    correct->SetText(isEndLesson ? QString::number(answer.correctNum) : answer.response);
    if (isEndLesson)
        errors->SetText(QString::number(currStat.mistakes));
    actions->SetText(QString::number(currStat.actions));
    SetColor(answer.result.isCorrect);
}

void UIStatPref::SetEkelintaValues(const Stat& currStat, bool isEndLesson)
{
    SetValues(currStat);
    icons.SetActive(true);
    errors->SetText(isEndLesson ? QString::number(currStat.mistakes) : currStat.mistakesText);
    correct->SetText(QString::number(isEndLesson ? currStat.okNum : currStat.digits));
    speed->SetText(InSeconds(currStat.okAverageMs));
    actions->SetText(QString::number(currStat.count));
    SetColor(currStat.okNum == currStat.count);
}

void UIStatPref::SetValues(const StatQUOR& data, const QString& studName)
{
    const auto& times = data.statisticsData;
    // Items with time 0 were not done and count neither as actions nor in the average. Times of
    // 1200, 0 and 800 give 2 done and 2000 in total, so 1000 on average; with one mistake, 1 is
    // correct.
    const auto done = std::ssize(times) - std::ranges::count(times, 0);
    const double total = std::accumulate(times.begin(), times.end(), 0.0);

    studentName->SetText(studName);
    actions->SetText(QString::number(done));
    speed->SetText(InSeconds(done > 0 ? total / static_cast<double>(done) : 0));
    correct->SetText(QString::number(done - data.mistakesNum));
    abacusStatus->SetText(QString::number(data.status));
    errors->SetText(data.mistakesDecoded.isEmpty() ? "+" : data.mistakesDecoded.join(", "));
    SetColor(data.mistakesNum == 0);
}

void UIStatPref::SetColor(bool isCorrect)
{
    bgImage->SetColor(isCorrect ? correctColor : errorColor);
    SetRight(isCorrect);
    // Tells a wrong result from none at all: `right` is false in both cases, but `marked` turns
    // true only here.
    SetMarked(true);
}

} // namespace Quillon
