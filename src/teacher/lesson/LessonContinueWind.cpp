/*
 * Counts down ten seconds while open, then ends the lesson unless minutes were picked. Open arms
 * the countdown and Close disarms it, while AddMinutes and OnStopLesson both act on LessonManager
 * and then close the window.
 */
#include "teacher/lesson/LessonContinueWind.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "foundation/language/Lang.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"
#include "net/testing/TestHelper.h"
#include "teacher/lesson/LessonManager.h"
#include "teacher/screens/QuorUIManager.h"

namespace Quillon {
namespace {

constexpr std::array ExtraMinutes{5, 10, 15};
constexpr float SecondsToAnswer = 10;

} // namespace

void LessonContinueWind::Open()
{
    Window::Open();
    Init();
    timerActive = true;
    _timer = 0;
}

void LessonContinueWind::Close()
{
    Window::Close();
    timerActive = false;
}

void LessonContinueWind::Init()
{
    QStringList options;
    // The options keep the order of ExtraMinutes, because AddMinutes looks the minutes up by the
    // dropdown's index: 1 gives 10.
    for (const int minutes : ExtraMinutes)
        options << StringEx::Format(Lang::Text("LessonAddMinutes"), {QString::number(minutes)});
    dropdownMinutes->SetOptions(options);
    UpdateButtonText();
}

void LessonContinueWind::OnFrame()
{
    if (TestHelper::IsTestMode() && Input::KeyDown(Qt::Key_T) && !Input::IsTyping())
        QuorUIManager::I()->OpenWindow<LessonContinueWind>(true);
    if (!timerActive)
        return;
    // Capped at the limit, so a long frame shows 0 and not a negative number: 9.9 + 0.3 becomes
    // 10, and the lesson ends in this frame.
    _timer = std::min(_timer + Time::Delta(), SecondsToAnswer);
    timerText->SetText(Numbers::Format(SecondsToAnswer - _timer, "0"));
    if (_timer >= SecondsToAnswer)
        OnStopLesson();
}

void LessonContinueWind::AddMinutes()
{
    LessonManager::I()->AddTimeToLesson(ExtraMinutes.at(dropdownMinutes->Value()));
    Close();
}

void LessonContinueWind::OnSelectedMinutes()
{
    UpdateButtonText();
    AddMinutes();
}

void LessonContinueWind::OnStopLesson()
{
    LessonManager::I()->EndLesson(false);
    Close();
}

} // namespace Quillon
