#include "lessons/script/LessonError.h"

#include "foundation/log/DebugEx.h"
#include "lessons/panel/UILessonPanel.h"

void LessonError::Raise(const QString& text)
{
    DebugEx::LogError(text);
    if (auto* panel = UILessonPanel::I())
        panel->ShowErrorText(text);
    throw LessonError(text);
}
