/*
 * Keeps the progress of lessons in a JSON file. SaveLesson() reads the file afresh, merges one
 * lesson into the list and writes the whole list back.
 */
#include "lessons/progress/SaveLoadLessonsProgress.h"

#include "app/session/Session.h"
#include "engine/platform/Platform.h"
#include "foundation/files/AtomicFile.h"
#include "foundation/files/FileName.h"
#include "foundation/log/DebugEx.h"

#include <QDir>

void SaveLoadLessonsProgress::OnCreate()
{
    const Session* session = Session::I();
    // Each signed-in pupil has a folder of their own; guests share the file directly under
    // "Saves/".
    const QString folder = session && !session->IsGuest() ? FileName::Escape(session->UserName) + '/' : QString();
    savePath = Platform::DataPath("Saves/" + folder + "AllowedLessons.json");
}

void SaveLoadLessonsProgress::OnStart()
{
    QDir().mkpath(QFileInfo(savePath).path());
}

void SaveLoadLessonsProgress::LoadAllowLessons()
{
    lessons = JsonEx::ParseAs<std::vector<Lesson>>(AtomicFile::Read(savePath).value_or(QByteArray()));
    if (!lessons)
        DebugEx::Log("файла AllowedLessons в папке " + savePath + " нет");
}

void SaveLoadLessonsProgress::SaveLesson(const Lesson& lesson)
{
    LoadAllowLessons();
    if (!lessons) {
        // A file that is there but could not be parsed is set aside before a new list takes its
        // place.
        if (QFile::exists(savePath))
            AtomicFile::SetAside(savePath);
        lessons.emplace();
    }

    // Lessons match by name and path. The step is overwritten even by an earlier one, while
    // `isOver` can only change to true.
    if (const auto stored = std::ranges::find(*lessons, lesson); stored != lessons->end()) {
        stored->currState = lesson.currState;
        stored->isOver |= lesson.isOver;
    } else {
        lessons->push_back(lesson);
        afterSave();
    }
    AtomicFile::Write(savePath, JsonEx::ToIndentedText(JsonEx::From(*lessons)).toUtf8());
}
