/*
 * Measures the time since construction and logs it on destruction; PrintTimer can also be called
 * in between, since it reads the clock without restarting it.
 */
#pragma once

#include "foundation/images/Colors.h"
#include "foundation/log/DebugEx.h"
#include "foundation/text/Numbers.h"
#include "foundation/text/StringEx.h"

#include <QElapsedTimer>

/// Logs how long its scope took.
class CodeTimer
{
public:
    explicit CodeTimer(QString timerName) : name(std::move(timerName)) { _sinceStart.start(); }
    ~CodeTimer() { PrintTimer(); }
    // A copy would log the same scope a second time.
    Q_DISABLE_COPY_MOVE(CodeTimer)

    void PrintTimer() const
    {
        // The clock counts milliseconds, so 1500 becomes 1.5.
        const QString seconds = Numbers::ToText(float(_sinceStart.elapsed()) / 1000);
        DebugEx::Log(QString("%1: %2 s.").arg(StringEx::AddColorTag(name, Colors::BlanchedAlmond), seconds));
    }

private:
    QString name;
    QElapsedTimer _sinceStart;
};
