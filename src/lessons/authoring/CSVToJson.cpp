/*
 * Converts a semicolon-separated table into themes with their lessons and writes them as indented
 * JSON beside it. The component runs this on start, and outside teacher mode it disables itself
 * instead.
 */
#include "lessons/authoring/CSVToJson.h"

#include "foundation/files/AtomicFile.h"
#include "foundation/text/Numbers.h"
#include "lessons/player/LessonsController.h"
#include "lessons/script/LessonError.h"
#include "lessons/source/TeacherApp.h"

bool CSVToJson::CreateJsonLessonData()
{
    if (!LessonsController::IsTeacherMode()) {
        SetEnabled(false);
        return false;
    }
    try {
        const QString list = JsonEx::ToIndentedText(JsonEx::From(GetThemeItemsFromCSV()));
        return AtomicFile::Write(TeacherApp::LessonsFolder() + "/LessonsData_update.json", list.toUtf8());
    } catch (const LessonError&) {
        return false;
    }
}

std::vector<ThemeItemJson> CSVToJson::GetThemeItemsFromCSV()
{
    const QString path = TeacherApp::LessonsFolder() + "/LessonsData.csv";
    const auto table = AtomicFile::Read(path);
    if (!table)
        LessonError::Raise("Нет такого файла " + path + ' ');

    std::vector<ThemeItemJson> themes;
    for (const QString& row : QString::fromUtf8(*table).remove('\r').split('\n').mid(1)) {
        // Empty cells vanish and later ones move left, so a gap shifts the columns.
        const QStringList cells = row.split(';', Qt::SkipEmptyParts);
        if (cells.isEmpty())
            continue;
        // "-" continues the theme above; any other first cell opens a new theme, even if the row
        // is too short for a lesson.
        if (cells[0] != u"-")
            themes.emplace_back().SetName(cells[0]);
        if (themes.empty() || cells.size() < 5)
            continue;
        // "A;T;p;1.5;N" adds to theme A the lesson N with path p, lessonTheme T and version 1.5.
        // An unreadable version becomes 0.
        themes.back().lessons.push_back({.path = cells[2],
                                         .name = cells[4],
                                         .lessonTheme = cells[1],
                                         .version = Numbers::ParseFloat(cells[3]).value_or(0)});
    }
    return themes;
}
