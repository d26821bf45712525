/*
 * Tests how the stored text of a portfolio style becomes a style and a path, how the check-in's
 * clock and done flag are kept beside it, and how a change passes through the notifier into
 * storage. The store's static functions are tried against a MemoryBoxes alone, then the notifier
 * on top of them, and last the outcome of the style sheet, worked out from plain arguments. Values
 * are planted in and read from boxes.values directly, so a test can see what was really stored.
 * Writes are tasks, and test::waitFor has to finish each one before the storage is checked.
 */
#include "asynctesting.h"
#include "features/portfolio_switch/portfoliostyle.h"
#include "features/portfolio_switch/portfoliostylenotifier.h"
#include "logcapture.h"
#include "memoryboxes.h"

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using test::MemoryBoxes;

// The three keys are written out here, so a key renamed only in the store would fail these tests
// instead of silently losing what devices have saved.
const QString StyleKey = QStringLiteral("portfolio_style");
const QString DoneKey = QStringLiteral("portfolio_style_checkin_done");
const QString ClockKey = QStringLiteral("portfolio_style_checkin_clock");

TEST(PortfolioStyleStore, StoredTextGivesTheStyleAndThePath)
{
    struct Case {
        const char *name;
        std::optional<QJsonValue> stored;
        PortfolioStyle style;
        const char *path;
    };
    // Only the exact text "classic" selects the old screen. Nothing stored, another case, unknown
    // text and a JSON value that is no string all fall back to fresh, so a damaged value still
    // opens a page.
    const Case cases[] = {
        {"nothing stored", std::nullopt, PortfolioStyle::fresh, "/portfolio-v3"},
        {"classic", QJsonValue(QStringLiteral("classic")), PortfolioStyle::classic, "/portfolio"},
        {"the new screen", QJsonValue(QStringLiteral("fresh")), PortfolioStyle::fresh, "/portfolio-v3"},
        {"other case", QJsonValue(QStringLiteral("Classic")), PortfolioStyle::fresh, "/portfolio-v3"},
        {"unknown text", QJsonValue(QStringLiteral("v3")), PortfolioStyle::fresh, "/portfolio-v3"},
        {"not a text", QJsonValue(true), PortfolioStyle::fresh, "/portfolio-v3"},
    };
    for (const Case &c : cases) {
        MemoryBoxes boxes;
        // For nothing stored the key stays out of the map altogether, so absence itself is tried
        // and not a null value.
        if (c.stored)
            boxes.values.insert(StyleKey, *c.stored);
        EXPECT_EQ(PortfolioStyleStore::read(boxes), c.style) << c.name;
        // Without a notifier the path can only come from the box, so the same stored value is
        // checked by a second route.
        EXPECT_EQ(openPortfolioPath(nullptr, boxes), QLatin1String(c.path)) << c.name;
    }
}

TEST(PortfolioStyleStore, WithoutTheBox_ReadsTheNewScreen_DropsWrites_AndCountsTheCheckInDone)
{
    MemoryBoxes boxes;
    boxes.open_ = false;
    boxes.values.insert(StyleKey, QStringLiteral("classic")); // unreachable while closed
    EXPECT_EQ(PortfolioStyleStore::read(boxes), PortfolioStyle::fresh);
    // Without storage an answer could not be remembered, so counting the check-in as done keeps it
    // from being asked on every run.
    EXPECT_TRUE(PortfolioStyleStore::checkInDone(boxes));
    // Both writes have to end quietly. The fresh written here differs from the planted classic, so
    // a write that did reach the map would show below.
    test::waitFor(PortfolioStyleStore::startCheckInClock(boxes, QDateTime::currentDateTimeUtc()));
    test::waitFor(PortfolioStyleStore::write(boxes, PortfolioStyle::fresh));
    EXPECT_FALSE(boxes.values.contains(ClockKey));
    EXPECT_EQ(boxes.values.value(StyleKey).toString(), QStringLiteral("classic"));
}

TEST(PortfolioStyleStore, CheckInClock_RoundTripsInNepalTime_AndUnreadableTextIsNone)
{
    MemoryBoxes boxes;
    EXPECT_FALSE(PortfolioStyleStore::checkInClock(boxes));
    const QDateTime started(QDate(2025, 1, 5), QTime(4, 15, 0), Qt::UTC); // 10:00 in Nepal
    test::waitFor(PortfolioStyleStore::startCheckInClock(boxes, started));
    // 04:15 UTC plus 5 h 45 min is 10:00. The text carries its offset, so it names the same
    // instant whatever zone the device is in.
    EXPECT_EQ(boxes.values.value(ClockKey).toString(), QStringLiteral("2025-01-05T10:00:00.000+05:45"));
    // QDateTime compares instants, so a time read back at +05:45 equals the UTC time it was made
    // from.
    EXPECT_EQ(PortfolioStyleStore::checkInClock(boxes), started);
    boxes.values.insert(ClockKey, QStringLiteral("soon"));
    EXPECT_FALSE(PortfolioStyleStore::checkInClock(boxes));

    EXPECT_FALSE(PortfolioStyleStore::checkInDone(boxes));
    boxes.values.insert(DoneKey, QStringLiteral("true"));
    EXPECT_FALSE(PortfolioStyleStore::checkInDone(boxes)) << "only the flag true counts";
    test::waitFor(PortfolioStyleStore::markCheckInDone(boxes));
    EXPECT_TRUE(PortfolioStyleStore::checkInDone(boxes));
}

