#pragma once

#include "abacus/model/AbacusController.h"
#include "lessons/player/LessonsController.h"
#include "tests/support/DeviceJourney.h"

/// A pupil of the school edition, on the way to and through the lessons.
class LessonJourney : public DeviceJourney
{
protected:
    static inline const QString FirstTheme = "The beads";
    static inline const QString FirstLesson = "1. Meet the abacus";
    static inline const QString SecondLesson = "2. Adding and taking away";

    LessonJourney();

    /// From launch into the lesson scene.
    void EnterSchool(QSize windowSize = {1280, 720});
    void GoToLessonScene();
    /// Opens the list, unfolding the theme if need be.
    void OpenTheme(const QString& theme);
    void StartLesson(const QString& theme = FirstTheme, const QString& lesson = FirstLesson);
    /// Has the school serve these rows as the first lesson, whose clips they may use.
    void ServeScript(const QStringList& rows);
    /// A row for an example, with ten seconds for a number and the hint four before their end.
    static QString Row(const QString& action, const QString& clip, const QString& operations);
    void LeaveLesson();

    /// Sets each running result as its number appears, on the device if one is given, until the step is over.
    void SolveStep(Standin::Abacus* device = nullptr);
    void PlayToTheEnd(Standin::Abacus* device = nullptr);
    void SetBeads(int number);
    void Answer(int number);

    static LessonsController& Lessons() { return *LessonsController::I(); }
    static QString Caption() { return Lessons().abacus->displayText->Text(); }
    bool WaitForCaption(const QString& text);
    bool WaitToHear(const QString& clipPrefix);
    static bool IsOffered(const QString& lesson);
    /// The progress file's records, as "path:step" with "!" for a finished one.
    static QStringList SavedProgress();
    static bool WasLogged(const QString& text);

    /// The names of the clips that were started, in order.
    QStringList heard;

private:
    Lifetime _lifetime;
};
