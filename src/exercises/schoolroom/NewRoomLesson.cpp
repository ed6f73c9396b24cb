#include "exercises/schoolroom/NewRoomController.h"

#include "abacus/model/AbacusController.h"
#include "exercises/lessonroom/IRoomLesson.h"

namespace School {

void NewRoomController::StopReadySteadyGo()
{
    StopAllRoutines();
    _startTimer = false;
    _pauseTimer = true;
    _seqTimer = _startSeqTimer = 0;
    abacus->SetSeqTimer(0);
    abacus->SetNumberString({});
    abacus->ResetAbacus();
    submitButton.SetActive(false);
}

bool NewRoomController::CheckLessonMode(bool result, int seqAnswer, int inputAnswer)
{
    submitButton.SetActive(false);
    auto* lesson = Singleton<IRoomLesson>::I();
    if (mode != Mode::Lesson || !lesson)
        return mode == Mode::Lesson;

    lesson->WriteResult(seqAnswer, inputAnswer);
    if (result) {
        _allTimer = 0;
        _pauseTimer = true;
        lesson->ContinueLesson();
    } else {
        lesson->ReturnPreviousTask(SoundType::Bad);
    }
    return true;
}

} // namespace School
