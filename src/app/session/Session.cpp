#include "app/session/Session.h"

#include "app/popups/PopupController.h"
#include "app/props/EventManager.h"
#include "app/roles/GameRoles.h"
#include "app/roles/IPanelSwitcher.h"
#include "app/roles/SessionRoles.h"
#include "app/scenes/GameHelper.h"
#include "engine/helpers/TransformEx.h"
#include "engine/input/Input.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Application.h"
#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/log/LogHelper.h"
#include "foundation/store/QuorApp.h"
#include "foundation/text/StringEx.h"
#include "net/saves/SaveManager.h"
#include "net/web/Tls.h"

namespace {

constexpr int FirstOlympiadTopic = 8;
constexpr int CyclesThatOpenAR = 5;

} // namespace

bool Session::IsOlympicAvailable() const
{
    return olympicAvailable && !IsGuest() && RoleId == DEFAULT_ROLE_ID && maxTopicId >= FirstOlympiadTopic;
}

bool Session::IsARAvailable() const
{
    const auto* homework = Singleton<IHomeworkProgress>::I();
    return arAvailable || (homework && homework->GetLastCyclesCount() >= CyclesThatOpenAR);
}

bool Session::IsLessonActive()
{
    return ISchoolRoom::mode == Mode::Lesson;
}

void Session::SetTestVar3(bool value)
{
    if (std::exchange(_testVar3, value) == value)
        return;
    DebugEx::Log(QString("TestVar3 changed: %1").arg(value ? "True" : "False"));
    OnOnlineChanged.Raise(value);
}

QString Session::GetPlatformIntType()
{
    return Platform::Current() == Platform::Kind::IOS ? "1" : "0";
}

void Session::ApplySave()
{
    SaveManager::InitSaveFile();
}

void Session::ShowMessage(const QString& key, float seconds, PopupType type)
{
    if (auto* popups = PopupController::I())
        popups->Show(GetLanguageString(key), seconds, type);
}

void Session::Quit()
{
    Application::Quit();
}

QString Session::GetSaveName() const
{
    return SaveManager::SaveName();
}

void Session::LeaveForUpdate()
{
    GameHelper::OpenMarket();
    Quit();
}

void Session::OnCreate()
{
    Input::SetMultiTouch(false);
    LogHelper::Init();
    Tls::Prepare();
}

void Session::OnStart()
{
    ApplyStoredSettings();
    Platform::KeepScreenAwake();
    SetHomeworkSet(false);
    IsBusyPlaying = false;

    InitLang();
    if (auto* panels = Singleton<IPanelSwitcher>::I())
        panels->ResetLanguage();
    else
        GameHelper::ResetTextLanguage();
    if (auto* buttons = Singleton<ILanguageButtons>::I())
        buttons->ActivateLanguageButton(Language);

    LogOut({}, false, true);
    LoadBundles();
    if (auto* audio = Singleton<IDictation>::I())
        audio->SetListener(true);
}

void Session::OnFrame()
{
    QuorApp::Update();
    if (autoHWPlaying && AutoHWTimer >= 0)
        StepHomeworkClock();
    EventManager::DispatchPress();
    LogSelection();
}

void Session::OnFocus(bool focused)
{
    if (!focused)
        LogHelper::UpdateLogs();
}

void Session::LogSelection()
{
    const SceneObject selected = Input::Selected();
    if (selected && std::exchange(_selected, selected) != selected)
        DebugEx::LogWarning(
            StringEx::AddColorTagForEditor("Activate: " + TransformEx::GetPath(selected), Colors::Magenta));
}