TEST(PortfolioStyleNotifier, Set_ChangesTheStyle_StoresIt_AndMarksTheCheckInDone_TheSameStyleDoesNothing)
{
    MemoryBoxes boxes;
    PortfolioStyleNotifier notifier(boxes);
    int changes = 0;
    QObject::connect(&notifier, &PortfolioStyleNotifier::styleChanged, [&] { ++changes; });
    EXPECT_EQ(notifier.style(), PortfolioStyle::fresh);

    // Fresh is already in force from the empty box, so set must stop before any write; the empty
    // map also proves that the check-in was not marked done.
    test::waitFor(notifier.set(PortfolioStyle::fresh));
    EXPECT_EQ(changes, 0);
    EXPECT_TRUE(boxes.values.isEmpty()) << "keeping the style writes nothing";

    test::waitFor(notifier.set(PortfolioStyle::classic));
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(notifier.path(), QStringLiteral("/portfolio"));
    EXPECT_EQ(boxes.values.value(StyleKey).toString(), QStringLiteral("classic"));
    EXPECT_TRUE(PortfolioStyleStore::checkInDone(boxes));
    // A second notifier shares only the box with the first, so its classic style can only have
    // come from storage.
    EXPECT_EQ(PortfolioStyleNotifier(boxes).style(), PortfolioStyle::classic) << "the next run reads it back";
}

// A failed write is a warning; the running application follows the new
// style, while the storage (and so the path read from it) keeps the old one.
TEST(PortfolioStyleNotifier, FailedWrites_AreWarnings_AndTheStateStillChanges)
{
    struct Case {
        const char *name;
        MemoryBoxes::Writes writes;
        const char *cause;
    };
    const Case cases[] = {
        {"refused", MemoryBoxes::Writes::refused, "the store did not keep it"},
        {"throwing", MemoryBoxes::Writes::throwing, "disk full"},
    };
    for (const Case &c : cases) {
        // Made anew for each case and before the set, so it holds the warnings of this case alone.
        test::LogCapture log;
        MemoryBoxes boxes;
        PortfolioStyleNotifier notifier(boxes);
        boxes.writes = c.writes;
        test::waitFor(notifier.set(PortfolioStyle::classic));
        EXPECT_EQ(notifier.style(), PortfolioStyle::classic) << c.name;
        EXPECT_EQ(openPortfolioPath(&notifier, boxes), QStringLiteral("/portfolio")) << c.name;
        EXPECT_EQ(openPortfolioPath(nullptr, boxes), QStringLiteral("/portfolio-v3")) << c.name;
        // Exactly one warning from each of the two writes: a failed style write must not keep the
        // done flag from being tried.
        EXPECT_EQ(
            log.withPrefix(QStringLiteral("PortfolioStyleStore.write failed: ")), QStringList {QLatin1String(c.cause)})
            << c.name;
        EXPECT_EQ(log.withPrefix(QStringLiteral("PortfolioStyleStore.markCheckInDone failed: ")),
            QStringList {QLatin1String(c.cause)})
            << c.name;
    }
}

TEST(PortfolioStyleSheetOutcome, OnlyAChangeOnAShownPageIsAnnounced_AndReplacesAPortfolioPage)
{
    using S = PortfolioStyle;
    struct Case {
        const char *name;
        S current;
        std::optional<S> result;
        bool mounted;
        bool fromPortfolioPage;
        S style;
        const char *message;
        const char *replaceWith;
    };
    // The first three rows keep the current style and stay silent: no result, the same style, and
    // a choice that arrives when the page is no longer mounted. A real change always brings a
    // message, but a path to replace the page with only when the sheet was opened from a portfolio
    // page.
    const Case cases[] = {
        {"dismissed", S::fresh, std::nullopt, true, true, S::fresh, "", ""},
        {"kept", S::fresh, S::fresh, true, true, S::fresh, "", ""},
        {"page gone", S::fresh, S::classic, false, true, S::fresh, "", ""},
        {"classic from settings", S::fresh, S::classic, true, false, S::classic, "Switched to the classic portfolio",
            ""},
        {"classic from a portfolio page", S::fresh, S::classic, true, true, S::classic,
            "Switched to the classic portfolio", "/portfolio"},
        {"new from a portfolio page", S::classic, S::fresh, true, true, S::fresh, "Switched to the new portfolio",
            "/portfolio-v3"},
    };
    for (const Case &c : cases) {
        const auto outcome = portfolioStyleSheetOutcome(c.current, c.result, c.mounted, c.fromPortfolioPage);
        EXPECT_EQ(outcome.style, c.style) << c.name;
        EXPECT_EQ(outcome.message, QLatin1String(c.message)) << c.name;
        EXPECT_EQ(outcome.replaceWith, QLatin1String(c.replaceWith)) << c.name;
    }
    MemoryBoxes boxes;
    const PortfolioStyleNotifier notifier(boxes);
    // This entry takes the style as text and the result as a QVariant; an invalid QVariant is how
    // undefined arrives from QML.
    EXPECT_EQ(notifier.sheetOutcome(QStringLiteral("fresh"), QVariant(), true, true).value(QStringLiteral("style")),
        QStringLiteral("fresh"))
        << "an undefined result is a dismissal";
}

} // namespace
} // namespace tessaron
