#pragma once

#include "net/records/HomeworkResult.h"
#include "net/saves/SaveBase.h"

namespace Saves {

/// The state of a running homework, from which it goes on after a crash or a restart.
class SaveFile : public SaveBase
{
public:
    void SetDefaults() override { last_homework_result.clear(); }

    int last_homework_id = 0;
    /// Seconds used so far.
    float last_homework_timer = 0.0f;
    std::vector<HomeworkResult> last_homework_result;
    /// Unused, but part of the file format.
    quint64 dateOnline = 0;

protected:
    void Read(const Json& json) override;
    void Write(Json& json) const override;
};

} // namespace Saves

using Saves::SaveFile;
