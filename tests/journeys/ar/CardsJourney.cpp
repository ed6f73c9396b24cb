/*
 * Plays the card corner through its interface: pupils enter it, the cards and pieces they hold are
 * listed, and puzzle pieces are lifted and dropped with clicks. Shared helpers read the board as a
 * string of digits and carry a piece between screen points. Carrying follows EnterCardCorner and
 * ZoomIn, since it works with places on the screen as the puzzle camera shows them. Two tests hand
 * cards straight to PuzzleManager or UICardStatPanel to set up states of their own.
 */
#include "app/session/Session.h"
#include "engine/scene/Scenes.h"
#include "student/cards/PuzzleManager.h"
#include "student/cards/UICardStatPanel.h"
#include "tests/journeys/ar/ArVisit.h"

#include <gmock/gmock.h>

using testing::ElementsAre;

namespace {

class Cards : public ArVisit
{
protected:
    static SceneObject PieceAt(int index) { return Find("JigsawBoard").Child(index); }

    // Gives one digit per child of the board, in child order, so "110101" means that the pieces at
    // indexes 2 and 4 are hidden. It is static so that the captureless lambdas given to RunUntil
    // can call it.
    static QString ShownPieces()
    {
        QString shown;
        for (const SceneObject& piece : Find("JigsawBoard").Children())
            shown += piece.IsActive() ? '1' : '0';
        return shown;
    }

    void ZoomIn()
    {
        Click("PuzzleTray");
        // Screen places change while the camera moves, so a place taken before it arrives would
        // miss the piece.
        AwaitCamera();
        ASSERT_EQ(SceneCamera::Instance->CurrentCameraPlace, SceneCameraPlace::Puzzle);
    }

    // The first click lifts the piece to height 1 and the second puts it down at height 0. The
    // piece must be visible and lying on the board at the start, or the first click lifts nothing.
    void Carry(const SceneObject& piece, QPointF to)
    {
        ClickAt(PlaceOf(piece));
        EXPECT_NEAR(piece.Position().y(), 1, 0.01);
        MoveTo(to);
        Step(2);
        ClickAt(to);
        EXPECT_NEAR(piece.Position().y(), 0, 0.01);
    }
};

} // namespace

TEST_F(Cards, APupilWithoutAccessHasNoButton)
{
    OpenMenuAs(Demo::Beginner);
    EXPECT_FALSE(IsShown("ArButton"));
}

TEST_F(Cards, APupilWithoutCardsIsToldToCollectOne)
{
    OpenMenuAs(Demo::Sister);
    Click("ArButton");
    EXPECT_TRUE(WaitForText(Said("ar_unavailable")));
    EXPECT_EQ(Scenes::ActiveName(), "Kelinta");
    Screenshot("button");
}

TEST_F(Cards, ThePanelAndThePuzzleShowTheServersPieces)
{
    EnterCardCorner();
    EXPECT_THAT(ShownTexts("Cards"), ElementsAre("Fox", "Owl", "4/6", "Turtle"));
    EXPECT_EQ(ShownPieces(), "110101");
    Screenshot("corner");

    Click("ShowCards");
    AwaitCamera();
    ClickText("Turtle");
    // Turtle has only 4 of its 6 pieces, so choosing it opens no preview, unlike the complete Owl.
    EXPECT_FALSE(IsShown("CardPreview"));
    ClickText("Owl");
    // The preview can open before its picture has arrived, so the screenshot waits for an image
    // that is not null.
    ASSERT_TRUE(RunUntil([] { return !Find<Picture>("CardPicture")->Image().isNull(); }));
    Screenshot("preview");
    Click("CardPreview/Close");

    Session::ChangeLanguage(SystemLanguage::German);
    Resize({1024, 768});
    EXPECT_THAT(ShownTexts("Cards"), ElementsAre("Fuchs", "Eule", "4/6", "Schildkröte"));
    Screenshot("cards");

    Session::ChangeLanguage(SystemLanguage::Ukrainian);
    Resize({1600, 720});
    SwitchCameraOn();
    EXPECT_TRUE(IsShown("ar_no_camera"));
    EXPECT_FALSE(IsShown("SettingsButton"));
    Screenshot("no-camera");
    Click("CloseCamera");
    EXPECT_TRUE(IsShown("SettingsButton"));
    Click("ExitAr");
    EXPECT_TRUE(RunUntil([] { return Scenes::ActiveName() == "Kelinta" && !Scenes::IsLoading(); }));
}

