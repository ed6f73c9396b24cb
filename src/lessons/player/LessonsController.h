#pragma once

#include "abacus/hands/LessonRoles.h"
#include "app/roles/LessonRoles.h"
#include "device/protocol/EKProtocol.h"
#include "device/roles/DeviceRoles.h"
#include "engine/widgets/ModalWindow.h"
#include "lessons/script/Lesson.h"
#include "lessons/script/LessonCreator.h"
#include "net/NetFwd.h"

class AbacusController;
class ControlAnim;
class ControlAudio;

/// The lesson player. For each step the presenter speaks its clip, and then its action runs: a demonstration, an
/// example for the pupil, a check of their statistics, or nothing. It is declared in the root of the lesson scene.
class LessonsController : public Component,
                          public Singleton<LessonsController>,
                          public IRoomLesson,
                          public ILessonPlayer,
                          public ILessonDemonstration,
                          public IDeviceLesson
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("abacus/model/AbacusController.h")
    Q_MOC_INCLUDE("lessons/presenter/ControlAnim.h")
    Q_MOC_INCLUDE("lessons/presenter/ControlAudio.h")
    SCENE_REF(LessonCreator, lessonCreator)
    SCENE_REF(ControlAnim, controlAnim)
    SCENE_REF(ControlAudio, controlAudio)
    SCENE_REF(AbacusController, abacus)
    /// Shown when a control check fails.
    SCENE_REF(ModalWindow, _controlBanner)
    SCENE_VALUE(bool, showSkipBackButtons, false)
    /// Lessons come from the teacher's folders, no progress is saved, and a script's errors are shown.
    SCENE_VALUE(bool, isTeacherMode, false)

public:
    static inline Event<> StartedLesson;
    /// With the step's index and the number of steps.
    static inline Event<int, int> CurrentStateChanged;

    static bool IsRunning() { return I() && I()->inLesson; }
    static bool IsTeacherMode() { return I() && I()->isTeacherMode; }

    // LessonsController.cpp: starting and ending.

    /// Fetches the lesson, and starts it where it was left.
    void SetLesson(const Lesson& lesson);
    void PickTeacherLesson(const QString& loadedText, const LessonCreator::Clips& audioClips);
    void StartLesson();
    /// `result` is true when the last step was passed.
    void EndLesson(bool result) override;
    void SaveLesson();
    /// The scene's own listeners leave the static events; the lesson panel outlives the scene and stays.
    void ClearAllEvents();

    int CurrentState() const override { return _currentState; }
    void SetCurrentState(int index);
    const LessonState& GetCurrentState() const;
    TypeAction CurrentAction() const override;
    /// The kind of the step before the current one.
    TypeAction LastState() const;
    float GetHintTime() const override { return GetCurrentState().hintTime; }
    QStringList GetOperations() const override { return GetCurrentState().operations; }
    std::pair<float, QStringList> GetOperationsAndTime() const
    {
        return {GetCurrentState().checkTime, GetOperations()};
    }
    std::optional<GameSequence> CreateCurrentGameSeq() const override;
    int GetFirsNumOperation() const;
    int GetNeedNum() const override { return setFirst ? GetFirsNumOperation() : 0; }

    // LessonsControllerSteps.cpp: from step to step.

    /// The current step's clip has ended.
    void PlayState();
    void Hands();
    void Abacus() { RunExample(false); }
    void Mind() { RunExample(true); }
    void Control();
    void Audio() { ContinueLesson(); }
    void SetNumberOnAbacus();
    void SetDataToHomework(Homework& homework) const;
    void WriteResult(int seqAnswer, int inputAnswer) override;

    /// After a hint the step is repeated.
    void ContinueLesson() override;
    /// The outcome of a control check.
    void ContinueLesson(bool result);

    // LessonsControllerReturns.cpp: repeats, returns and jumps.

    void ReturnPreviousTask(SoundType soundType) override;
    /// The current step's action again, after a phrase.
    void RepitAction(SoundType soundType);
    /// The current step again from its clip, or from its error step.
    Q_INVOKABLE void RepitState();
    void PlayScheduled(int indexState, bool needSound, SoundType sound);
    /// Moves the lesson by so many steps.
    void PlayState(int delta);
    /// Stops all that runs in the room, before a jump.
    void ClearScene();

    // The roles that the folders below know the player by.

    bool IsInLesson() const override { return inLesson; }
    bool IsInState() const override { return inState; }
    void ToggleAudioPause() override;
    bool SetsFirstNumber() const override { return setFirst; }
    bool Nullifies() const override { return nullify; }
    void StopNullifying() override { nullify = false; }
    std::vector<LessonExercise> LessonExercises() const override;
    int CurrentLessonState() const override { return _currentState; }

    LessonStates states;
    bool inLesson = false;
    /// The current step's action is in progress.
    bool inState = false;
    bool isControl = false;
    bool nullify = false;

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    int StateCount() const { return static_cast<int>(states.size()); }
    void PickLesson();
    void PrepareToPick(int firstState);
    void Celebrate();
    void StopSteps();

    void EKelintaHelperLoaded();
    void DigitsChanged(int value);
    void OnTestStateChanged(TestStepState state);

    void RunExample(bool inMind);
    Routine ContinueLessonRoutine(bool increaseCountState, bool playSound);
    void ClearAbacus();
    static bool IsCameraHome();
    void FlyHome(const std::function<void()>& arrived = {});
    /// The index of the step to return to; none when the script names no such step.
    std::optional<int> ErrorState() const;

    std::optional<Lesson> _lesson;
    int _currentState = 0;
    /// Owns what the camera and the presenter are to call back, so that a jump or the lesson's end drops it.
    Lifetime _pending;
};
