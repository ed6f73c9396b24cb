/*
 * Collects the raw reports of a lesson and folds them into one record per pupil. Reports are
 * grouped by user ID, then DeviceTotals and AnswerTotals each sum their own kind, and the pupil's
 * first answered report decides which merge function builds the record. The current example's
 * reports stay raw until ResetCurrentExample moves them to the lesson's list, and merging happens
 * anew at each request.
 */
#include "teacher/results/GroupLesson.h"

#include "teacher/results/StatGamePanel.h"

namespace Quillon {
namespace {

using Reports = std::vector<const Stat*>;

/// What one pupil's abacus has reported.
struct DeviceTotals
{
    explicit DeviceTotals(const Reports& reports)
    {
        for (const Stat* report : reports) {
            if (report->summary)
                Add(*report->summary);
            if (report->stat)
                Add(*report->stat);
        }
    }

    void Add(const MsgTestClass1Summary& summary)
    {
        ++summaries;
        milliseconds += summary.okAverageMs;
        right += summary.okNum;
        // The last summary wins; MergeForDevice uses the value only when there was exactly one.
        digits = summary.digits;
    }

    void Add(const MsgTestClass1Stats& marks)
    {
        items += marks.count;
        // `count` may exceed the marks that came along: with a count of 5 and 3 marks, 3 are
        // searched for zeros, while `items` still grows by 5.
        const auto reported = std::min<std::ptrdiff_t>(marks.count, std::ssize(marks.stats));
        wrong += static_cast<int>(std::count(marks.stats.begin(), marks.stats.begin() + reported, 0));
        const TaskGame* task = StatGamePanel::CurrentTask();
        // The text depends on the task that the panel holds now. Without one the mistakes are
        // still counted in `wrong`, but get no text.
        if (const auto text = task ? marks.GetMistakesString(*task) : std::nullopt)
            mistakeTexts << *text;
    }

    int summaries = 0;
    double milliseconds = 0;
    int right = 0;
    int wrong = 0;
    int items = 0;
    int digits = 0;
    QStringList mistakeTexts;
};

/// One pupil's single answers.
struct AnswerTotals
{
    explicit AnswerTotals(const Reports& reports)
    {
        for (const Stat* report : reports) {
            if (!report->resultEvent)
                continue;
            const auto& result = report->resultEvent->result;
            ++(result.isCorrect ? right : wrong);
            milliseconds += result.speed;
            numbers += static_cast<int>(result.sequence.size());
        }
    }

    int Count() const { return right + wrong; }

    int right = 0;
    int wrong = 0;
    int numbers = 0;
    float milliseconds = 0;
};

Stat MergeForDevice(const Stat& leading, const DeviceTotals& device, const AnswerTotals& answers)
{
    Stat merged(leading.kelinta, leading.student);
    // Every summary weighs the same, however many items it covers: averages of 1000 and 3000 give
    // 2000.
    merged.okAverageMs = device.summaries > 0 ? device.milliseconds / device.summaries : 0;
    merged.okNum = device.right + answers.right;
    merged.count = device.items + answers.Count();
    merged.mistakes = device.wrong + answers.wrong;
    merged.mistakesText = device.mistakeTexts.join(", ");
    merged.digits = device.summaries == 1 ? device.digits : 0;
    return merged;
}

Stat MergeForAnswers(const Stat& leading, const DeviceTotals& device, const AnswerTotals& answers)
{
    const int wrong = answers.wrong + device.wrong;
    ResultEvent event;
    // This function is chosen for an Online leading report, which is constructed with its answer,
    // so Count() is at least 1 here.
    event.result.speed = answers.milliseconds / static_cast<float>(answers.Count());
    event.result.isCorrect = wrong == 0;
    // A single response can be shown as it is; several have no common text, so the merged one
    // stays empty.
    event.response = answers.Count() == 1 ? leading.resultEvent->response : QString();
    event.token = leading.resultEvent->token;
    event.correctNum = answers.right + device.right;

    Stat merged(std::move(event), leading.student);
    merged.mistakes = wrong;
    // Numbers in the sequences count as actions, and the answers themselves only if no sequence
    // has any. Two answers with sequences of 3 and 4, plus 5 device items, give 12; with empty
    // sequences they give 7.
    merged.actions = (answers.numbers > 0 ? answers.numbers : answers.Count()) + device.items;
    return merged;
}

// Needs at least one report. Those of type None cannot lead and add nothing to the totals, but if
// there are no others, the pupil still gets an empty record.
Stat MergeOnePupil(const Reports& reports)
{
    const auto leading = std::ranges::find_if(reports, [](const Stat* one) { return one->type != StatType::None; });
    if (leading == reports.end())
        return Stat(reports.front()->student);
    const auto merge = (*leading)->type == StatType::EKelinta ? MergeForDevice : MergeForAnswers;
    return merge(**leading, DeviceTotals(reports), AnswerTotals(reports));
}

} // namespace

// Expects raw reports. The totals are taken from `summary`, `stat` and `resultEvent`, and a merged
// device record carries none of these, so merging it again would lose its numbers.
StatList GroupLesson::MergeStats(const StatList& stats)
{
    std::vector<Reports> pupils;
    for (const Stat& stat : stats) {
        // A linear search instead of a map keeps the pupils in the order of their first report.
        // The groups hold pointers into `stats`, which must stay unchanged until the merge is
        // done.
        const auto known = std::ranges::find(pupils, stat.UserId(), [](const Reports& of) { return of[0]->UserId(); });
        (known != pupils.end() ? *known : pupils.emplace_back()).push_back(&stat);
    }
    StatList merged;
    std::ranges::transform(pupils, std::back_inserter(merged), MergeOnePupil);
    return merged;
}

StatList GroupLesson::MergeStats(const std::vector<StatList>& statsList)
{
    StatList all;
    for (const StatList& example : statsList)
        all.insert(all.end(), example.begin(), example.end());
    return MergeStats(all);
}

void GroupLesson::Start()
{
    isActive = true;
    _lessonsStat.clear();
}

Stat GroupLesson::SaveStatForExample(const Stat& stat)
{
    // Stored before any pointers are taken, because push_back can move the whole vector. It also
    // ensures that `own` holds at least this report.
    _currentExampleStat.push_back(stat);
    Reports own;
    for (const Stat& report : _currentExampleStat) {
        if (report.UserId() == stat.UserId())
            own.push_back(&report);
    }
    return MergeOnePupil(own);
}

} // namespace Quillon
