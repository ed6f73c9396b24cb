#include "engine/platform/Settings.h"
#include "standin/school/School.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(StandinSettings, AreAcceptedAndStayOnLoopback)
{
    const QTemporaryDir folder;
    Standin::SystemClock clock;
    const Standin::School school(folder.path(), clock);
    QFile file(folder.filePath("settings.json"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(Standin::JsonText(school.ClientSettings()));
    file.close();

    ASSERT_EQ(Settings::Load(file.fileName()).value_or(QString()).toStdString(), "");
    EXPECT_TRUE(Settings::Get().scanAddresses.at(0).isLoopback());
    EXPECT_TRUE(QHostAddress(Settings::Get().setupAddress).isLoopback());
}
