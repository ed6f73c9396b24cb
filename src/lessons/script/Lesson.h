#pragma once

#include "foundation/json/Json.h"

/// One lesson, as the lesson list and the progress file know it.
struct Lesson
{
    bool operator==(const Lesson& other) const { return name == other.name && path == other.path; }

    /// Its folder in the lesson source.
    QString path = "lesson";
    QString name;
    QString lessonTheme;
    /// The step to resume at.
    int currState = 0;
    float version = 0;
    bool isOver = false;

    JSON_RECORD(Lesson, path, name, lessonTheme, currState, version, isOver)
};

/// A theme of the lesson list.
struct ThemeItemJson
{
    void SetName(const QString& value) { name = value; }

    QString name;
    std::vector<Lesson> lessons;

    JSON_RECORD(ThemeItemJson, name, lessons)
};
