/*
 * Checks what the connect button of ClientStudent does when no pupil has been entered: one click
 * logs one critical message. A message handler, in place for the length of each test, keeps such
 * messages in a list that the test reads.
 */
#include "teacher/reports/ClientStudent.h"
#include "engine/widgets/Button.h"
#include "tests/support/InlineScene.h"

namespace {

/// The errors logged since the handler was put in place.
QStringList logged;

void KeepErrors(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other kinds of message are swallowed while the handler is in place.
    if (type == QtCriticalMsg)
        logged << text;
}

} // namespace

class ClientStudentTest : public InlineScene
{
protected:
    void SetUp() override
    {
        Load(R"(import Vandelix.Teacher
            Item { width: 600; height: 400
                Field { id: pupil; width: 200; height: 40 }
                Field { id: group; y: 50; width: 200; height: 40 }
                Button { id: connect; objectName: "Connect"; y: 100; width: 200; height: 60 }
                ClientStudent { idInpF: pupil; groupInpF: group; connectBtn: connect } })");
        logged.clear();
        // Put in after loading, so that messages from building the scene do not count.
        previous = qInstallMessageHandler(KeepErrors);
    }
    void TearDown() override { qInstallMessageHandler(previous); }

    QtMessageHandler previous = nullptr;
};

TEST_F(ClientStudentTest, TheConnectButtonSaysThatAPupilHasNothingToConnectYet)
{
    const QQuickItem& button = *scene.Find("Connect").GetComponent<Button>();
    EXPECT_TRUE(logged.isEmpty());
    Click(button.mapToScene(button.boundingRect().center()).toPoint());
    ASSERT_EQ(logged.size(), 1);
    EXPECT_TRUE(logged[0].endsWith("] TODO")) << logged[0].toStdString();
}
