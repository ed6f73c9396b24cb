/*
 * Pins the firmware versions around which the demand for an update ends, one row per boundary.
 */
#include "app/AppSettings.h"

#include <gtest/gtest.h>

TEST(AppSettings, FirmwareVersionsCompareAsNumbers)
{
    // 3.9 has to count as older than 3.111, and 2.200 as older than 3.112; comparing decimals or
    // minors alone fails here.
    const struct
    {
        int major, minor;
        bool needsUpdate, hasButtonCount;
    } cases[] = {
        {2, 200, true, true},  {3, 9, true, true},     {3, 111, true, true}, {3, 112, false, true},
        {3, 114, false, true}, {3, 115, false, false}, {4, 0, false, false},
    };
    for (const auto& [major, minor, needsUpdate, hasButtonCount] : cases) {
        SCOPED_TRACE(testing::Message() << major << '.' << minor);
        AppSettings::SetCurrentVersion(major, minor);
        EXPECT_EQ(AppSettings::IsNeedEKUpdate(major, minor), needsUpdate);
        EXPECT_EQ(AppSettings::EK_3_114_OR_NEWER, hasButtonCount);
    }
}
