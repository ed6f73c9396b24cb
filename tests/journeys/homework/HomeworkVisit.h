#pragma once

#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "exercises/schoolroom/NewRoomController.h"
#include "tests/support/DeviceJourney.h"

/// A pupil at the day's homework.
class HomeworkVisit : public DeviceJourney
{
protected:
    /// Changes the pupil's daily sets, as in "playtime = 20".
    void Plan(const QString& changes) { School().Data().Run("UPDATE homework_plan SET " + changes); }
    /// Leaves the beginner one set a day, of three numbers that are shown for a second each.
    void PlanOneSet(const QString& changes)
    {
        School().Data().Run("DELETE FROM homework_plan WHERE id > 1");
        Plan("start_time = 1000");
        Plan(changes);
    }

    void Arrive(const Demo::Person& pupil = Demo::Beginner, bool withAnimations = false)
    {
        EnterForHomework(pupil);
        Session::SetShowAnimation(withAnimations);
    }
    void StartSet() { Click("StartHomework"); }

    static NewRoomController& Room() { return *NewRoomController::I(); }
    static int RightAnswer() { return Room().CurrentSequence()->GetResult(); }
    static QString Board() { return TextOf("AnswerBoard/Number"); }

    void AwaitQuestion()
    {
        ASSERT_TRUE(RunUntil([] { return Room().submitButton.IsActive(); }, 60))
            << ShownTexts().join(" | ").toStdString();
    }
    void Enter(int answer)
    {
        for (const QChar digit : QString::number(answer))
            Click(QString("HomeworkPad/Key") + digit);
    }
    /// Waits for the question, and misses its answer by `error`.
    void Answer(int error = 0)
    {
        AwaitQuestion();
        Enter(RightAnswer() + error);
        Click("HomeworkPad/Submit");
    }
    /// The room has been loaded anew, and shows the shelf.
    void AwaitShelf()
    {
        ASSERT_TRUE(RunUntil([] { return ISchoolRoom::mode == Mode::Default; }, 60));
        ArriveInRoom();
    }

    /// One letter for each uploaded answer of the pupil's first set: R right, W wrong; in lower case for a second try.
    std::string Uploaded()
    {
        const auto row = School().Data().Row("SELECT results FROM homework ORDER BY id");
        std::string marks;
        for (const auto& answer : row["results"])
            marks += answer["repeat"] == true ? "wr"[answer["result"] == true] : "WR"[answer["result"] == true];
        return marks;
    }
    size_t Commits() { return School().Requests("commit-seq").size(); }
};
