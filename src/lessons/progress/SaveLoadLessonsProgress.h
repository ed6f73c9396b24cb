#pragma once

#include "engine/core/Singleton.h"
#include "lessons/script/Lesson.h"

/// The pupil's progress file: which lessons are open, where each was left, and which are finished.
class SaveLoadLessonsProgress : public Component, public Singleton<SaveLoadLessonsProgress>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// A lesson has been added to the file.
    static inline Event<> afterSave;

    void LoadAllowLessons();
    /// A finished lesson stays finished.
    void SaveLesson(const Lesson& lesson);
    void TestSave() { SaveLesson({.path = "lesson1", .name = "1"}); }

    /// None while there is no usable file.
    std::optional<std::vector<Lesson>> lessons;
    QString savePath;

protected:
    void OnCreate() override;
    void OnStart() override;
};
