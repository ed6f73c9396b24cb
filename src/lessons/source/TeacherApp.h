#pragma once

#include "engine/core/Singleton.h"

/// The lessons of teacher mode: "Lessons/<name>/<name>.csv" beside the program, with its clips in "audio".
class TeacherApp : public Component, public Singleton<TeacherApp>
{
    Q_OBJECT
    QML_ELEMENT

public:
    static QString LessonsFolder();
    static void SetLessonsFolder(const QString& folder) { _folder = folder; }

    static QStringList LoadLessonsFolder();
    void PickLessonAsync(const QString& name) { StartRoutine(Picking(name)); }

protected:
    void OnStart() override;

private:
    static Routine Picking(QString name);

    static inline QString _folder;
};
