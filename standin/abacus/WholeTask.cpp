#include "standin/abacus/WholeTask.h"

#include <algorithm>

namespace Standin {

using namespace std::chrono_literals;
using namespace Wire;
using std::chrono::milliseconds;

namespace {

constexpr int MaxChunk = 20;
constexpr size_t StatsPerFrame = 48;
constexpr int MaxAttempts = 5;
constexpr auto ResendAfter = 2s;

} // namespace

void WholeTask::Receive(Reader frame, std::optional<TaskVerdict> refusal)
{
    const auto first = frame.Take<quint8>();
    const auto count = frame.Take<quint8>();
    const auto hash = frame.Take<quint32>();
    const TaskVerdict verdict = refusal ? *refusal : Collect(frame, hash, first, count);
    _board.Send(Reply::TaskAck, Writer().Put(hash).Put(verdict).Bytes());

    if (verdict != TaskVerdict::Ok)
        _arriving = {};
    else if (_arriving.items.size() == _arriving.length)
        Start();
}

TaskVerdict WholeTask::Collect(Reader& frame, quint32 hash, quint8 first, int count)
{
    if (first == 0) {
        _arriving = {.hash = hash,
                     .startTime = frame.Take<qint64>(),
                     .hintTime = milliseconds(frame.Take<quint16>()),
                     .checkTime = milliseconds(frame.Take<quint16>()),
                     .length = frame.Take<quint16>()};
        frame.Take<quint16>(); // two timings for the lights
    }
    if (hash != _arriving.hash || first != static_cast<quint8>(_arriving.items.size()))
        return TaskVerdict::BadData;
    if (count == 0 || count > MaxChunk || _arriving.items.size() + count > _arriving.length)
        return TaskVerdict::BadLength;

    for (int i = 0; i < count; ++i) {
        const auto word = frame.Take<quint32>();
        const auto target = FromBcd(word & 0xFFFFFF);
        const int multiplier = static_cast<int>(word >> 24) - 0x7F;
        if (!target || multiplier < 1)
            return TaskVerdict::BadData;
        _arriving.items.push_back({*target, multiplier * _arriving.checkTime});
    }
    if (!frame.AtEnd())
        return TaskVerdict::BadData;
    return _arriving.items.size() == _arriving.length && HasExpired(_arriving) ? TaskVerdict::Expired : TaskVerdict::Ok;
}

bool WholeTask::HasExpired(const Plan& plan) const
{
    milliseconds duration{};
    for (const Item& item : plan.items)
        duration += item.allowed;
    return plan.startTime < _board.DeviceTime() - duration.count();
}

void WholeTask::Start()
{
    _plan = std::exchange(_arriving, {});
    SetFlags(GameFlags::TaskStarting);
    _next.Set(std::max(0ms, milliseconds(_plan.startTime - _board.DeviceTime())), [this] {
        SetFlags(GameFlags::Task);
        Present(0);
    });
}

void WholeTask::Present(size_t index)
{
    _current = index;
    _askedAt = _board.DeviceTime();
    _next.Set(_plan.items[index].allowed, [this] { CloseItem(); });
    _board.Ask(_plan.items[index].target);
    BeadsMoved();
}

void WholeTask::BeadsMoved()
{
    if (_flags != GameFlags::Task || _current == _plan.items.size())
        return;
    Item& item = _plan.items[_current];
    if (item.answerTime == 0 && _board.Beads() == item.target)
        item.answerTime = static_cast<quint16>(std::clamp<qint64>(_board.DeviceTime() - _askedAt, 1, 0xFFFF));
}

void WholeTask::CloseItem()
{
    const Item& item = _plan.items[_current++];
    const bool needsHint = item.answerTime == 0 && _plan.hintTime > 0ms;
    if (needsHint)
        _board.ShowHint(item.target);

    // A hint does not hold up the next item: the class follows one screen.
    if (_current < _plan.items.size())
        Present(_current);
    else
        _next.Set(needsHint ? _plan.hintTime : 0ms, [this] { Finish(); });
}

void WholeTask::Finish()
{
    _statsFrom.reset();
    SetFlags(GameFlags::TaskResults);
    _board.GameOver();
    SendResults(1);
}

void WholeTask::SendResults(int attempt)
{
    if (attempt > MaxAttempts)
        return SetFlags(GameFlags::Wait);
    _next.Set(ResendAfter, [this, attempt] { SendResults(attempt + 1); });
    if (_statsFrom)
        _board.Send(Reply::TaskStats, Stats(*_statsFrom));
    else
        _board.Send(Reply::TaskSummary, Summary());
}

void WholeTask::SummaryReceived()
{
    if (_flags == GameFlags::TaskResults && !_statsFrom)
        SendStatsFrom(0);
}

void WholeTask::StatsReceived()
{
    if (_flags == GameFlags::TaskResults && _statsFrom)
        SendStatsFrom(*_statsFrom + StatsPerFrame);
}

void WholeTask::SendStatsFrom(size_t first)
{
    if (first < _plan.items.size()) {
        _statsFrom = first;
        return SendResults(1);
    }
    _next.Cancel();
    SetFlags(GameFlags::Wait);
}

QByteArray WholeTask::Summary() const
{
    int right = 0;
    int totalTime = 0;
    for (const Item& item : _plan.items) {
        right += item.answerTime > 0;
        totalTime += item.answerTime;
    }
    const int averageTime = right > 0 ? totalTime / right : 0;
    return Writer().Put(right, 2).Put(averageTime, 2).Put(0, 2).Put(_plan.hash).PutBlock({}, 32).Bytes();
}

QByteArray WholeTask::Stats(size_t first) const
{
    const size_t count = std::min(StatsPerFrame, _plan.items.size() - first);
    Writer payload;
    payload.Put(first, 1).Put(count, 1).Put(_plan.hash);
    for (size_t i = 0; i < StatsPerFrame; ++i)
        payload.Put<quint16>(i < count ? _plan.items[first + i].answerTime : 0);
    return payload.Bytes();
}

void WholeTask::SetFlags(GameFlags flags)
{
    _flags = flags;
    _board.SendStatus();
}

void WholeTask::Reset()
{
    _next.Cancel();
    _arriving = {};
    _flags = GameFlags::Wait;
}

std::vector<int> WholeTask::Targets() const
{
    std::vector<int> targets;
    for (const Item& item : _plan.items)
        targets.push_back(item.target);
    return targets;
}

} // namespace Standin
