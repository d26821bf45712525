/*
 * Checks the table that sets a stock's fundamental reports side by side. deskfundamentals::columns
 * sorts the reports newest first and gives a column for each, holding parallel lists of values,
 * changes and tones indexed by row. A change compares a report with the one in the next column, so
 * the sort decides both the order and the arithmetic. One test holds the first five rows against
 * fundamentalstab::metricRows, which presents the same figures in the other layout.
 */
#include "features/stock_detail/deskfundamentals.h"
#include "features/stock_detail/fundamentalstab.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// Builds a report with only the fields these tests vary; the figures not set here stay missing and
// read as a dash.
FundamentalReport report(std::optional<QString> submitted, std::optional<double> eps, const char *type = "Quarterly")
{
    FundamentalReport r;
    r.fiscalYear = QStringLiteral("2081-82");
    r.quarterShort = QStringLiteral("Q1");
    r.reportType = QString::fromLatin1(type);
    r.submittedDate = submitted;
    r.eps = eps;
    return r;
}

// The current time is passed in, so date texts do not depend on the day the tests run.
const QDateTime in2024(QDate(2024, 3, 1), QTime(12, 0), Qt::UTC);

} // namespace

TEST(DeskFundamentals, ChangesCompareWithTheNextOlderReport)
{
    // Submitted out of order; the undated report sorts last.
    const QList<FundamentalReport> reports {report(QStringLiteral("2024-01-10"), -5), report(std::nullopt, 8),
        report(QStringLiteral("2024-04-02"), 4), report(QStringLiteral("2023-10-01"), -10)};
    const auto columns = deskfundamentals::columns(reports, in2024);
    ASSERT_EQ(columns.size(), 4);
    QStringList eps, changes, tones, submitted;
    for (const DeskReportColumn &column : columns) {
        // Row 0 is EPS and row 6 the submission date; the lists then read across the columns,
        // newest first.
        eps << column.values[0];
        changes << column.changes[0];
        tones << column.tones[0];
        submitted << column.values[6];
    }
    EXPECT_EQ(eps,
        (QStringList {
            QStringLiteral("4.00"), QStringLiteral("-5.00"), QStringLiteral("-10.00"), QStringLiteral("8.00")}));
    // From -5 to 4 is a rise of 9 over a size of 5, so +180%. From -10 to -5 is 5 over 10, so
    // +50%. From 8 to -10 is -18 over 8, so -225%. Dividing by the signed figure would turn the
    // first two into losses.
    EXPECT_EQ(changes,
        (QStringList {QStringLiteral("+180.00%"), QStringLiteral("+50.00%"), QStringLiteral("-225.00%"), QString()}))
        << "the divisor is the older figure's size; the oldest has none";
    EXPECT_EQ(tones, (QStringList {QStringLiteral("gain"), QStringLiteral("gain"), QStringLiteral("loss"), QString()}));
    // The year is left out for dates in the current year, including one after today, and written
    // for 2023.
    EXPECT_EQ(submitted,
        (QStringList {
            QStringLiteral("Apr 2"), QStringLiteral("Jan 10"), QStringLiteral("Oct 1, 2023"), QStringLiteral("-")}));
}

TEST(DeskFundamentals, MissingAndZeroFiguresGiveNoChange)
{
    FundamentalReport newer = report(QStringLiteral("2024-02-01"), 3);
    newer.profitAmount = 1'234'567'890;
    FundamentalReport older = report(QStringLiteral("2024-01-01"), 0);
    // The older report is passed first, yet column 0 is the newer one, because the columns are
    // sorted.
    const auto columns = deskfundamentals::columns({older, newer}, in2024);
    ASSERT_EQ(columns.size(), 2);
    EXPECT_EQ(columns[0].changes[0], QString()) << "against an EPS of 0";
    EXPECT_EQ(columns[0].values[3], QStringLiteral("12,34,567.89"));
    EXPECT_EQ(columns[0].changes[3], QString()) << "the older profit is missing";
    EXPECT_EQ(columns[1].values[3], QStringLiteral("-"));
    EXPECT_EQ(columns[0].values[1], QStringLiteral("-"));
    // The changes list is as long as the row labels even where entries are empty, so one row index
    // serves all the lists.
    EXPECT_EQ(columns[0].changes.size(), deskfundamentals::rowLabels().size());
}

