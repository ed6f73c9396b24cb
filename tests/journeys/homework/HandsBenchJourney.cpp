/*
 * Works the hands demo scene through its buttons: the camera approaches first, then each chosen
 * operation moves the abacus on from the number it already holds.
 */
#include "abacus/hands/CameraMover.h"
#include "tests/support/Journey.h"

using HandsBench = Journey;

TEST_F(HandsBench, BringsTheCameraAndPlaysTheChosenOperations)
{
    Start(Editions::Workbench());
    Click("HandsBenchButton");
    Click("Approach");
    const auto* mover = SceneObject::Root().GetComponentInChildren<AR::Utils::CameraMover>();
    ASSERT_TRUE(RunUntil([&] { return !mover->waitAnimation; }));
    EXPECT_TRUE(IsShown("RightHand"));

    const auto* abacus = Find<AbacusController>("Abacus");
    Click("Multiply");
    EXPECT_TRUE(RunUntil([&] { return abacus->currentNumber == 48 * 7; }));
    Run(3);
    // Addition goes on from the product, so 336 must become 343 without a reset.
    Click("Add");
    EXPECT_TRUE(RunUntil([&] { return abacus->currentNumber == 48 * 7 + 7; }));
    Run(3);

    Click("Minus");
    Run(1.6);
    Screenshot("clearing-slide");
    Click("Stop");
    EXPECT_FALSE(IsShown("RightHand"));
}
