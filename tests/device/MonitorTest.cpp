#include "device/monitor/EKIndicator.h"
#include "tests/support/InlineScene.h"

class Lamp : public InlineScene
{
protected:
    Lamp() { Load("import Vandelix.Device\nItem { EKIndicator {} }"); }

    EKIndicator& Indicator() { return *scene.GetComponentInChildren<EKIndicator>(); }
};

// The lamp of the summary has no link, and the one of a row that has just heard worse news must not fall back.
TEST_F(Lamp, WorseNewsShowsAtOnceAndBetterNewsOnlyTwoSecondsAfterTheLastWorse)
{
    Indicator().SetType(WSLogType::Error);
    Frames::Run(0.5);
    Indicator().SetType(WSLogType::Received);
    Frames::Run(1.9);
    EXPECT_EQ(Indicator().Type(), WSLogType::Error);
    Frames::Run(0.2);
    EXPECT_EQ(Indicator().Type(), WSLogType::Received);

    Indicator().SetType(WSLogType::Error);
    Indicator().SetType(WSLogType::Received);
    Frames::Run(1.0);
    Indicator().SetType(WSLogType::Error);
    Frames::Run(1.5);
    EXPECT_EQ(Indicator().Type(), WSLogType::Error) << "the worse news came again";
    Indicator().SetType(WSLogType::Warning);
    Frames::Run(2.1);
    EXPECT_EQ(Indicator().Type(), WSLogType::Warning);
}