TEST(DeskFundamentals, ReportTypeWords)
{
    // The two known phrases are shortened whatever their case, other wording passes through, and
    // an empty type becomes a dash.
    const std::pair<const char *, QString> cases[]
        = {{"ANNUAL REPORT", QStringLiteral("Annual")}, {"Quarterly Report", QStringLiteral("Quarterly")},
            {"Half yearly", QStringLiteral("Half yearly")}, {"", QStringLiteral("-")}};
    for (const auto &[type, word] : cases)
        EXPECT_EQ(deskfundamentals::columns({report(QStringLiteral("2024-01-01"), 1, type)}, in2024)[0].values[5], word)
            << type;
}

TEST(DeskFundamentals, BothLayoutsShowTheSameFiguresOfAReport)
{
    // EPS and P/E are set in both reports, profit and capital only in the newer, and net worth in
    // neither. The comparison thus covers a change, a value without a change and a missing value.
    FundamentalReport newer = report(QStringLiteral("2024-02-01"), 12.5);
    newer.peValue = 31.456;
    newer.profitAmount = 98'765'432;
    newer.paidUpCapital = 5'000'000'000;
    FundamentalReport older = report(QStringLiteral("2024-01-01"), 10);
    older.peValue = 30;
    const auto columns = deskfundamentals::columns({older, newer}, in2024);
    ASSERT_EQ(columns.size(), 2);
    const QList<FundamentalMetricRow> phone = fundamentalstab::metricRows(newer, &older);
    const QStringList labels = deskfundamentals::rowLabels();
    ASSERT_EQ(labels.size(), phone.size());
    // Only the five figures are compared one by one; the rows after them are the report type and
    // the date.
    for (int row = 0; row < 5; ++row) {
        // The layouts mark a missing value with different dashes, so the phone's is mapped to the
        // table's before comparing.
        const QString phoneValue = phone[row].value == QStringLiteral("—") ? QStringLiteral("-") : phone[row].value;
        EXPECT_EQ(columns[0].values[row], phoneValue) << qPrintable(labels[row]);
        EXPECT_EQ(columns[0].changes[row].isEmpty(), phone[row].changeText.isEmpty()) << qPrintable(labels[row]);
        EXPECT_EQ(columns[0].tones[row], phone[row].changeTone) << qPrintable(labels[row]);
    }
    EXPECT_EQ(labels.mid(0, 5),
        (QStringList {QStringLiteral("EPS"), QStringLiteral("P/E"), QStringLiteral("Net worth per share"),
            QStringLiteral("Profit (Rs)"), QStringLiteral("Paid-up capital (Rs)")}));
}

// A change is coloured by its own sign, also where it reads 0.00%.
TEST(DeskFundamentals, ChangeToneFollowsTheChangesSign)
{
    // 100000.001 against 100000 is a change of 0.000001 %, which reads 0.00%. The tone must
    // therefore come from the unrounded change, and only an exact tie is neutral.
    const std::pair<double, const char *> cases[]
        = {{100000.001, "gain"}, {99999.999, "loss"}, {100000, "neutral"}, {150000, "gain"}};
    for (const auto &[newer, tone] : cases) {
        const auto columns = deskfundamentals::columns(
            {report(QStringLiteral("2024-01-01"), 100000), report(QStringLiteral("2024-02-01"), newer)}, in2024);
        EXPECT_EQ(columns[0].tones[0], QLatin1String(tone)) << newer;
    }
}
