#include "foundation/store/QuorApp.h"
#include "foundation/text/Numbers.h"
#include "net/socket/WebSocketEx.h"
#include "teacher/results/GroupLesson.h"
#include "teacher/socket/WSApi.h"
#include "tests/fuzz/Quiet.h"

#include <QCoreApplication>

#include <cstdint>

namespace {

using namespace Quillon;

/// The teacher's line to the classroom, with a class of two pupils whose answers are gathered as the live results
/// panel gathers them. Its socket is never opened: the frames are handed to its handler as the socket would.
struct Classroom
{
    Classroom()
    {
        for (const int id : {17, 18}) {
            auto pupil = std::make_shared<Student>();
            pupil->id = pupil->dbId = id;
            pupils.push_back(pupil);
        }
        api.InitEvents().SetWsApi(api);
        api.websocket =
            std::make_shared<WebSocketEx>("wss://127.0.0.1/socket.io/", true, api.events.get(), WsTarget::ServerWSApi);
        Api::WSApiEventsHandler::recievedResultCall.Subscribe(lifetime,
                                                              [this](const ResultEvent& answer) { Take(answer); });
    }

    void Take(const ResultEvent& answer)
    {
        QuorApp::GetOnlineStatus(answer.token);
        for (const StudentPtr& pupil : pupils) {
            if (pupil->UserId() != answer.token)
                continue;
            const Stat merged = lesson.SaveStatForExample(Stat(answer, pupil));
            Numbers::Fixed(merged.resultEvent ? merged.resultEvent->result.speed / 1000 : 0.0f, 2);
        }
    }

    /// Each line of the input is one frame, so that an announced exercise can meet its answers.
    void Play(const QString& frames)
    {
        QuorApp::ResetOnlineUsers();
        lesson.Start();
        WebSocketEx& socket = *api.websocket;
        api.events->OnFirstMessage(socket);
        // No exercise is announced before the input's own frames.
        api.events->OnMessage(socket, {.Data = R"(42["sequance",{"hashSequence":""}])"});
        for (const QString& frame : frames.split('\n'))
            api.events->OnMessage(socket, {.Data = frame, .RawData = frame.toUtf8()});
        // The example's rows, and the lesson's once it ends.
        lesson.GetStatForExample();
        lesson.ResetCurrentExample();
        lesson.GetLessonStats();
        api.events->OnError(socket, {.Message = frames.left(40)});
        api.events->OnClose(socket, std::nullopt);
    }

    int argc = 1;
    char name[10] = "classroom";
    char* argv[1] = {name};
    QCoreApplication application{argc, argv};
    Api::WSApi api;
    std::vector<StudentPtr> pupils;
    GroupLesson lesson{nullptr};
    Lifetime lifetime;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Classroom classroom;
    classroom.Play(QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    return 0;
}
