#pragma once

#include "device/games/TaskGame.h"
#include "device/protocol/DeviceMessages.h"
#include "engine/core/Singleton.h"

/// Turns exercises into whole tasks, and keeps what the devices report about them.
class EKInput : public Component, public Singleton<EKInput>
{
    Q_OBJECT
    QML_ELEMENT

public:
    /// Nothing is sent. `speed` and `hint` are milliseconds; `sequence` holds the operations' texts.
    static TaskGame CreateTask(GameType gameType, float startDelay, float speed, float hint, bool inString, bool inMind,
                               const QStringList& sequence, const std::optional<GameSequence>& multSequence);
    /// Sends a sequence of the current homework to the last-used device.
    TaskGame SendHomeworkSeq(const GameSequence& sequence, float startDelay);

    void ShowHomeworkStartDelay();
    void ShowHomeworkTime() const;
    /// What is left of `target` seconds since the last summary, or `defaultValue` when nothing is; 0 before any.
    float GetWaitTimeForEA(float target, float defaultValue) const;

    /// A device has sent a task's statistics: whether every answer was right, and the statistics.
    Event<bool, const MsgTestClass1Stats&> OnEASubmit;

    std::optional<TaskGame> currentGame;
    std::optional<MsgTestClass1Summary> summary;
    std::optional<MsgTestClass1Stats> stat;

protected:
    void OnStart() override;

private:
    void OnGetSummary(const MsgTestClass1Summary& received);

    double _sendHomeworkTime = 0.0;
    double _homeworkStartTime = 0.0;
    double _lastSummaryTime = 0.0;
};
