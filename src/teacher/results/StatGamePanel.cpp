/*
 * Turns abacus summaries, abacus statistics and socket answers into Stat reports and shows one row
 * per pupil. A new report goes through AddItem to LessonManager, and the record that comes back
 * goes to Show, which finds or creates the row and fills it by type. Open rebuilds the rows for
 * the current example, and Init(true) then switches them to the lesson's totals. The end-lesson
 * flag also decides whether closing finishes the example.
 */
#include "teacher/results/StatGamePanel.h"

#include "device/EKManager.h"
#include "device/link/EKelinta.h"
#include "engine/helpers/TransformEx.h"
#include "foundation/log/DebugEx.h"
#include "foundation/store/QuorApp.h"
#include "foundation/text/StringEx.h"
#include "teacher/game/GameSettingsPanel.h"
#include "teacher/lesson/EndLessonWind.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/lesson/PreGamePanel.h"
#include "teacher/menu/MenuPage.h"
#include "teacher/results/UIStatPref.h"
#include "teacher/screens/QuorUIManager.h"
#include "teacher/screens/Rows.h"

namespace Quillon {
namespace {

/// An empty report from that device; none when it is nobody's.
std::optional<Stat> ReportFrom(EKelinta& device)
{
    const StudentPtr student = QuorApp::GetStudentByMac(device.MAC());
    return student ? std::optional(Stat(device.shared_from_this(), student)) : std::nullopt;
}

void LogRow(const QString& verb, const Stat& stat)
{
    // Indexed by the value of StatType, so the order must follow the enum: 2 gives "Online".
    static const QStringList types{"None", "EKelinta", "Online"};
    const QString line = QString("%1 stat for user %2 %3.").arg(verb).arg(stat.UserId()).arg(types[int(stat.type)]);
    DebugEx::Log(StringEx::AddColorTagForEditor(line, Qt::darkGreen), "Stat");
}

} // namespace

// Points into the panel's own `currentGame`, so a caller should use it at once and not keep it.
// The merging of device statistics reads the task through this.
const TaskGame* StatGamePanel::CurrentTask()
{
    const auto* panel = Singleton<StatGamePanel>::I();
    return panel && panel->currentGame ? &*panel->currentGame : nullptr;
}

void StatGamePanel::OnCreate()
{
    endLessonBtn->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenWindow<EndLessonWind>(true); });
    goBackToStudBtn->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenPanel<PreGamePanel>(true); });
    startAgainBtn->onClick.Subscribe(this, [] { QuorUIManager::I()->OpenPanel<GameSettingsPanel>(true); });
    backButton->onClick.Subscribe(this, [] {
        QuorUIManager::I()->OpenPage<MenuPage>(true);
        QuorUIManager::I()->ShowGroups();
    });
}

void StatGamePanel::Open()
{
    Panel::Open();
    // Clears the flag on every opening, so Init(true) has to come after Open to have an effect.
    SetIsEndLesson(false);
    // Open can run twice without a Close in between; dropping the old subscription first keeps it
    // to one.
    EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
    EKManager::I()->OnGetBatteryAndWiFi.Subscribe(this, &StatGamePanel::BatteryAndWiFiCallback);

    // Rows that came while the panel was hidden may be those of a lesson that has been dropped since.
    RemoveRows();
    // These records are merged already. AddItem would store them as new reports, so they go to
    // Show directly.
    for (const Stat& merged : LessonManager::I()->GetStatForExample())
        Show(merged, false);
    // Gives pupils without an answer a row too. A report of type None changes no totals, so pupils
    // who have answered keep their results.
    for (const StudentPtr& student : LessonManager::I()->GetStudents())
        AddItem(Stat(student), false);
}

void StatGamePanel::Close()
{
    // QuorUIManager::CloseAllPanels calls Close on hidden panels as well. Without this check a
    // hidden panel would drop its rows and finish the running example.
    if (IsActive()) {
        DestroyChilds();
        EKManager::I()->OnGetBatteryAndWiFi.Unsubscribe(this);
    }
    Panel::Close();
}