TEST_F(Cards, APieceIsLiftedPutDownAndSnaps)
{
    EnterCardCorner();
    ZoomIn();
    EXPECT_FALSE(IsShown("EnableCamera"));
    const SceneObject piece = PieceAt(1);
    // Both places are taken before the piece moves, because each later drop is measured from this
    // starting point.
    const QVector3D home = piece.Position();
    const QPointF homeOnScreen = PlaceOf(piece);

    Carry(piece, homeOnScreen + QPointF(330, -40));
    EXPECT_GT(piece.Position().distanceToPoint(home), 13);
    Screenshot("puzzle");
    // This drop is 30 pixels right of home and 20 below it, and the piece must close that gap by
    // itself.
    Carry(piece, homeOnScreen + QPointF(30, 20));
    EXPECT_LT(piece.Position().distanceToPoint(home), 0.01);
    EXPECT_FALSE(Jigsaw::Instance->Solved());

    Click("ZoomOut");
    EXPECT_TRUE(IsShown("EnableCamera"));
}

TEST_F(Cards, APieceBesideOnlyHiddenOnesStaysWhereItIsPut)
{
    EnterCardCorner();
    ZoomIn();
    ASSERT_EQ(ShownPieces(), "110101");
    // The last piece's neighbours, above it and on its left, are not earned yet.
    const SceneObject piece = PieceAt(5);
    // The board has three pieces to a row, so index 5 borders indexes 2 and 4, the two zeros in
    // "110101". The offset of (30, 20) that snaps the piece at index 1 must leave this one where
    // it was dropped.
    const QVector3D home = piece.Position();
    const QPointF homeOnScreen = PlaceOf(piece);

    Carry(piece, homeOnScreen + QPointF(0, -150));
    Carry(piece, homeOnScreen + QPointF(30, 20));
    EXPECT_GT(piece.Position().distanceToPoint(home), 0.5);
    EXPECT_FALSE(Jigsaw::Instance->Solved());
}

TEST_F(Cards, ANewCardReplacesThePiecesAndCanBeSolved)
{
    EnterCardCorner();
    CardResponse card = PuzzleManager::I()->allCards.front();
    // The first six entries are nonzero, which shows all six pieces; the 0 in seventh place has no
    // piece on the board to hide.
    card.puzzle = {1, 2, 1, 1, 1, 1, 0, 1};
    PuzzleManager::I()->UpdatePuzzle(std::nullopt);
    PuzzleManager::I()->UpdatePuzzle(card);
    ASSERT_TRUE(RunUntil([] { return ShownPieces() == "111111"; }));

    ZoomIn();
    // Each piece is lifted and put down on its own place, which is enough for the puzzle to count
    // as solved.
    for (int index = 0; index < 6; ++index)
        Carry(PieceAt(index), PlaceOf(PieceAt(index)));
    EXPECT_TRUE(WaitFor("JigsawSolved"));
}

TEST_F(Cards, TheOldServersCardsAreListedOnceWithTheIssuedFirst)
{
    EnterCardCorner();
    Session::IsNewApi = false;
    const CardResponse owned{.ar_code = 90, .name = "Owned", .isOpen = true, .data = 1, ._id = "a"};
    const CardResponse current{.ar_code = 91, .name = "Current", .puzzles = {1, 0, 2, 0}, ._id = "b"};
    CardResponse again = owned;
    again.isOpen = false;
    // The two cards with the id "a" must merge into one that stays issued, although the later copy
    // is not open. "Owned" moves ahead of "Current" despite arriving second, and {1, 0, 2, 0}
    // reads as 2/4 because two of its four entries are nonzero.
    UICardStatPanel::I()->CardStatCallback({current, owned, again}, true);

    EXPECT_THAT(ShownTexts("Cards"), ElementsAre("Owned", "2/4", "Current"));
    EXPECT_TRUE(PuzzleManager::I()->GetCard(93));
    EXPECT_FALSE(PuzzleManager::I()->GetCard(94));
}
