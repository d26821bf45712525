/*
 * Checks that preferences set through one instance come back through a second one on the same
 * file.
 */
#include "core/storage/preferences.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

TEST(Preferences, Values_PersistInTheGivenFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("prefs.ini"));
    {
        Preferences prefs(path);
        prefs.setValue(QStringLiteral("desk_sidebarWidth"), 280);
        prefs.setValue(QStringLiteral("desk_pinned"), QStringList {QStringLiteral("NABIL"), QStringLiteral("NICA")});
        prefs.setValue(QStringLiteral("desk_gone"), true);
        prefs.remove(QStringLiteral("desk_gone"));
    }
    Preferences prefs(path);
    EXPECT_EQ(prefs.value(QStringLiteral("desk_sidebarWidth")).toInt(), 280);
    EXPECT_EQ(prefs.value(QStringLiteral("desk_pinned")).toStringList(),
        (QStringList {QStringLiteral("NABIL"), QStringLiteral("NICA")}));
    EXPECT_FALSE(prefs.contains(QStringLiteral("desk_gone")));
    // A key that was never set gives the caller's default.
    EXPECT_EQ(prefs.value(QStringLiteral("desk_missing"), 7).toInt(), 7);
    // Three keys were set and one was removed; asking for desk_missing with a default must not
    // have added it.
    EXPECT_EQ(prefs.keys().size(), 2);
}

} // namespace
