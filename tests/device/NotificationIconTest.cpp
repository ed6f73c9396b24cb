/*
 * Watches an icon's mark frame by frame to check its shake: a pause of about two seconds, then
 * five swings that die away to exact rest. Strength is random, so many seeds are tried, and each
 * bound is checked on the scale's distance from 1.
 */
#include "device/ui/NotificationIcon.h"
#include "engine/core/Random.h"
#include "tests/support/InlineScene.h"

class AttentionMark : public InlineScene
{
protected:
    AttentionMark()
    {
        Load(R"(import Vandelix.Device
                Item { NotificationIcon { iconImage: mark } Item { id: mark; objectName: "Mark" } })");
    }

    NotificationIcon& Icon() { return *scene.GetComponentInChildren<NotificationIcon>(); }

    /// How far the mark's scale is from 1, frame by frame.
    std::vector<float> Swing(double seconds)
    {
        std::vector<float> offsets;
        for (int frame = 0; frame < std::lround(seconds / Frames::Length); ++frame) {
            Frames::Step();
            offsets.push_back(scene.Find("Mark").LocalScale().x() - 1);
        }
        return offsets;
    }

    // Needs at least one sample, since the largest element of an empty list cannot be read.
    static float Farthest(const std::vector<float>& offsets)
    {
        return std::abs(*std::ranges::max_element(offsets, {}, [](float offset) { return std::abs(offset); }));
    }
};

TEST_F(AttentionMark, ShakesFiveTimesAfterAPauseFadingFromItsStrengthToRest)
{
    float farthest = 0;
    for (unsigned seed = 1; seed <= 20; ++seed) {
        Random::Seed(seed);
        Icon().AnimateIcon();
        EXPECT_EQ(Farthest(Swing(1.9)), 0.0f) << "the pause";
        const std::vector<float> shake = Swing(1.2);

        std::vector<float> sides;
        for (const float offset : shake) {
            // Counts a new swing only when the sign changes, and skips tiny offsets so that
            // passing through rest is not taken for one.
            if (std::abs(offset) > 1e-3f && (sides.empty() || std::signbit(offset) != std::signbit(sides.back())))
                sides.push_back(offset);
        }
        EXPECT_EQ(sides.size(), 5) << "seed " << seed;
        const auto third = std::ssize(shake) / 3;
        EXPECT_LE(Farthest({shake.end() - third, shake.end()}), 0.4f + 1e-4f) << "seed " << seed;
        EXPECT_EQ(shake.back(), 0.0f);
        farthest = std::max(farthest, Farthest(shake));
    }
    EXPECT_LE(farthest, 1.0f);
    // The strongest of 20 seeds has to come close to the full strength, or the upper bound alone
    // would also accept a shake that is far too weak.
    EXPECT_GT(farthest, 0.9f);
}

TEST_F(AttentionMark, OnlyShowingItAfterItWasHiddenShakesItAgain)
{
    Icon().SetShown(true);
    Swing(2.5);
    // At 2.5 seconds the first shake is under way. Had this call started another, its pause would
    // end at 4.5 seconds and the swing would show in the quiet stretch checked below, from 3 to 5
    // seconds.
    Icon().SetShown(true);
    EXPECT_GT(Farthest(Swing(0.5)), 0.0f) << "the first shake goes on";
    EXPECT_EQ(Farthest(Swing(2.0)), 0.0f);

    // Hiding in between makes the next showing count as new, with a full pause before the shake.
    Icon().SetShown(false);
    Icon().SetShown(true);
    EXPECT_EQ(Farthest(Swing(1.9)), 0.0f);
    EXPECT_GT(Farthest(Swing(1.0)), 0.0f);
}
