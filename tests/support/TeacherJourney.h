#pragma once

#include "tests/support/DeviceJourney.h"

/// A journey through the teacher's edition.
class TeacherJourney : public DeviceJourney
{
public:
    /// Ends on the sign-in form.
    void OpenTeacherForm(QSize windowSize = {1280, 720});
    void SubmitTeacherForm(const Demo::Person& person);
    /// From launch to the list of groups.
    void EnterAsTeacher(QSize windowSize = {1280, 720});

    /// Switches on and saves that many more devices, whose pupils answer rightly, and waits until all are ready.
    void AddClassDevices(int count);
    /// Adds that many pupils to the school's group "Little Beads". Call it before its class list is opened.
    void Enrol(int count);
    void OpenClassList(const QString& group = "Little Beads");
    /// Ticks everybody who is not online, and hands the devices out.
    void SeatClass();

    /// `topic` is a path such as "S/5".
    void StartExample(const QString& game, const QString& topic);
    /// Waits for the answer screen. Without a text, the class is right.
    void AnswerForClass(const QString& answer = {});

    void Pick(const QString& dropdown, const QString& option);
    /// The shown rows of that name, top to bottom; and the one that has this text.
    static std::vector<SceneObject> Rows(const QString& name);
    static SceneObject RowWith(const QString& name, const QString& text);
    static QString Cell(const SceneObject& row, const QString& column);
    /// A pupil's row of the results: "right", "wrong" or "waiting".
    static QString MarkOf(const QString& pupil);
    static QString ResultOf(const QString& pupil, const QString& column);
};
