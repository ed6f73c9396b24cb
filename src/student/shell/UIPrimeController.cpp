#include "student/shell/UIPrimeController.h"

#include "app/camera/SceneCamera.h"
#include "app/roles/PanelRoles.h"
#include "app/scenes/GameHelper.h"
#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "engine/widgets/Picture.h"
#include "foundation/log/DebugEx.h"
#include "student/shell/UIAuthorizationPanel.h"
#include "ui/dialogs/UIConfirmPanel.h"
#include "ui/dialogs/UIFeedbackPanel.h"
#include "ui/overlays/UILoadingPanel.h"
#include "ui/overlays/UIOfflinePanel.h"

#include <QFile>

namespace {

/// The school's statistics ask for their data once their zoom has begun.
constexpr float SchoolStatDelay = 0.1f;

/// The panels that are switched together without a condition, in that order.
constexpr std::array MainPanels{
    PanelId::Greetings,      PanelId::UserType,      PanelId::Authorization,
    PanelId::GameType,       PanelId::Homework,      PanelId::Map,
    PanelId::School,         PanelId::GuessNumber,   PanelId::Loading,
    PanelId::Kelinta,        PanelId::KelintaGame,   PanelId::KelintaMultiply,
    PanelId::OlympicGeneric, PanelId::KelintaStat,   PanelId::KelintaSchoolStat,
    PanelId::KelintaNewStat, PanelId::OlympicLadder, PanelId::Feedback,
    PanelId::Numpad,         PanelId::OlympicInput,  PanelId::Keyboard,
    PanelId::Offline,
};

void Show(PanelId panel, bool isActive = true)
{
    ShellPanel::Of(panel).SetActive(isActive);
}

/// Calls a panel's method, if the edition has that panel.
template <class T, class... Parameters, class... Args>
void Call(PanelId id, void (T::*method)(Parameters...), Args&&... args)
{
    if (T* panel = IPanelSwitcher::Find<T>(id))
        (panel->*method)(std::forward<Args>(args)...);
}

} // namespace

void UIPrimeController::UpdateActiveAll(bool isActive)
{
    for (const PanelId panel : MainPanels)
        Show(panel, isActive);
    if (const auto* lesson = Find<ILessonPanel>(PanelId::Lesson); lesson && lesson->CanActivePanel())
        Show(PanelId::Lesson, isActive);
    if (const auto* confirmPanel = UIConfirmPanel::I(); confirmPanel && !needConfirmPanel)
        confirmPanel->SetActive(isActive);
    Show(PanelId::Empty, isActive);
    ShowAchievementsPanel(isActive);
    ShowARPanel(isActive);
    ShowProfilePanel(isActive);
}

void UIPrimeController::ShowOnly(PanelId panel)
{
    UpdateActiveAll(false);
    Show(panel);
}

void UIPrimeController::ClearForRoom(bool withArEntry)
{
    UpdateActiveAll(false);
    if (withArEntry)
        ShowARPanel(true);
    ShowProfilePanel(true);
}

void UIPrimeController::GoGreetings()
{
    ShowOnly(PanelId::Greetings);
}

void UIPrimeController::GoEmpty()
{
    ShowOnly(PanelId::Empty);
}

void UIPrimeController::GoUserTypePanel()
{
    ShowOnly(PanelId::UserType);
}

void UIPrimeController::GoAuthorizationPanel()
{
    ShowOnly(PanelId::Authorization);
    Call(PanelId::Authorization, &UIAuthorizationPanel::Init);
}

void UIPrimeController::GoGameTypePanel()
{
    ClearForRoom(false);
    Session::I()->UpdateMaxTopicIds();
    SceneCamera::FlyTo(SceneCameraPlace::GameSelection);
    Show(PanelId::GameType);
}

void UIPrimeController::GoBankPanel()
{
    UpdateActiveAll(false);
    Call(PanelId::GameType, &IGameTypePanel::HideLogo);
    Show(PanelId::GameType);
}

void UIPrimeController::GoHomeworkPanel()
{
    ClearForRoom(false);
    SceneCamera::FlyTo(SceneCameraPlace::GameSelection);
    if (auto* homework = Singleton<IHomeworkSubmit>::I())
        homework->EnableSubmitButton();
    Show(PanelId::Homework);
    Show(PanelId::GameType);
}

void UIPrimeController::GoMap()
{
    ClearForRoom(false);
    Show(PanelId::Map);
}

void UIPrimeController::GoSchool()
{
    ShowOnly(PanelId::School);
    Call(PanelId::School, &ISchoolPanel::GoGeneric);
}

void UIPrimeController::GoGuessNumber()
{
    ClearForRoom(true);
    Show(PanelId::GuessNumber);
    Call(PanelId::GuessNumber, &INumpadGamePanel::InitWithNumpad, GetPanel(PanelId::Numpad));
}

void UIPrimeController::GoKelinta(bool reset)
{
    ClearForRoom(true);
    Show(PanelId::Kelinta);
    if (reset)
        Call(PanelId::Kelinta, &IKelintaPanel::OnReset);
    Call(PanelId::Kelinta, &IKelintaPanel::Init);
}

void UIPrimeController::GoKelintaGamePanel()
{
    ClearForRoom(false);
    Show(PanelId::KelintaGame);
}

void UIPrimeController::GoKelintaMultiply(bool init)
{
    ClearForRoom(true);
    Show(PanelId::KelintaMultiply);
    if (init)
        Call(PanelId::KelintaMultiply, &INumpadGamePanel::InitWithNumpad, GetPanel(PanelId::Numpad));
}

