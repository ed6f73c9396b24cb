#include "engine/core/Time.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>

namespace {

struct Clocks
{
    double now = 0;
    double real = 0;
    float delta = 0;
    float realDelta = 0;
    float scale = 1;
    qint64 frame = 0;
    std::optional<qint64> calendarAtStart;
} clocks;

qint64 RealMilliseconds()
{
    return std::llround(clocks.real * 1000);
}

} // namespace

double Time::Now()
{
    return clocks.now;
}
float Time::Delta()
{
    return clocks.delta;
}
float Time::Scale()
{
    return clocks.scale;
}
void Time::SetScale(float scale)
{
    clocks.scale = std::max(scale, 0.0f);
}
double Time::Real()
{
    return clocks.real;
}
float Time::RealDelta()
{
    return clocks.realDelta;
}
qint64 Time::Frame()
{
    return clocks.frame;
}

QDateTime Time::Calendar()
{
    return clocks.calendarAtStart ? QDateTime::fromMSecsSinceEpoch(*clocks.calendarAtStart + RealMilliseconds())
                                  : QDateTime::currentDateTime();
}

double Time::CalendarMilliseconds()
{
    if (clocks.calendarAtStart)
        return double(*clocks.calendarAtStart) + clocks.real * 1000;
    using namespace std::chrono;
    return duration<double, std::milli>(system_clock::now().time_since_epoch()).count();
}

void Time::SetCalendar(const QDateTime& now)
{
    clocks.calendarAtStart = now.toMSecsSinceEpoch() - RealMilliseconds();
}

void Time::Advance(double realSeconds)
{
    const double scaled = std::min(realSeconds, LongestFrame) * clocks.scale;
    clocks.now += scaled;
    clocks.real += realSeconds;
    clocks.delta = float(scaled);
    clocks.realDelta = float(realSeconds);
    ++clocks.frame;
}
