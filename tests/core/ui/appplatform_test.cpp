/*
 * Compares platformName() and AppPlatform::name() with a word worked out at run time from
 * QSysInfo, and skips where it has no word.
 */
#include "core/ui/appplatform.h"

#include <QSysInfo>

#include <gtest/gtest.h>

using namespace tessaron;

// The word follows the system the application runs on, as the running
// system reports itself.
TEST(AppPlatformTest, NamesTheSystemTheApplicationRunsOn)
{
    const QString kernel = QSysInfo::kernelType();
    const QString product = QSysInfo::productType();
    QString expected;
    // Android has to be tested before Linux, because its kernel type is also "linux" and the last
    // branch would claim it.
    if (kernel == QLatin1String("winnt"))
        expected = QStringLiteral("Windows");
    else if (product == QLatin1String("macos") || product == QLatin1String("osx"))
        expected = QStringLiteral("macOS");
    else if (product == QLatin1String("android"))
        expected = QStringLiteral("Android");
    else if (kernel == QLatin1String("linux"))
        expected = QStringLiteral("Linux");
    if (expected.isEmpty())
        GTEST_SKIP() << "no word for " << kernel.toStdString();
    EXPECT_EQ(platformName(), expected);
    EXPECT_EQ(AppPlatform().name(), expected);
}
