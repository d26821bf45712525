/*
 * Checks discoMarketFreshness against a table of market statuses and "as of" texts, comparing
 * whether the pill is shown, whether it is live and what it says.
 */
#include "features/discovery/discofreshness.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(DiscoMarketFreshness, OpenShowsTheClockTime_ClosedShowsTheDayOrTheTextWithoutTimes)
{
    const QDateTime now(QDate(2026, 3, 10), QTime(9, 0), Qt::UTC);
    const QString dated = QStringLiteral("As of 2026-03-10 1:45 PM");
    // Two spaces count as no text and hide the pill, while a lone time on a closed market still
    // shows one, with empty text.
    const struct {
        QString status;
        QString asOf;
        DiscoFreshness pill;
    } cases[] = {
        {QStringLiteral("open"), dated, {true, true, QStringLiteral("1:45 PM")}},
        {QStringLiteral("open"), QStringLiteral("trading"), {true, true, QString()}},
        {QStringLiteral("closed"), dated, {true, false, QStringLiteral("Tue, Mar 10")}},
        {QStringLiteral("closed"), QStringLiteral("Sunday, 3:00 PM"), {true, false, QStringLiteral("Sunday")}},
        {QStringLiteral("closed"), QStringLiteral("3:00 pm"), {true, false, QString()}},
        {QStringLiteral("closed"), QStringLiteral("  "), {false, false, QString()}},
    };
    for (const auto &c : cases) {
        const DiscoFreshness pill = discoMarketFreshness(c.status, c.asOf, now);
        // EXPECT lets the later rows run after a mismatch; the printed text tells which row
        // failed.
        EXPECT_EQ(pill.shown, c.pill.shown) << c.asOf.toStdString();
        EXPECT_EQ(pill.live, c.pill.live) << c.asOf.toStdString();
        EXPECT_EQ(pill.text, c.pill.text) << c.asOf.toStdString();
    }
}
