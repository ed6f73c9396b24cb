#pragma once

#include <QFile>
#include <QQuickWindow>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <vector>

/// What the bare scene and the application are both measured with.
namespace Measure {

inline double Seconds()
{
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// Since ./bench started this process.
inline double SecondsSinceLaunch()
{
    return Seconds() - qgetenv("BENCH_LAUNCHED").toDouble();
}

/// "VmHWM" is the peak, "VmRSS" the present size.
inline double Megabytes(const QByteArray& field)
{
    QFile status("/proc/self/status");
    status.open(QIODevice::ReadOnly);
    const QByteArray text = status.readAll();
    return std::strtod(text.constData() + text.indexOf(field) + field.size() + 1, nullptr) / 1024;
}

inline double Percentile95(std::vector<double> samples)
{
    std::ranges::sort(samples);
    return samples.at(samples.size() * 95 / 100);
}

/// Draws and presents one frame, now.
inline void Draw(QQuickWindow& window)
{
    window.update();
    QEvent request(QEvent::UpdateRequest);
    static_cast<QObject&>(window).event(&request);
}

inline void Report(const char* name, double value)
{
    std::printf("measured %s %lld\n", name, std::llround(value * 1000));
}

} // namespace Measure
