#pragma once

#include <QDateTime>

/// The three clocks. The scaled and the real one move once a frame, and count seconds since start-up.
class Time
{
public:
    static constexpr float FixedDelta = 0.02f;
    /// A stall longer than this is not caught up on by the scaled clock.
    static constexpr double LongestFrame = 1.0 / 3;

    static double Now();
    static float Delta();
    static float Scale();
    static void SetScale(float scale);

    static double Real();
    static float RealDelta();

    static qint64 Frame();

    /// Local date and time.
    static QDateTime Calendar();
    /// The calendar as milliseconds since 1970-01-01 00:00 UTC, with the fraction of a millisecond that it has.
    static double CalendarMilliseconds();
    /// From now on the calendar runs on from `now` with the real clock, instead of reading the system's.
    static void SetCalendar(const QDateTime& now);

private:
    friend class FrameLoop;
    static void Advance(double realSeconds);
};
