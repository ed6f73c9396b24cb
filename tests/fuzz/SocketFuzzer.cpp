#include "net/events/ClassroomEvents.h"
#include "net/events/ServerCommand.h"
#include "net/socket/OneShot.h"
#include "tests/fuzz/Quiet.h"

#include <cstdint>

namespace {

/// The records that a classroom frame is read into. ClassroomFuzzer.cpp gives the frames to the teacher's handler.
void ReadClassroomFrame(const QString& frame)
{
    const auto event = WsApiBase::Parse(frame);
    if (!event)
        return;
    event->GetString();
    event->GetInt();
    if (const auto answer = event->Get<ResultEvent>())
        answer->responseInt();
    event->Get<SequanceEvent>();
    event->Get<InfoLessonEvent>();
    event->Get<StartWSApiEvent>();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    ReadClassroomFrame(text);
    // The lookup server's answer about a device, and a device that a scan of the network has found.
    OneShot::ProcessWsResponse<ServerStatusCommand>(text, Api::Reply<ServerStatusCommand>::SelfContained([](auto) {}));
    return 0;
}
