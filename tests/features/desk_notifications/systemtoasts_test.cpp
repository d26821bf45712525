/*
 * Checks how a notification becomes a system toast and how the toast settings are kept. The
 * toast's id is a hash of the notification's id, its title and body go through the plain text
 * clean-up, and the original id travels along as the payload. The settings store reads from
 * preferences, writes changes back and asks the toasts for permission when they are turned on.
 */
#include "core/storage/preferences.h"
#include "features/desk_notifications/desknotificationsettings.h"
#include "features/desk_notifications/notificationtext.h"
#include "features/desk_notifications/platformtoasts.h"
#include "notificationtesting.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;
using namespace tessaron::test;

TEST(ToastId, IsTheSameInEveryRunAndFitsIn31Bits)
{
    // Fixed values: a hash seeded per process would differ from run to run.
    const std::pair<QString, std::uint32_t> cases[]
        = {{QString(), 18652613u}, {QStringLiteral("a"), 1678518572u}, {QStringLiteral("notif-1"), 9296675u},
            {QStringLiteral("65f0c2e1b4"), 734184719u}, {QStringLiteral("é"), 513665217u}};
    for (const auto &[id, expected] : cases) {
        EXPECT_EQ(toastIdFor(id), expected) << id.toStdString();
        // A clear top bit keeps the id at or below 2147483647, so it is also a positive number in
        // a signed 32-bit integer.
        EXPECT_EQ(toastIdFor(id) & 0x80000000u, 0u);
    }
}

// Tabs, line breaks and runs of spaces become one space and the ends are trimmed, in title and
// body alike.
TEST(ToastContent, ShowsThePlainTitleAndBodyAndCarriesTheId)
{
    AppNotification n = notification(QStringLiteral("n-7"), QDateTime::currentDateTimeUtc());
    n.title = QStringLiteral("  Price\talert:\n NABIL  ");
    n.body = QStringLiteral("crossed\n\n 500 ");
    const ToastContent toast = toastFor(n);
    EXPECT_EQ(toast.id, toastIdFor(QStringLiteral("n-7")));
    EXPECT_EQ(toast.title, QStringLiteral("Price alert: NABIL"));
    EXPECT_EQ(toast.body, QStringLiteral("crossed 500"));
    EXPECT_EQ(toast.payload, QStringLiteral("n-7"));
}

TEST(PlainText, NamesToolsByTheirTitlesAndCollapsesWhiteSpace)
{
    // Knows a single token and returns nothing for others, which the clean-up must then leave as
    // written.
    const FeatureTitleLookup titles = [](const QString &token) -> std::optional<QString> {
        if (token == QLatin1String("volume_scanner"))
            return QStringLiteral("Volume Scanner");
        return std::nullopt;
    };
    // A token is replaced as a whole and with matching case: volume_scanner_x and Volume_scanner
    // both stay. Text of white space alone becomes empty.
    const std::pair<QString, QString> cases[] = {
        {QStringLiteral("New in volume_scanner:\n  try it"), QStringLiteral("New in Volume Scanner: try it")},
        {QStringLiteral("unknown_tool and volume_scanner_x"), QStringLiteral("unknown_tool and volume_scanner_x")},
        {QStringLiteral("Volume_scanner stays"), QStringLiteral("Volume_scanner stays")},
        {QStringLiteral("  "), QString()},
    };
    for (const auto &[text, plain] : cases)
        EXPECT_EQ(plainNotificationText(text, titles), plain) << text.toStdString();
    // Called without a lookup, the token stays and just the white space changes.
    EXPECT_EQ(plainNotificationText(QStringLiteral(" a\tvolume_scanner ")), QStringLiteral("a volume_scanner"));
}

TEST(PlatformToasts, NeverThrowWhereNoServiceAnswers)
{
    // Under test there is no notification service (or no session bus):
    // the facility reports itself unusable and showing does nothing.
    const auto toasts = createPlatformToasts();
    ASSERT_TRUE(toasts);
    toasts->setClickHandler([](const QString &) { FAIL() << "a click without a toast"; });
    EXPECT_NO_THROW(toasts->show(notification(QStringLiteral("a"), QDateTime::currentDateTimeUtc())));
}

TEST(NotificationSettings, DefaultOnReadThePreferencesAndWriteChanges)
{
    QTemporaryDir dir;
    Preferences prefs(dir.filePath(QStringLiteral("prefs.ini")));
    RecordingToasts toasts;
    {
        // This store ends with the block, so the next one has to get its values from the
        // preferences.
        DeskNotificationSettingsStore fresh(&prefs, &toasts);
        EXPECT_EQ(fresh.current(), (DeskNotificationSettings {true, true}));
        fresh.setBanners(false);
        fresh.setSystem(false);
        EXPECT_EQ(toasts.permissionRequests, 0) << "turning toasts off asked for the permission";
    }
    DeskNotificationSettingsStore reread(&prefs, &toasts);
    EXPECT_EQ(reread.current(), (DeskNotificationSettings {false, false}));
    // Turning toasts on is what asks for the permission, once.
    reread.setSystem(true);
    EXPECT_EQ(toasts.permissionRequests, 1);
    EXPECT_EQ(prefs.value(QLatin1String(DeskNotificationSettingsStore::SystemKey)).toBool(), true);

    // Both pointers may be null; changes then live in the object alone.
    DeskNotificationSettingsStore noStore(nullptr, nullptr);
    noStore.setBanners(false); // kept in memory only
    EXPECT_EQ(noStore.current(), (DeskNotificationSettings {false, true}));
    // An empty argument to copyWith keeps the old value, so the first flag stays true.
    EXPECT_EQ((DeskNotificationSettings {true, true}.copyWith({}, false)), (DeskNotificationSettings {true, false}));
}