void StatGamePanel::Init(bool endsLesson)
{
    SetIsEndLesson(endsLesson);
    endLessonUi.SetActive(endsLesson);
    endSequenceUi.SetActive(!endsLesson);
    startAgainButtonPanel.SetActive(!endsLesson);
    if (endsLesson) {
        // The totals are only shown, not stored. Pupils who have a row from Open keep it, since
        // rows are found by user ID.
        for (const Stat& merged : LessonManager::I()->GetStat())
            AddItem(merged, true);
    }
}

void StatGamePanel::DestroyChilds()
{
    RemoveRows();
    // Finishes the example only if one is on show; with the lesson's totals on show, the current
    // example is left alone.
    if (!IsEndLesson())
        LessonManager::I()->ResetCurrentExample();
}

void StatGamePanel::RemoveRows()
{
    TransformEx::DestroyAllChildren(content);
    // Holds plain pointers to the rows just destroyed, so the two must be emptied together.
    uiStats.clear();
}

void StatGamePanel::AddItem(const Stat& stat, bool endsLesson)
{
    // Yields an optional in both cases: at the lesson's end the given record itself, otherwise
    // what LessonManager returns. If that is empty, no row is touched.
    if (const auto merged = endsLesson ? stat : LessonManager::I()->SaveStatForExample(stat))
        Show(*merged, endsLesson);
}

void StatGamePanel::Show(const Stat& merged, bool endsLesson)
{
    UIStatPref& row = RowFor(merged);
    switch (merged.type) {
    case StatType::Online: row.SetOnlineValues(merged, endsLesson); break;
    case StatType::EKelinta: row.SetEkelintaValues(merged, endsLesson); break;
    case StatType::None: row.SetValues(merged); break;
    }
}

// A new row has no `statObj` yet, while the search reads the user ID from it. The caller must
// therefore fill the row before the next lookup, as each case in Show does.
UIStatPref& StatGamePanel::RowFor(const Stat& stat)
{
    if (const auto found = std::ranges::find(uiStats, stat.UserId(), &UIStatPref::UserId); found != uiStats.end()) {
        LogRow("Update", stat);
        return **found;
    }
    LogRow("Add", stat);
    UIStatPref& row = *uiStats.emplace_back(AddRow<UIStatPref>(statPref, content));
    // Taken after the row was added, so numbering starts at 1.
    row.num->SetText(QString::number(uiStats.size()));
    return row;
}

void StatGamePanel::SetSummary(EKelinta& device, const MsgTestClass1SummaryResponse& data)
{
    if (auto report = ReportFrom(device)) {
        // Summary and statistics of one task come as separate reports; they meet again when the
        // pupil's reports are merged.
        report->summary = data.appMsg;
        AddItem(*report, false);
    }
}

void StatGamePanel::SetStat(EKelinta& device, const MsgTestClass1StatsResponse& data)
{
    if (auto report = ReportFrom(device)) {
        report->stat = data.appMsg;
        AddItem(*report, false);
    }
}

void StatGamePanel::SetResultData(const ResultEvent& result)
{
    for (const StudentPtr& student : LessonManager::I()->GetStudents()) {
        // The token is compared with the user ID, so an answer from someone outside the lesson is
        // dropped.
        if (student->UserId() == result.token)
            AddItem(Stat(result, student), false);
    }
}

void StatGamePanel::BatteryAndWiFiCallback(EKelinta& device, quint8 batteryLevel, qint8 wifiLevel)
{
    for (UIStatPref* row : uiStats) {
        // Only rows whose record was built for a device can match; empty and Online records hold
        // none.
        if (row->statObj->kelinta && row->statObj->MAC() == device.MAC())
            row->SetBatteryAndWiFiCallback(batteryLevel, wifiLevel);
    }
}

} // namespace Quillon
