/*
 * Checks a button that is tied to the key 7: a key press clicks it and fades its face to the
 * pressed colour, while a touch clicks without changing its looks. Each test works on one button
 * from the fixture, which counts its clicks and reads the colour off the face.
 */
#include "engine/widgets/Button.h"
#include "tests/support/InlineScene.h"

#include <QColor>

class KeyButtonTest : public InlineScene
{
protected:
    void SetUp() override
    {
        Load("import Vandelix.Ui\nButton { width: 120; height: 60; color: 'teal'; KeyButton { key: Qt.Key_7 } }");
        button = scene.GetComponent<Button>();
        button->onClick.Subscribe(button, [this] { ++clicks; });
    }

    /// The part of the button that moves and takes the colour; the other one is its side.
    QQuickItem* Face() const
    {
        // The face is the child that has children of its own; FaceShows relies on there being one.
        for (QQuickItem* child : button->childItems()) {
            if (!child->childItems().isEmpty())
                return child;
        }
        return nullptr;
    }
    QColor FaceShows() const { return Face()->property("color").value<QColor>(); }

    Button* button = nullptr;
    int clicks = 0;
};

TEST_F(KeyButtonTest, AHeldKeyClicksOnceAndFadesToThePressedColourAndBack)
{
    const QColor normal = button->Color();
    EXPECT_EQ(FaceShows(), normal);

    QTest::keyPress(&application.Window(), Qt::Key_7);
    Frames::Step(2);
    EXPECT_EQ(clicks, 1);
    EXPECT_NE(FaceShows(), normal);
    // Two frames in, the colour lies between the two ends; three more complete the fade.
    EXPECT_NE(FaceShows(), button->PressedColor());
    Frames::Step(3);
    EXPECT_EQ(FaceShows(), button->PressedColor());
    EXPECT_EQ(clicks, 1);

    QTest::keyRelease(&application.Window(), Qt::Key_7);
    Frames::Step(5);
    EXPECT_EQ(FaceShows(), normal);

    QTest::keyPress(&application.Window(), Qt::Key_7);
    Frames::Step(5);
    // Switched off with the key still down, the button has to return to its normal colour without
    // a release.
    button->SetActive(false);
    Frames::Step(5);
    EXPECT_EQ(FaceShows(), normal);
}

TEST_F(KeyButtonTest, ATouchClicksButOnlyTheKeyChangesTheLooks)
{
    Mouse(QTest::MousePress, {60, 30});
    EXPECT_TRUE(button->IsPressed());
    EXPECT_EQ(Face()->y(), 0);
    EXPECT_EQ(FaceShows(), button->Color());
    Mouse(QTest::MouseRelease, {60, 30});
    EXPECT_EQ(clicks, 1);
}

TEST_F(KeyButtonTest, ASwitchedOffKeyLooksTheSameAndDoesNotClick)
{
    button->SetInteractable(false);
    Frames::Step();
    EXPECT_EQ(FaceShows(), button->Color());
    EXPECT_EQ(button->property("ink").value<QColor>(), Theme::on(button->Color()));

    QTest::keyPress(&application.Window(), Qt::Key_7);
    Frames::Step(5);
    EXPECT_EQ(clicks, 0);
}
