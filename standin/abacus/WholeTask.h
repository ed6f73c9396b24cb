#pragma once

#include "standin/abacus/Alarm.h"
#include "standin/abacus/Board.h"

#include <vector>

namespace Standin {

/// A task that arrives in one piece or in chunks, and that the device then runs alone and reports on.
class WholeTask
{
public:
    WholeTask(Board& board, Clock& clock) : _board(board), _next(clock) {}

    /// Acknowledges the frame: with `refusal` where the device has a reason of its own to turn the task down.
    void Receive(Wire::Reader frame, std::optional<Wire::TaskVerdict> refusal);
    void BeadsMoved();
    void SummaryReceived();
    void StatsReceived();
    void Reset();

    Wire::GameFlags Flags() const { return _flags; }
    bool IsRunning() const { return _flags != Wire::GameFlags::Wait; }
    /// The targets of the last task that arrived whole.
    std::vector<int> Targets() const;

private:
    struct Item
    {
        int target = 0;
        std::chrono::milliseconds allowed{};
        quint16 answerTime = 0; ///< Milliseconds; 0 while the beads have not matched.
    };

    struct Plan
    {
        quint32 hash = 0;
        qint64 startTime = 0;
        std::chrono::milliseconds hintTime{};
        std::chrono::milliseconds checkTime{};
        size_t length = 0;
        std::vector<Item> items;
    };

    Wire::TaskVerdict Collect(Wire::Reader& frame, quint32 hash, quint8 first, int count);
    bool HasExpired(const Plan& plan) const;
    void Start();
    void Present(size_t index);
    void CloseItem();
    void Finish();
    void SendResults(int attempt);
    void SendStatsFrom(size_t first);
    QByteArray Summary() const;
    QByteArray Stats(size_t first) const;
    void SetFlags(Wire::GameFlags flags);

    Board& _board;
    Alarm _next;
    Wire::GameFlags _flags = Wire::GameFlags::Wait;
    Plan _arriving;
    Plan _plan;
    size_t _current = 0;
    qint64 _askedAt = 0;
    std::optional<size_t> _statsFrom; ///< Empty until the summary is acknowledged.
};

} // namespace Standin
