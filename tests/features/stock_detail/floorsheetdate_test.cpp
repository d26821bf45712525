#include "features/stock_detail/floorsheetformat.h"

#include "core/time/bikramsambat.h"
#include "fakeclock.h"
#include "kits/interface/apppickers.h"

#include <QQmlEngine>

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The process's local zone for one test, put back after it.
class DeviceZone {
public:
    explicit DeviceZone(const char *zone)
    {
        if (const char *old = std::getenv("TZ"))
            m_old = old;
        setenv("TZ", zone, 1);
        tzset();
    }
    ~DeviceZone()
    {
        if (m_old)
            setenv("TZ", m_old->c_str(), 1);
        else
            unsetenv("TZ");
        tzset();
    }

private:
    std::optional<std::string> m_old;
};

} // namespace

// The date filter's last day and its default are Nepal's today; the day sent
// is that day's Gregorian date, not the device's.
TEST(FloorSheetDateFilter, TodayIsNepalsDay_AndSendsItsGregorianDate_WhateverTheDevicesZone)
{
    const struct {
        QDateTime instant;
        QString nepaliToday;
        QString sent;
    } cases[] = {
        // 20:00 UTC on 30 Dec is 01:45 on 31 Dec in Nepal, still 30 Dec (or 29th) west of it.
        {QDateTime(QDate(2024, 12, 30), QTime(20, 0), QTimeZone::utc()), QStringLiteral("2081-09-16"),
            QStringLiteral("2024-12-31")},
        // 18:14 UTC is 23:59 in Nepal: the day before.
        {QDateTime(QDate(2024, 12, 30), QTime(18, 14), QTimeZone::utc()), QStringLiteral("2081-09-15"),
            QStringLiteral("2024-12-30")},
    };
    for (const char *zone : {"America/Los_Angeles", "Pacific/Kiritimati", "UTC"}) {
        DeviceZone device(zone);
        for (const auto &c : cases) {
            test::FakeClock clock(c.instant);
            QQmlEngine engine;
            AppPickers pickers(engine, clock);
            const QString today = pickers.nepaliToday();
            EXPECT_EQ(today, c.nepaliToday) << zone << " " << c.instant.toString(Qt::ISODate).toStdString();
            EXPECT_EQ(floorsheetformat::gregorianOf(today), c.sent) << zone;
        }
    }
}
