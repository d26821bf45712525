/*
 * Checks how a lock-in record becomes a count of days, an urgency, labels and sentences, and how
 * such a record is read from a loosely typed map. Days are differences between Nepal calendar
 * dates, so the tests give instants in UTC and step across 18:15 UTC, which is midnight in Nepal.
 * The current time is passed in as an argument, so results do not hang on the clock. The signed
 * day count links the parts: remainingDays yields it, and the urgency, the pill, the "when" label
 * and the summary are chosen from it. DeviceZone changes the time zone of the whole process while
 * it lives.
 */
#include "core/firebase/timestamp.h"
#include "features/market_tools/lockinlabels.h"
#include "features/market_tools/promoterunlock.h"

#include <QTimeZone>

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

using namespace tessaron;

namespace {

// The text must end in Z. Qt reads an ISO text without an offset as local time, which would tie
// the tests to the machine's zone.
QDateTime utc(const char *iso)
{
    return QDateTime::fromString(QString::fromLatin1(iso), Qt::ISODate);
}

// A record ending at the given instant, allotted at another.
PromoterUnlockModel lockEnding(const QDateTime &end, const QDateTime &allotted = {})
{
    PromoterUnlockModel m;
    m.id = QStringLiteral("l1");
    m.symbol = QStringLiteral("NABIL");
    m.lockInEndDate = end;
    // Without a second date the allotment equals the end, which makes a lock of no length; tests
    // that measure the length pass both.
    m.allotmentDate = allotted.isValid() ? allotted : end;
    return m;
}

// Runs a body with the device in another zone, then puts the zone back.
class DeviceZone {
public:
    // The old value is read in the initialiser list, before the body overwrites TZ. The tzset()
    // call makes the C library take up the new zone.
    explicit DeviceZone(const char *zone) : m_old(qgetenv("TZ"))
    {
        qputenv("TZ", zone);
        tzset();
    }
    ~DeviceZone()
    {
        qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(LockInDays, CountNepalCalendarDaysAroundNepalMidnight_WhateverTheDeviceZone)
{
    // Stored as the admin console stores a picked day: that day's Nepal midnight
    // (2 March 2025 00:00 Nepal is 1 March 18:15 UTC).
    const PromoterUnlockModel lock = lockEnding(utc("2025-03-01T18:15:00Z"));
    // The count compares dates, not hours: one second before Nepal midnight it is still 1, and at
    // midnight it is 0. Zero already counts as unlocked, so the end day itself is free. For a
    // longer span, 2025-01-29T18:15Z is 30 January in Nepal, 31 days before 2 March.
    const struct {
        const char *now;
        int days;
        bool unlocked;
        const char *display;
        const char *pill;
        LockInUrgency urgency;
    } cases[] = {
        {"2025-03-01T18:14:59Z", 1, false, "1 days", "1 day", LockInUrgency::thisWeek}, // 23:59:59 on 1 March
        {"2025-03-01T18:15:00Z", 0, true, "Today", "Today", LockInUrgency::recent}, // midnight: 2 March
        {"2025-03-01T18:30:00Z", 0, true, "Today", "Today", LockInUrgency::recent},
        {"2025-03-02T18:14:59Z", 0, true, "Today", "Today", LockInUrgency::recent}, // the last second of 2 March
        {"2025-03-02T18:15:00Z", -1, true, "1 days ago", "1 day ago", LockInUrgency::recent},
        {"2025-02-22T18:15:00Z", 7, false, "7 days", "7 days", LockInUrgency::thisWeek},
        {"2025-02-21T18:15:00Z", 8, false, "8 days", "8 days", LockInUrgency::thisMonth},
        {"2025-01-29T18:15:00Z", 31, false, "31 days", "31 days", LockInUrgency::later},
        {"2025-03-31T18:15:00Z", -30, true, "30 days ago", "30 days ago", LockInUrgency::recent},
        {"2025-04-01T18:15:00Z", -31, true, "31 days ago", "31 days ago", LockInUrgency::earlier},
    };
    // The zones lie on both sides of Nepal, so their local dates differ at the tested instants. At
    // 18:15 UTC on 1 March it is still 1 March in New York but already 2 March in Kiritimati;
    // counting by device date would break some of the cases.
    for (const char *zone : {"America/New_York", "Asia/Kathmandu", "Pacific/Kiritimati", "UTC"}) {
        // Lives for one pass of the loop, so its destructor runs before the next zone is set.
        DeviceZone device(zone);
        for (const auto &c : cases) {
            const QDateTime now = utc(c.now);
            SCOPED_TRACE(std::string(zone) + " " + c.now);
            EXPECT_EQ(lock.remainingDays(now), c.days);
            EXPECT_EQ(lock.isUnlocked(now), c.unlocked);
            EXPECT_EQ(lock.remainingDaysDisplay(now), QString::fromLatin1(c.display));
            // The row is built from the record and the time alone, so its pill, urgency and
            // unlocked flag must agree with the direct calls above.
            const LockInRow row = LockInRow::of(lock, now);
            EXPECT_EQ(row.pillLabel, QString::fromLatin1(c.pill));
            EXPECT_EQ(row.urgency, lockin::urgencyName(c.urgency));
            EXPECT_EQ(row.unlocked, c.unlocked);
        }
    }
}

TEST(LockInDays, AnEndLateInTheNepalDayCountsOnlyItsDate)
{
    // 23:50 Nepal on 2 March is 18:05 UTC: still 2 March, never 3 March.
    const PromoterUnlockModel lock = lockEnding(utc("2025-03-02T18:05:00Z"));
    // At this instant 2 March has just begun in Nepal and the lock has 23 hours 50 minutes to run,
    // yet the count is 0 because both fall on the same date.
    EXPECT_EQ(lock.remainingDays(utc("2025-03-01T18:15:00Z")), 0);
    EXPECT_EQ(lock.lockInEndDateDisplay(), QStringLiteral("2025-03-02"));
    EXPECT_EQ(lockin::dateLabel(lock.lockInEndDate), QStringLiteral("Mar 2, 2025"));
}

TEST(LockInLabels, UrgencyBucketsAtTheirBounds)
{
    // Each pair sits on the two sides of a bound: above 30 is later, 8 to 30 is thisMonth, 1 to 7
    // is thisWeek, 0 down to -30 is recent, and below that is earlier.
    const struct {
        int days;
        LockInUrgency urgency;
    } cases[] = {{31, LockInUrgency::later}, {30, LockInUrgency::thisMonth}, {8, LockInUrgency::thisMonth},
        {7, LockInUrgency::thisWeek}, {1, LockInUrgency::thisWeek}, {0, LockInUrgency::recent},
        {-30, LockInUrgency::recent}, {-31, LockInUrgency::earlier}};
    for (const auto &c : cases)
        EXPECT_EQ(lockin::urgencyOf(c.days), c.urgency) << c.days;
    // This text carries the type name in front of the value.
    EXPECT_EQ(lockin::urgencyText(LockInUrgency::thisWeek), QStringLiteral("LockInUrgency.thisWeek"));
}

TEST(LockInLabels, PillAndWhenLabels)
{
    // One day either way has its own wording: the pill drops the plural s, and the other label
    // says tomorrow or yesterday. From two days back both labels read the same.
    const struct {
        int days;
        const char *pill;
        const char *when;
    } cases[] = {{0, "Today", "today"}, {1, "1 day", "tomorrow"}, {2, "2 days", "in 2 days"},
        {-1, "1 day ago", "yesterday"}, {-2, "2 days ago", "2 days ago"}, {200, "200 days", "in 200 days"}};
    for (const auto &c : cases) {
        EXPECT_EQ(lockin::pillLabel(c.days), QString::fromLatin1(c.pill)) << c.days;
        EXPECT_EQ(lockin::whenLabel(c.days), QString::fromLatin1(c.when)) << c.days;
    }
}

TEST(LockInLabels, PercentOfTheCompany)
{
    // A total of zero gives 0% whatever is locked, so nothing is divided by zero, and more locked
    // than issued stops at 100%. A share above zero but below one percent is never rounded: 995 of
    // 100,000 is 0.995% and reads "Under 1%". From one percent up it is rounded, so 12.5% becomes
    // 13%.
    const struct {
        qint64 locked;
        qint64 total;
        const char *label;
    } cases[] = {{0, 0, "0%"}, {500, 0, "0%"}, {2000, 1000, "100%"}, {5, 1000, "Under 1%"}, {995, 100000, "Under 1%"},
        {1005, 100000, "1%"}, {125, 1000, "13%"}, {0, 1000, "0%"}};
    for (const auto &c : cases) {
        PromoterUnlockModel m = lockEnding(utc("2025-03-01T18:15:00Z"));
        m.lockedShare = c.locked;
        m.totalShare = c.total;
        EXPECT_EQ(lockin::percentLabel(m), QString::fromLatin1(c.label)) << c.locked << " of " << c.total;
    }
}

TEST(LockInLabels, LockLengthInMonthsThenYears)
{
    const QDateTime start = utc("2024-01-01T00:00:00Z");
    // Below 330 days the length is in months of 30 days: 45 days is 1.5 and reads as 2 months.
    // From 330 days it is in years of 365: 547 days is just under 1.5 and gives 1 year, 548 is
    // just over and gives 2. The result is at least one month, even for an end before the
    // allotment.
    const struct {
        qint64 days;
        const char *text;
    } cases[] = {{0, "1 month"}, {15, "1 month"}, {45, "2 months"}, {182, "6 months"}, {329, "11 months"},
        {330, "1 year"}, {366, "1 year"}, {547, "1 year"}, {548, "2 years"}, {-40, "1 month"}};
    for (const auto &c : cases) {
        const PromoterUnlockModel m = lockEnding(start.addDays(c.days), start);
        EXPECT_EQ(lockin::lockLength(m), QString::fromLatin1(c.text)) << c.days;
    }
}

TEST(LockInLabels, SummaryOpensWithWhenTheLockEnds)
{
    const QDateTime now = utc("2025-03-01T06:00:00Z"); // 1 March in Nepal
    PromoterUnlockModel m = lockEnding(utc("2025-03-01T18:15:00Z")); // 2 March
    // One lakh is 100,000, so 2,500,000 shares read as 25.00 L, and out of 10,000,000 they are
    // 25%.
    m.lockedShare = 2'500'000;
    m.totalShare = 10'000'000;
    EXPECT_EQ(lockin::summary(m, m.remainingDays(now)),
        QStringLiteral(
            "In 1 day, 25.00 L shares held by the promoters, 25% of the company, become free to sell. Holders "
            "may or may not sell, but prices often move around the unlock date."));
    // The same record is changed to cover the other wording: the type names the holders, and an
    // end on 28 February makes the count -1, which moves the sentences into the past tense.
    m.type = PromoterUnlockType::mutualFund;
    m.lockInEndDate = utc("2025-02-27T18:15:00Z"); // 28 February
    EXPECT_EQ(lockin::summary(m, m.remainingDays(now)),
        QStringLiteral(
            "The lock ended yesterday. 25.00 L shares held by the mutual funds, 25% of the company, can now be "
            "sold."));
}

TEST(PromoterUnlockReader, ToleratesLooseFieldsButNeedsAnEndDate)
{
    // The one field a record cannot do without. It is shared by the cases below, so each of them
    // varies a single other field.
    const QVariant end = QVariant::fromValue(Timestamp::fromDateTime(utc("2025-03-01T18:15:00Z")));
    const auto bare = PromoterUnlockModel::tryFromMap(QStringLiteral("d1"), {{QStringLiteral("lockInEndDate"), end}});
    ASSERT_TRUE(bare);
    EXPECT_EQ(bare->id, QStringLiteral("d1"));
    EXPECT_EQ(bare->symbol, QString());
    EXPECT_EQ(bare->name, QString());
    EXPECT_EQ(bare->totalShare, 0);
    EXPECT_EQ(bare->lockedShare, 0);
    // A missing allotment date takes the end date, so the field holds a valid date even in the
    // barest record.
    EXPECT_EQ(bare->allotmentDate, bare->lockInEndDate);
    EXPECT_EQ(bare->type, PromoterUnlockType::promoter);
    EXPECT_FALSE(bare->createdAt || bare->updatedAt || bare->createdBy);

    // A count that cannot be read becomes 0 and does not reject the record. Text must be a plain
    // whole number, so grouping commas or a decimal point give 0, while a real number loses its
    // fraction: 500000.9 is 500000. A bool is not taken as 1.
    const struct {
        QVariant value;
        qint64 shares;
    } counts[] = {{QStringLiteral("500000"), 500000}, {500000.9, 500000}, {QStringLiteral("5,00,000"), 0},
        {QStringLiteral("12.5"), 0}, {qint64(42), 42}, {QVariant(), 0}, {true, 0}};
    for (const auto &c : counts) {
        const auto m = PromoterUnlockModel::tryFromMap(
            QStringLiteral("d"), {{QStringLiteral("lockInEndDate"), end}, {QStringLiteral("totalShare"), c.value}});
        ASSERT_TRUE(m);
        EXPECT_EQ(m->totalShare, c.shares) << c.value.toString().toStdString();
    }

    // Only the exact text mutual_fund selects that type; another spelling or a missing value falls
    // back to promoter.
    const struct {
        QVariant type;
        PromoterUnlockType read;
    } types[] = {{QStringLiteral("mutual_fund"), PromoterUnlockType::mutualFund},
        {QStringLiteral("mutualFund"), PromoterUnlockType::promoter},
        {QStringLiteral("promoter"), PromoterUnlockType::promoter}, {QVariant(), PromoterUnlockType::promoter}};
    for (const auto &t : types) {
        const auto m = PromoterUnlockModel::tryFromMap(
            QStringLiteral("d"), {{QStringLiteral("lockInEndDate"), end}, {QStringLiteral("type"), t.type}});
        EXPECT_EQ(m->type, t.read) << t.type.toString().toStdString();
    }

    // An end date that cannot be read rejects the whole record, because the day count rests on it.
    // A fractional number is refused although whole milliseconds are accepted below, and so is a
    // map that holds only seconds.
    for (const QVariant &unreadable : {QVariant(QStringLiteral("02/03/2025")), QVariant(12.5), QVariant(),
             QVariant(QVariantMap {{QStringLiteral("seconds"), 1}})})
        EXPECT_FALSE(
            PromoterUnlockModel::tryFromMap(QStringLiteral("d"), {{QStringLiteral("lockInEndDate"), unreadable}}))
            << unreadable.toString().toStdString();

    // Texts and milliseconds read as instants; a bare text is Nepal time.
    const struct {
        QVariant value;
        const char *day;
    } dates[] = {{QStringLiteral("2025-03-02"), "2025-03-02"}, {QStringLiteral("2025-03-02 10:00"), "2025-03-02"},
        {QStringLiteral("2025-03-01T00:00:00Z"), "2025-03-01"},
        {qint64(utc("2025-03-01T18:15:00Z").toMSecsSinceEpoch()), "2025-03-02"}};
    // The expected days are Nepal dates. Midnight UTC on 1 March is 05:45 the same day in Nepal,
    // so it stays 1 March; the milliseconds for 18:15 UTC fall on Nepal midnight and give 2 March.
    for (const auto &d : dates) {
        const auto m
            = PromoterUnlockModel::tryFromMap(QStringLiteral("d"), {{QStringLiteral("lockInEndDate"), d.value}});
        // Ends the test on an unread date, since the next line dereferences the result.
        ASSERT_TRUE(m) << d.value.toString().toStdString();
        EXPECT_EQ(m->lockInEndDateDisplay(), QString::fromLatin1(d.day));
    }
}

TEST(PromoterUnlockModel, ShareCountsTakeTheOneNumberStyle)
{
    // The last three digits form one group and those before them go in pairs, so 1234567 is
    // 12,34,567 and 100000 is 1,00,000.
    const struct {
        qint64 value;
        const char *text;
    } cases[] = {{0, "0"}, {999, "999"}, {1000, "1,000"}, {100000, "1,00,000"}, {1234567, "12,34,567"}};
    for (const auto &c : cases) {
        PromoterUnlockModel record;
        record.lockedShare = c.value;
        record.totalShare = c.value;
        // Sets both dates to one instant, which is also passed as the current time below, so the
        // row is built for day 0.
        record.allotmentDate = record.lockInEndDate = utc("2025-03-01T00:00:00Z");
        EXPECT_EQ(record.lockedShareDisplay(), QString::fromLatin1(c.text)) << c.value;
        EXPECT_EQ(record.totalShareDisplay(), QString::fromLatin1(c.text)) << c.value;
        // The row must show the same texts as the record's own display methods, so the two places
        // cannot drift apart in style.
        const LockInRow row = LockInRow::of(record, record.lockInEndDate);
        EXPECT_EQ(row.lockedShares, QString::fromLatin1(c.text)) << "the sheet's tile, " << c.value;
        EXPECT_EQ(row.totalShares, QString::fromLatin1(c.text)) << "the sheet's tile, " << c.value;
    }
}