SceneObject UIPrimeController::GoOlympic()
{
    ClearForRoom(true);
    Show(PanelId::OlympicGeneric);
    return GetPanel(PanelId::OlympicGeneric);
}

void UIPrimeController::GoLoadingPanel(bool isLoading)
{
    Show(PanelId::Loading, isLoading);
}

void UIPrimeController::GoTimerPanel(bool isActive)
{
    Show(PanelId::Timer, isActive);
    if (!isActive)
        return;
    const bool counts =
        Session::IsOldApi() ? Session::I()->HomeworkType == HomeworkType::Auto : ISchoolRoom::mode == Mode::Homework;
    Call(PanelId::Timer, &ITimerPanel::Init, counts);
}

void UIPrimeController::GoOfflinePanel(bool isActive)
{
    Call(PanelId::Offline, &UIOfflinePanel::GoOfflinePanel, isActive);
}

void UIPrimeController::GoLessonPanel()
{
    DebugEx::Log("GoLessonPanel");
    Show(PanelId::Lesson);
    Call(PanelId::Lesson, &ILessonPanel::MakeCurrent);
}

void UIPrimeController::FeedbackToggle(bool isActive)
{
    Show(PanelId::Feedback, isActive);
    Call(PanelId::Feedback, &UIFeedbackPanel::Init);
}

void UIPrimeController::ShowProfilePanel(bool isActive)
{
    Show(PanelId::Profile, isActive);
}

void UIPrimeController::ShowAchievementsPanel(bool isActive)
{
    Show(PanelId::Achievements, isActive);
}

void UIPrimeController::ShowARPanel(bool isActive)
{
    const Session* session = Session::I();
    if (!session->IsTeacher())
        Show(PanelId::ArCall, isActive && !session->IsGuest() && session->ArCityEnable && Session::IsNewApi);
}

void UIPrimeController::GoKelintaStatPanel(bool isActive)
{
    if (Scenes::ActiveName() != u"Kelinta") {
        GoKelintaShoolStatPanel(isActive);
        return;
    }
    Show(PanelId::KelintaStat, isActive);
    if (isActive)
        Call(PanelId::KelintaStat, &IStatPanel::Init);
}

void UIPrimeController::GoKelintaShoolStatPanel(bool isActive)
{
    Show(PanelId::Lesson, !isActive);
    if (!isActive) {
        Call(PanelId::KelintaSchoolStat, &IStatPanel::ZoomOut);
        return;
    }
    Show(PanelId::KelintaSchoolStat);
    Call(PanelId::KelintaSchoolStat, &IStatPanel::ZoomIn);
    Invoke([] { Call(PanelId::KelintaSchoolStat, &IStatPanel::Init); }, SchoolStatDelay);
}

void UIPrimeController::GoKelintaNewStatPanel(bool isActive, Mode mode, const std::vector<StatItem>& byDates)
{
    Show(PanelId::KelintaNewStat, isActive);
    if (auto* panel = Find<INewStatPanel>(PanelId::KelintaNewStat))
        panel->Init(mode, byDates);
}

void UIPrimeController::GoKelintaNewStatPanel(bool isActive, QDate day, const std::vector<Statistic>& simulatorStat,
                                              const std::vector<Statistic>& homeworkStat)
{
    Show(PanelId::KelintaNewStat, isActive);
    if (auto* panel = Find<INewStatPanel>(PanelId::KelintaNewStat))
        panel->Init(Mode::Default, day, simulatorStat, homeworkStat);
}

void UIPrimeController::GoConfirmPanel(Action yes, Action no, const QString& text, const QString& yesButtonText)
{
    UIConfirmPanel::Ask(std::move(yes), std::move(no), text, yesButtonText);
}

void UIPrimeController::SetLoadingProgress(float progress)
{
    Call(PanelId::Loading, &UILoadingPanel::Refresh, progress);
}

Task<WebReply> UIPrimeController::FollowDownload(const WebRequest& request, float start)
{
    auto* panel = Find<UILoadingPanel>(PanelId::Loading);
    return panel ? panel->Progress(request, start) : request.Send();
}

void UIPrimeController::ExplainOffline(const QString& key)
{
    Call(PanelId::Offline, &UIOfflinePanel::ChangePingText, key);
    Call(PanelId::Offline, &UIOfflinePanel::ShowExitButton);
}

void UIPrimeController::PrepareLessonPanel()
{
    Call(PanelId::Lesson, &ILessonPanel::GameSceneLoaded);
}

void UIPrimeController::ShowProfileName(const QString& name)
{
    Call(PanelId::Profile, &IProfilePanel::SetUserName, name);
}

void UIPrimeController::QuitApp()
{
    if (Session::I()->IsGuest())
        Session::Quit();
}

void UIPrimeController::ResetLanguage()
{
    GameHelper::ResetTextLanguage();
    const QString logo = QString("2D/%1/logo.png").arg(Session::LanguageName(Session::Language));
    const bool exists = QFile::exists(Platform::ContentPath("pictures/" + logo));
    for (Picture* picture : Object().GetComponentsInChildren<Picture>()) {
        if (picture->objectName() == u"LogoImage")
            picture->SetFile(exists ? logo : QString());
    }
}

void UIPrimeController::ChangeLanguage(int lang)
{
    Session::ChangeLanguage(SystemLanguage(lang));
    ResetLanguage();
}
