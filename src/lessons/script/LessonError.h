#pragma once

#include <QString>

#include <stdexcept>

/// A lesson cannot be built. Its text has been reported by the time it is caught.
class LessonError : public std::runtime_error
{
public:
    explicit LessonError(const QString& text) : std::runtime_error(text.toStdString()) {}

    /// Logs the text, shows it to a teacher, and throws it.
    [[noreturn]] static void Raise(const QString& text);
};
