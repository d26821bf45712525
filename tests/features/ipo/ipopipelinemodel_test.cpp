#include "features/ipo/ipoissuerow.h"
#include "features/ipo/ipopipelinemodel.h"

#include <gtest/gtest.h>

#include <QTimeZone>

#include <cstdlib>
#include <ctime>

using namespace tessaron;

namespace {

QDateTime nepal(int y, int m, int d, int h = 12, int min = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min), Qt::OffsetFromUTC, 20700).toUTC();
}

IpoPipelineModel priced(const char *price, int units = 0)
{
    IpoPipelineModel issue;
    issue.issuePrice = *Decimal::fromString(QString::fromLatin1(price));
    issue.units = units;
    return issue;
}

// Runs the body under several device zones: nothing may depend on them.
class DeviceZones : public ::testing::TestWithParam<const char *> {
protected:
    void SetUp() override
    {
        m_old = qgetenv("TZ");
        qputenv("TZ", GetParam());
        tzset();
    }
    void TearDown() override
    {
        if (m_old.isEmpty())
            qunsetenv("TZ");
        else
            qputenv("TZ", m_old);
        tzset();
    }

private:
    QByteArray m_old;
};

} // namespace

TEST(IpoPipelineModel, DisplayRules_PriceCostAndUnits)
{
    struct Case {
        const char *price;
        int units;
        const char *priceText;
        const char *tenUnits;
        const char *unitsText;
    };
    const Case cases[] = {
        {"100", 999, "Rs 100", "Rs 1,000", "999"},
        {"0", 12'345, "-", "-", "12.3 K"},
        {"-5", 99'949, "-", "-", "99.9 K"},
        {"100.5", 100'000, "Rs 101", "Rs 1,005", "1.00 L"},
        {"1234.56", 1'500'000, "Rs 1,235", "Rs 12,346", "15.00 L"},
        {"12345.5", 12'345'678, "Rs 12,346", "Rs 1,23,455", "1.23 Cr"},
        {"0.05", 0, "Rs 0", "Rs 1", "-"},
    };
    for (const Case &c : cases) {
        const IpoPipelineModel issue = priced(c.price, c.units);
        EXPECT_EQ(issue.issuePriceDisplay(), QString::fromUtf8(c.priceText)) << c.price;
        EXPECT_EQ(issue.tenUnitsCostDisplay(), QString::fromUtf8(c.tenUnits)) << c.price;
        EXPECT_EQ(issue.totalUnitsDisplay(), QString::fromUtf8(c.unitsText)) << c.units;
    }
}

TEST(IpoPipelineModel, SubscriptionText_IsHundredthsOfThePercent)
{
    EXPECT_EQ(ipodisplay::subscriptionText(250), QStringLiteral("Oversubscribed by 2.50 times"));
    EXPECT_EQ(ipodisplay::subscriptionText(50), QStringLiteral("Oversubscribed by 0.50 times"));
    EXPECT_EQ(ipodisplay::subscriptionText(1234.5), QStringLiteral("Oversubscribed by 12.35 times"));
}

TEST(IpoPipelineModel, EqualityHashAndText_CoverEveryField)
{
    IpoPipelineModel a = IpoPipelineModel::fromMap(QStringLiteral("i1"),
        {{QStringLiteral("symbol"), QStringLiteral("ABC")}, {QStringLiteral("type"), QStringLiteral("fpo")},
            {QStringLiteral("issuePrice"), 100.0},
            {QStringLiteral("categories"), QVariantMap {{QStringLiteral("general"), 10}}}});
    IpoPipelineModel b = a;
    EXPECT_EQ(a, b);
    EXPECT_EQ(qHash(a), qHash(b));
    b.registrar = QStringLiteral("R");
    EXPECT_NE(a, b);
    b = a;
    b.categories = QVariantMap {{QStringLiteral("general"), 11}};
    EXPECT_NE(a, b) << "categories compare deeply";
    EXPECT_EQ(a.type, IpoPipelineType::fpo);
    EXPECT_TRUE(a.toString().startsWith(QStringLiteral("IpoPipelineModel(id: i1, symbol: ABC, company: , ")));
    EXPECT_TRUE(a.toString().endsWith(QStringLiteral("listingDate: null, categories: {general: 10})")));
}

TEST(IpoPipelineModel, TypeLabels_InTabOrder)
{
    QStringList labels;
    for (IpoPipelineType type : ipotype::all())
        labels << ipotype::label(type);
    EXPECT_EQ(labels,
        (QStringList {"IPO", "IPO Local", "IPO Foreign Employee", "Right Share", "FPO", "Mutual Fund", "Debentures"}));
    EXPECT_EQ(ipotype::fromName(QStringLiteral("rightShare")), IpoPipelineType::rightShare);
    EXPECT_EQ(ipotype::fromName(QStringLiteral("bogus")), IpoPipelineType::ipo);
}

TEST_P(DeviceZones, DayCountsAndSubtitles_AreNepalDays)
{
    const QDateTime now = nepal(2026, 1, 10, 0, 30);
    struct Case {
        const char *status;
        std::optional<QDateTime> opening;
        std::optional<QDateTime> closing;
        const char *subtitle;
    };
    const Case cases[] = {
        {"open", std::nullopt, std::nullopt, "Open now"},
        {"open", nepal(2026, 1, 8), now.addSecs(36 * 3600), "1 days left to apply"},
        {"open", nepal(2026, 1, 8), now.addSecs(20 * 3600), "Closes today"},
        {"closed", std::nullopt, std::nullopt, "Closed"},
        // 23:00 yesterday, seen at 00:30 today, is a day ago.
        {"closed", nepal(2026, 1, 1), nepal(2026, 1, 9, 23, 0), "Closed 1 days ago"},
        {"closed", nepal(2026, 1, 1), nepal(2026, 1, 10, 0, 5), "Closed today"},
        {"upcoming", std::nullopt, std::nullopt, "Date not fixed yet"},
        {"upcoming", now.addSecs(-3600), std::nullopt, "Opens today"},
        {"upcoming", now.addSecs(3 * 86400 + 60), std::nullopt, "Opens in 3 days"},
    };
    for (const Case &c : cases) {
        IpoPipelineModel issue;
        issue.openingDate = c.opening;
        issue.closingDate = c.closing;
        EXPECT_EQ(ipodisplay::subtitle(issue, QString::fromLatin1(c.status), now), QString::fromUtf8(c.subtitle))
            << c.status << " " << c.subtitle;
    }
    IpoPipelineModel issue;
    issue.openingDate = nepal(2026, 1, 5, 0, 15); // just after Nepal midnight: UTC's day before
    EXPECT_EQ(issue.openingDateLongDisplay(), QStringLiteral("Mon, 5 Jan 2026"));
    EXPECT_EQ(issue.closingDateLongDisplay(), QString());
    EXPECT_EQ(issue.daysLeft(now), 0);
    EXPECT_EQ(issue.daysSinceClose(now), 0);
}

TEST_P(DeviceZones, AlreadyListed_IsTodayOrEarlierInNepal)
{
    const QDateTime now = nepal(2026, 1, 10, 0, 30);
    IpoPipelineModel issue;
    EXPECT_FALSE(issue.isAlreadyListed(now));
    issue.listingDate = nepal(2026, 1, 10, 23, 0);
    EXPECT_TRUE(issue.isAlreadyListed(now)) << "later today still counts";
    issue.listingDate = nepal(2026, 1, 11, 0, 1);
    EXPECT_FALSE(issue.isAlreadyListed(now));
}

INSTANTIATE_TEST_SUITE_P(Zones, DeviceZones, ::testing::Values("Asia/Kathmandu", "America/Los_Angeles", "UTC"));

TEST(IpoIssueLists, Split_OpenByClosingUpcomingAsGivenClosedAsGiven_OneTypeOnly)
{
    const QDateTime now = nepal(2026, 1, 10);
    auto issue
        = [](const char *id, IpoPipelineType type, std::optional<QDateTime> open, std::optional<QDateTime> close) {
              IpoPipelineModel m;
              m.id = QString::fromLatin1(id);
              m.type = type;
              m.openingDate = open;
              m.closingDate = close;
              return m;
          };
    const QList<IpoPipelineModel> active {
        issue("late", IpoPipelineType::ipo, nepal(2026, 1, 5), nepal(2026, 1, 20)),
        issue("soon", IpoPipelineType::ipo, nepal(2026, 1, 9), nepal(2026, 1, 10, 17)),
        issue("next", IpoPipelineType::ipo, nepal(2026, 1, 12), nepal(2026, 1, 15)),
        issue("fpo", IpoPipelineType::fpo, nepal(2026, 1, 9), nepal(2026, 1, 15)),
        issue("undated", IpoPipelineType::ipo, std::nullopt, std::nullopt),
    };
    const QList<IpoPipelineModel> closed {issue("c1", IpoPipelineType::ipo, std::nullopt, nepal(2026, 1, 8)),
        issue("c2", IpoPipelineType::fpo, std::nullopt, nepal(2026, 1, 7))};
    const IpoIssueLists lists = ipolists::split(active, closed, IpoPipelineType::ipo, now);
    auto ids = [](const QList<IpoPipelineModel> &issues) {
        QStringList out;
        for (const auto &m : issues)
            out << m.id;
        return out;
    };
    EXPECT_EQ(ids(lists.open), (QStringList {"soon", "late"}));
    EXPECT_EQ(ids(lists.upcoming), (QStringList {"next", "undated"}));
    EXPECT_EQ(ids(lists.closed), (QStringList {"c1"}));
}

TEST(IpoIssueRow, OpenCard_ShowsSubscriptionOnlyWhenAboveZero_OtherTabsNever)
{
    const QDateTime now = nepal(2026, 1, 10);
    IpoPipelineModel issue;
    issue.subscriptionPercent = 250;
    EXPECT_EQ(IpoIssueRow::from(issue, QStringLiteral("open"), now).subscriptionText,
        QStringLiteral("Oversubscribed by 2.50 times"));
    EXPECT_TRUE(IpoIssueRow::from(issue, QStringLiteral("closed"), now).subscriptionText.isEmpty());
    issue.subscriptionPercent = 0;
    EXPECT_TRUE(IpoIssueRow::from(issue, QStringLiteral("open"), now).subscriptionText.isEmpty());
    EXPECT_EQ(IpoIssueRow::from(issue, QStringLiteral("open"), now).openText, QStringLiteral("N/A"));
}

TEST(IpoIssueLists, Pipeline_LeavesOutListedAndTradedSymbols)
{
    const QDateTime now = nepal(2026, 1, 10);
    IpoPipelineModel listed, traded, kept, other;
    listed.symbol = QStringLiteral("L");
    listed.listingDate = nepal(2026, 1, 9);
    traded.symbol = QStringLiteral("DEUBL");
    kept.symbol = QStringLiteral("K");
    kept.listingDate = nepal(2026, 1, 11);
    other.symbol = QStringLiteral("O");
    other.type = IpoPipelineType::debentures;
    const auto rows
        = ipolists::pipelineOf({listed, traded, kept, other}, IpoPipelineType::ipo, {QStringLiteral("DEUBL")}, now);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].symbol, QStringLiteral("K"));
}
