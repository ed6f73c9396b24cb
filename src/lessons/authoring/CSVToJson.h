#pragma once

#include "engine/core/Component.h"
#include "lessons/script/Lesson.h"

/// In teacher mode, makes the lesson list that a source serves out of the table "LessonsData.csv".
class CSVToJson : public Component
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// False when no list was written.
    Q_INVOKABLE bool CreateJsonLessonData();
    /// Throws when the table cannot be read.
    static std::vector<ThemeItemJson> GetThemeItemsFromCSV();

protected:
    void OnStart() override { CreateJsonLessonData(); }
};
