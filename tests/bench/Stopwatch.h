#pragma once

#include "tests/bench/Measure.h"
#include "tests/support/Frames.h"

#include <QThread>

/// Makes a journey draw its frames, at the application's own pace or as fast as it can, and times them.
template <class Base>
class Stopwatch : public Base
{
public:
    using Base::Step;

    void Step() override
    {
        const double start = Measure::Seconds();
        Base::Step();
        if (draws)
            Measure::Draw(Base::Window());
        frames.push_back((Measure::Seconds() - start) * 1000);

        while (paced && Measure::Seconds() < start + Frames::Length) {
            QThread::usleep(500);
            Base::Settle();
        }
    }

protected:
    /// The 95th percentile of the frames of `play`, in milliseconds.
    void ReportFrames(const char* name, const std::function<void()>& play)
    {
        frames.clear();
        play();
        Measure::Report(name, Measure::Percentile95(frames));
    }

    bool draws = true;
    bool paced = false;
    std::vector<double> frames;
};
