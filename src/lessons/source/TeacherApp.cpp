#include "lessons/source/TeacherApp.h"

#include "lessons/player/LessonsController.h"
#include "lessons/script/LessonError.h"
#include "lessons/source/LessonCache.h"

#include <QCoreApplication>
#include <QDir>

QString TeacherApp::LessonsFolder()
{
    return _folder.isEmpty() ? QCoreApplication::applicationDirPath() + "/Lessons" : _folder;
}

void TeacherApp::OnStart()
{
    if (LessonsController::IsTeacherMode())
        QDir().mkpath(LessonsFolder());
    else
        SetEnabled(false);
}

QStringList TeacherApp::LoadLessonsFolder()
{
    return QDir(LessonsFolder()).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
}

Routine TeacherApp::Picking(QString name)
{
    const QString script = LessonCache::Within(LessonsFolder(), name + '/' + name + ".csv");
    const QString audio = LessonCache::Within(LessonsFolder(), name + "/audio");
    try {
        const QString text = LessonCache::LoadCSVFile(name, script);
        const LessonCache::Clips clips = co_await LessonCache::Test(audio);
        LessonsController::I()->PickTeacherLesson(text, clips);
    } catch (const LessonError&) {
        // The teacher is reading it on the lesson panel.
    }
}
