#include "engine/widgets/Button.h"
#include "tests/support/InlineScene.h"

using KeyButtonTest = InlineScene;

TEST_F(KeyButtonTest, AHeldKeyClicksOnceAndLooksPressedUntilReleasedOrHidden)
{
    Load("import Vandelix.Ui\nButton { KeyButton { key: Qt.Key_7 } }");
    auto* button = scene.GetComponent<Button>();
    int clicks = 0;
    button->onClick.Subscribe(button, [&] { ++clicks; });

    QTest::keyPress(&application.Window(), Qt::Key_7);
    Frames::Step(5);
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(button->IsPressed());
    QTest::keyRelease(&application.Window(), Qt::Key_7);
    Frames::Step();
    EXPECT_FALSE(button->IsPressed());

    QTest::keyPress(&application.Window(), Qt::Key_7);
    Frames::Step();
    button->SetActive(false);
    EXPECT_FALSE(button->IsPressed());
}
