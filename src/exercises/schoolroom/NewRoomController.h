#pragma once

#include "abacus/hands/LessonRoles.h"
#include "app/roles/ISchoolRoom.h"
#include "device/roles/DeviceRoles.h"
#include "engine/core/Singleton.h"
#include "exercises/input/INumpadInput.h"
#include "exercises/schoolroom/SchoolType.h"
#include "net/exercise/GameSequence.h"
#include "net/records/HomeworkResult.h"

class AbacusController;
class BoardController;
class EKelinta;
class Field;
class SceneCamera;
class UINumpadInput;

namespace School {

/// The runner of the school room. In the study it plays the day's homework, one sequence after another; in the
/// classroom, the steps of a lesson. Each section below is implemented in the file that it names.
class NewRoomController : public Component,
                          public Singleton<NewRoomController>,
                          public ISchoolRoom,
                          public ISubmitAcceptor,
                          public ILessonRoom,
                          public IDeviceHomework
{
    Q_OBJECT
    QML_ELEMENT
    Q_MOC_INCLUDE("abacus/model/AbacusController.h")
    Q_MOC_INCLUDE("app/camera/SceneCamera.h")
    Q_MOC_INCLUDE("engine/widgets/Field.h")
    Q_MOC_INCLUDE("exercises/input/UINumpadInput.h")
    SCENE_OBJECT(mainCamera)
    /// Poses for answering on the beads, and for multiplying.
    SCENE_OBJECT(abacusCamera)
    SCENE_OBJECT(abacusMultCamera)
    SCENE_REF(SceneCamera, sceneCamera)
    SCENE_REF(AbacusController, abacus)
    SCENE_LIST(School::SchoolType, schoolTypes)
    SCENE_OBJECT(submitButton)
    // Only a room that plays homework has these.
    SCENE_OBJECT(anotherTryPanel)
    SCENE_OBJECT(multipleHelpButton)
    SCENE_REF(UINumpadInput, numpadInput)
    SCENE_REF(Field, displayInput)
    SCENE_VALUE(bool, onStartupInit, true)

public:
    // NewRoomController.cpp: the mode, the way in and out, and the clocks.

    /// The mode of a room that runs without a session.
    Mode testMode = Mode::Default;
    /// A lesson's step is being solved in the mind.
    static inline bool isMindActive = false;

    /// True when the pupil works on the abacus, false in the mind.
    static bool Eabacus();
    static void SetEabacus(bool value) { _eabacus = value; }
    /// The whole sequence is shown as one line.
    static bool Inline();
    static GameType homeworkType();
    /// The school panel's; absent without that panel.
    static SceneObject FeedbackButton();

    void Init();
    void UpdateMode();
    /// Goes on with a set that was left half played.
    void ApplySave();
    void OnExit(bool goStandardGames) override;
    /// The timer of one number.
    Q_INVOKABLE void StartTimer(float seconds);
    Q_INVOKABLE void TimerEnd();

    /// Seconds counted against the set's play time.
    float UsedTime() const { return _allTimer; }
    const std::optional<GameSequence>& CurrentSequence() const { return _currentSeq; }
    bool IsLessonRoom() const override { return testMode == Mode::Lesson; }
    bool IsAnsweredOnAbacus() const override { return Eabacus(); }

    // NewRoomInput.cpp: where the answer is entered and shown.

    void ShowNumpad(bool flag);
    void ShowInput(bool flag);
    /// Without `setInput`, the abacus's caption shows the text too.
    void SetDisplayString(const QString& text, bool setInput);
    void SetCurrentNumber(int number, bool selectAll);
    /// 0 for a text that is no number.
    int GetCurrentNumber() const { return ReadAnswer().value_or(0); }

    // NewRoomPlayback.cpp: getting a homework sequence and showing it.

    /// Plays `seq` again or, without one, asks for a new one.
    void ShowNextSequence(std::optional<GameSequence> seq);
    void AnotherTry(const GameSequence& needSequance) { ShowNextSequence(needSequance); }
    void SequenceLoaded(std::optional<GameSequence> sequence, bool repeat);
    /// Also raises or takes down the offline panel, and schedules the next try.
    bool IsNullSeq(const std::optional<GameSequence>& sequence);
    Routine ReadySteadyGo(GameSequence newSequence);
    Q_INVOKABLE void CheckAnswer(bool obj);
    void PaintCurrentSeq();
    Q_INVOKABLE void OnHelp();
    Q_INVOKABLE void Test(int num);

    // NewRoomDevice.cpp: the same on the electronic abacus.

    /// Moves the time saved or lost on one step onto the sequence's last numbers.
    static void ApplyBonusTime(GameSequence& seq, int index);
    void OnDigitsChanged(EKelinta& device, int value);
    void OnButtonPressed(EKelinta& device, int count);

    // NewRoomAnswers.cpp: grading, the second try and the results.

    Q_INVOKABLE void OnSubmit() override { OnSubmit(true, true, false); }
    Q_INVOKABLE void OnSubmit(bool needDelay) { OnSubmit(needDelay, true, false); }
    void OnSubmit(bool needDelay, bool showGrandpaAnim, bool isSkip);
    void SaveResult(const HomeworkResult& homeworkResult, bool isSkip);
    void BackupHomework(const HomeworkResult& homeworkResult);
    void OnWriteCallback();
    void AnimationProcessing(bool needDelay, const HomeworkResult& homeworkResult);
    Q_INVOKABLE void AnotherTry();
    Q_INVOKABLE void Skip();

    // NewRoomLesson.cpp: the steps of a lesson.

    /// Brings the camera to the abacus, and plays the lesson player's current step.
    void RunLessonState();
    /// Paints the beads that must move, now and after each move.
    void ShowHint(bool wasHint);
    /// Stops whatever the room is playing.
    void StopReadySteadyGo();
    /// True when the lesson has taken the answer.
    bool CheckLessonMode(bool result, int seqAnswer, int inputAnswer);

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    /// Never in a lesson, whatever homework is waiting.
    static bool IsMult();
    /// The beads take the place of the number pad.
    static bool IsBeadInput();
    void InitHomework();
    void CheckHomeworkTimer();
    void FrameRoom(QSizeF sensorSize = {36, 24}) const;

    void ShowMultInput(bool flag);
    /// Nothing for a text that is no number.
    std::optional<int> ReadAnswer() const;

    void PrepareDictation(std::vector<Operation>& operations) const;
    Routine CountDown(bool onDevice, float delay);
    Routine AskProduct(bool onDevice);
    Routine FlashNumbers();
    void ShowNumber(int index, float extraTime);
    void OpenAnswer(bool onDevice);

    /// False when the time has run out before the last number.
    Task<bool> FlashNumbersOnDevice();
    Routine WaitWhileBeadsAreClear();
    Routine FollowLine();
    Routine FollowStep(int index);
    void FailFrom(int index);

    void ShowVerdict(bool isRight);
    void ShowMistake(int answer, bool tellDevice, bool onCaption);
    void React(bool isRight, const Action& done);

    void ShowLessonExample();
    Routine WaitFirstNumberOnEabacus(Action callback);
    Routine ReadySteadyGoLesson(GameSequence newSequence);
    Routine ShowLessonNumber(int index, bool onDevice);
    Routine AskLessonResult(bool onDevice);
    /// Until the beads show the running total. A positive `hintTimer` is the seconds until a hint.
    Routine WaitAnswer(float hintTimer);
    void PaintHint(bool obj);

    static inline bool _eabacus = false;

    QPointer<BoardController> boardCtrl;
    /// Owns the replies and reactions that are awaited, which leaving the room drops.
    Lifetime _visit;
    Lifetime _hint;

    std::optional<GameSequence> _currentSeq;
    /// What ShowNextSequence was last asked for.
    std::optional<GameSequence> _requestedSeq;
    int getSeqErrorCount = 0;
    int _currentIndex = 0;
    float _currentDelay = 0;
    /// The total of the numbers shown so far.
    int _result = 0;
    bool lastHomeworkConnected = false;

    // The timer of one number.
    bool _startTimer = false;
    float _seqTimer = 0;
    float _currentTimer = 0;

    // The homework clock.
    bool _pauseTimer = true;
    /// Seconds spent on the current sequence.
    float _timer = 0;
    float _allTimer = 0;
    /// `_allTimer` when the current sequence began.
    float _startSeqTimer = 0;
    /// The play time is used up, so the set ends with this answer.
    bool _needClose = false;

    bool inputActive = false;
    bool submitPressed = false;
    bool _needAnotherTry = false;
    int winStreak = 0;
    std::vector<HomeworkResult> homeworkResults;
    /// A wrong first try; while `resultSaved` is false, leaving the room stores it.
    HomeworkResult lastResult;
    bool resultSaved = true;
    /// The set ends when both the grandpa's reaction and the upload have.
    bool _reacting = false;
    bool needOnWriteCallback = false;
};

} // namespace School

using School::NewRoomController;
