#pragma once

#include "device/protocol/DeviceMessages.h"
#include "foundation/store/Student.h"
#include "net/events/ClassroomEvents.h"

class EKelinta;

namespace Quillon {

enum class StatType {
    None = 0,     ///< No answer yet.
    EKelinta = 1, ///< An abacus has reported a whole task.
    Online = 2,   ///< One answer: from the classroom socket, or of a step game.
};

/// One report about one pupil, or several of them merged.
struct Stat
{
    explicit Stat(StudentPtr pupil) : student(std::move(pupil)) {}
    Stat(std::shared_ptr<EKelinta> device, StudentPtr pupil)
        : kelinta(std::move(device)), type(StatType::EKelinta), student(std::move(pupil))
    {}
    Stat(ResultEvent result, StudentPtr pupil)
        : type(StatType::Online), resultEvent(std::move(result)), student(std::move(pupil))
    {}

    int UserId() const { return student->UserId(); }
    /// Empty without a device.
    QString MAC() const;

    std::shared_ptr<EKelinta> kelinta;
    StatType type = StatType::None;
    std::optional<MsgTestClass1Summary> summary;
    std::optional<MsgTestClass1Stats> stat;
    double okAverageMs = 0;
    int okNum = 0;
    int count = 0;
    int mistakes = 0;
    QString mistakesText;
    std::optional<ResultEvent> resultEvent;
    StudentPtr student;
    /// The number on the beads when the task ended.
    int digits = 0;
    int actions = 0;
};

using StatList = std::vector<Stat>;

} // namespace Quillon
