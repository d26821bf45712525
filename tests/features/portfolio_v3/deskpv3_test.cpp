/*
 * Exercises the logic behind the desktop portfolio table and its analysis panel without drawing
 * either. One group covers the table: choosing the sort to show, ordering the holdings, and
 * fitting columns to a width. Another covers the texts and the dividend dates, and the last feeds
 * hand-made analysis results to the book and reads back the maps a view would draw. Times are
 * passed in as arguments and not taken from the clock, so the results do not depend on the day or
 * the zone of the machine.
 */
#include "core/time/markettime.h"
#include "features/portfolio_v3/deskpv3book.h"
#include "features/portfolio_v3/deskpv3sort.h"
#include "features/portfolio_v3/pv3display.h"
#include "market/models/portfoliorecords.h"
#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/healthanalysis.h"
#include "market/portfolio/holding.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/portfolio/riskanalysis.h"

#include <QTimeZone>

#include <gtest/gtest.h>

namespace tessaron {

namespace {

using Key = DeskPv3SortKey;

Decimal exact(const char *text)
{
    return Decimal::fromString(QString::fromLatin1(text)).value();
}

// Average cost is fixed at 100 and a price is always present. An open holding has units; a closed
// one is made with zero units and a sold count, which is what the sort test relies on to tell them
// apart.
Holding held(const char *symbol, const char *units, const char *ltp, const char *sold = "0")
{
    Holding h;
    h.symbol = QString::fromLatin1(symbol);
    h.units = exact(units);
    h.soldUnits = exact(sold);
    h.wacc = exact("100");
    h.invested = h.units * h.wacc;
    h.ltp = exact(ltp);
    h.hasPrice = true;
    return h;
}

QStringList symbols(const QList<Holding> &list)
{
    QStringList out;
    for (const Holding &h : list)
        out.append(h.symbol);
    return out;
}

// 06:00 UTC is 11:45 in Nepal, so the calendar day is 10 March in both.
const QDateTime DeskNow(QDate(2026, 3, 10), QTime(6, 0), QTimeZone::utc());

} // namespace

// Without a desktop choice the phone's sort shows, in its key's default
// direction; a key the mode does not offer shows as the mode's default and
// comes back unchanged when the mode does.
TEST(DeskPv3Sort, ResolutionBetweenDesktopAndPhoneSorts)
{
    // Input is the desktop choice, if there is one, the phone's sort and whether the sold list is
    // showing; the last field is the sort the table must end up with.
    struct Case {
        std::optional<DeskPv3Sort> desk;
        HoldingSort phone;
        bool sold;
        DeskPv3Sort shown;
    };
    // LTP is not offered for sold holdings, so {ltp, ascending} shows there as last activity,
    // descending: the direction is replaced along with the key. The same choice with sold off
    // gives {ltp, ascending} back, since resolving changes only what is shown and not what was
    // chosen. Average cost is offered in both modes and passes through.
    const Case cases[] = {
        {std::nullopt, HoldingSort::Value, false, {Key::value, false}},
        {std::nullopt, HoldingSort::TodaysMove, false, {Key::today, false}},
        {std::nullopt, HoldingSort::Name, false, {Key::name, true}},
        {std::nullopt, HoldingSort::Pnl, true, {Key::lastActivity, false}},
        {DeskPv3Sort {Key::avgCost, true}, HoldingSort::Value, true, {Key::avgCost, true}},
        {DeskPv3Sort {Key::ltp, true}, HoldingSort::Value, true, {Key::lastActivity, false}},
        {DeskPv3Sort {Key::ltp, true}, HoldingSort::Value, false, {Key::ltp, true}},
        {DeskPv3Sort {Key::soldFor, true}, HoldingSort::Units, false, {Key::value, false}},
        {DeskPv3Sort {Key::soldFor, true}, HoldingSort::Units, true, {Key::soldFor, true}},
    };
    for (const Case &c : cases) {
        // Two steps: watchSort prefers the desktop choice over the phone's sort, then resolveSort
        // swaps a key the mode lacks for that mode's default. Resolving has to come last, because
        // a phone key can be missing from the sold mode too, as Pnl is.
        const DeskPv3Sort shown = DeskPv3::resolveSort(DeskPv3::watchSort(c.desk, c.phone), c.sold);
        // Compares names and not enum values, so that a failure prints a readable key.
        EXPECT_EQ(DeskPv3::keyName(shown.key), DeskPv3::keyName(c.shown.key)) << "phone " << int(c.phone);
        EXPECT_EQ(shown.ascending, c.shown.ascending) << DeskPv3::keyName(shown.key).toStdString();
    }
    // The phone follows the five keys it knows, and no other.
    EXPECT_EQ(DeskPv3::phoneSort(Key::units), HoldingSort::Units);
    EXPECT_EQ(DeskPv3::phoneSort(Key::today), HoldingSort::TodaysMove);
    // An empty result means the phone has no such key, and a caller must then leave the phone's
    // sort as it is.
    EXPECT_FALSE(DeskPv3::phoneSort(Key::avgCost));
    EXPECT_FALSE(DeskPv3::phoneSort(Key::lastActivity));
    // Heading clicks: the same key flips; another starts ascending only for the symbol.
    EXPECT_EQ(DeskPv3::clicked({Key::name, true}, Key::name), (DeskPv3Sort {Key::name, false}));
    EXPECT_EQ(DeskPv3::clicked({Key::name, false}, Key::value), (DeskPv3Sort {Key::value, false}));
    // The earlier direction does not carry over to a new key: from value descending, a click on
    // the name starts at A.
    EXPECT_EQ(DeskPv3::clicked({Key::value, false}, Key::name), (DeskPv3Sort {Key::name, true}));
}

// Equal figures fall back to the symbol, A to Z whichever the direction;
// closed holdings follow the open ones under every key.
TEST(DeskPv3Sort, TiesBySymbolAndClosedAfterOpen)
{
    // Open values are 500, 500 and 1,000. CLOSED has the highest price, 500, but no units, so its
    // value is zero and it ties with AAA.
    const QList<Holding> list {held("ZBL", "10", "50"), held("ABL", "10", "50"), held("MBL", "20", "50"),
        held("CLOSED", "0", "500", "30"), held("AAA", "0", "1", "5")};
    EXPECT_EQ(symbols(DeskPv3::sortHoldings(list, {Key::value, false}, DeskNow)),
        QStringList({"MBL", "ABL", "ZBL", "AAA", "CLOSED"}));
    // Turning the direction moves MBL behind the other two, but ABL still comes before ZBL, and
    // AAA before CLOSED. Reversing the whole sorted list would break both ties and bring the
    // closed holdings to the front.
    EXPECT_EQ(symbols(DeskPv3::sortHoldings(list, {Key::value, true}, DeskNow)),
        QStringList({"ABL", "ZBL", "MBL", "AAA", "CLOSED"}));
    // Here the symbol is the key itself and not a tie-break, so the direction applies to it,
    // separately within the open and the closed group.
    EXPECT_EQ(symbols(DeskPv3::sortHoldings(list, {Key::name, false}, DeskNow)),
        QStringList({"ZBL", "MBL", "ABL", "CLOSED", "AAA"}));
    // Units are the sold units of a closed holding, still after the open ones.
    EXPECT_EQ(symbols(DeskPv3::sortHoldings(list, {Key::units, false}, DeskNow)),
        QStringList({"MBL", "ABL", "ZBL", "CLOSED", "AAA"}));
}

// Amounts are rounded to whole rupees before the sign is chosen, so -0.4 becomes a plain 0 and
// never a negative zero. Halves round up in size, 2.5 to 3 and not to the even 2. The two Rs
// styles differ in where the minus stands: deskRs gives "Rs -1", deskSignedRs "-Rs 1", and only
// the latter adds a plus.
TEST(DeskPv3Format, SignedWholeRupeesAndUnits)
{
    struct Case {
        const char *value;
        const char *signedWhole;
        const char *rs;
        const char *signedRs;
    };
    const Case cases[] = {
        {"-0.4", "0", "Rs 0", "Rs 0"},
        {"0.4", "0", "Rs 0", "Rs 0"},
        {"0.5", "+1", "Rs 1", "+Rs 1"},
        {"-0.6", "-1", "Rs -1", "-Rs 1"},
        {"2.5", "+3", "Rs 3", "+Rs 3"},
        {"1234.4", "+1,234", "Rs 1,234", "+Rs 1,234"},
        {"-150000", "-1,50,000", "Rs -1,50,000", "-Rs 1,50,000"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(deskSignedWhole(exact(c.value)), QLatin1String(c.signedWhole)) << c.value;
        EXPECT_EQ(deskRs(exact(c.value)), QLatin1String(c.rs)) << c.value;
        EXPECT_EQ(deskSignedRs(exact(c.value)), QLatin1String(c.signedRs)) << c.value;
    }
    EXPECT_EQ(deskUnits(exact("150")), QStringLiteral("150"));
    // Whole units show no decimals; a fraction always shows two, so 10.5 becomes 10.50.
    EXPECT_EQ(deskUnits(exact("10.5")), QStringLiteral("10.50"));
    EXPECT_EQ(deskUnits(exact("12345")), QStringLiteral("12,345"));
}

// As the panel narrows the columns drop in their order; the stock column
// keeps at least 160, and nothing here touches the sort.
TEST(DeskPv3Columns, BreakpointsDropColumnsInOrder)
{
    struct Case {
        double width;
        bool sold;
        QStringList keys;
    };
    // Widths come in pairs around a breakpoint: at 914 the invested column still fits and at 913
    // it is gone; at 818 the total fits and at 817 it is not there. Open and sold lists have
    // columns of their own, so the same 740 gives different keys for each.
    const Case cases[] = {
        {1080, false, {"name", "units", "avgCost", "ltp", "invested", "value", "today", "profit", "total"}},
        {914, false, {"name", "units", "avgCost", "ltp", "invested", "value", "today", "profit", "total"}},
        {913, false, {"name", "units", "avgCost", "ltp", "value", "today", "profit", "total"}},
        {818, false, {"name", "units", "avgCost", "ltp", "value", "today", "profit", "total"}},
        {817, false, {"name", "units", "avgCost", "ltp", "value", "today", "profit"}},
        {740, false, {"name", "units", "avgCost", "ltp", "value", "today", "profit"}},
        {300, false, {"name", "ltp", "value", "profit"}},
        {1080, true, {"name", "units", "avgCost", "soldFor", "booked", "dividends", "total", "lastActivity"}},
        {740, true, {"name", "units", "avgCost", "soldFor", "booked", "total"}},
    };
    // Sorted by the very column that drops out first, at 913.
    const DeskPv3Sort before {Key::invested, true};
    for (const Case &c : cases) {
        QStringList keys;
        double sum = 0;
        const QList<DeskPv3::FittedColumn> fitted = DeskPv3::fitColumns(c.width, c.sold);
        for (const DeskPv3::FittedColumn &column : fitted) {
            keys.append(DeskPv3::keyName(column.key));
            sum += column.width;
        }
        EXPECT_EQ(keys, c.keys) << c.width;
        // The stock column comes first in both modes, so the first width is the one with the
        // minimum of 160.
        EXPECT_GE(fitted.first().width, 160) << c.width;
        // The columns must fill the width less 30, for example 1,050 of 1,080. A smaller sum never
        // passes. A larger one is accepted, since in a very narrow panel the minimum widths may
        // need more than there is.
        if (sum <= c.width - 30) {
            EXPECT_DOUBLE_EQ(sum, c.width - 30) << "the columns share the width " << c.width;
        }
    }
    // A dropped column's sort still holds: resizing resets nothing.
    EXPECT_EQ(DeskPv3::resolveSort(before, false), before);
}

// 100 units at a 10 % cash dividend: gross 1,000, 5 % tax, net 950, recorded
// as 100 units at 9.5. The tag ends and the button shows at Nepal midnight of
// the book-closure day, whatever the device's zone.
TEST(DeskPv3Dividends, NetCashAndUpcoming)
{
    DividendEstimate e;
    e.symbol = QStringLiteral("NABIL");
    e.units = exact("100");
    // A percentage of the face value of 100, so 10 % is Rs 10 a unit and 1,000 for the 100 units.
    e.entry.cashPct = 10;
    e.entry.fiscalYearBs = QStringLiteral("2082/83");
    e.entry.bookClosureDateAd = QStringLiteral("2026-03-10");
    EXPECT_EQ(e.grossCash(), exact("1000"));
    EXPECT_EQ(e.netCash(), exact("950"));
    const StockTransaction t = Pv3Display::dividendTransaction(e, QStringLiteral("main"), DeskNow);
    EXPECT_EQ(t.units, exact("100"));
    // The price is the net cash for one unit, 950 / 100, so units times price gives the amount
    // received after tax and the tax must not be taken off again.
    EXPECT_EQ(t.price, exact("9.5"));
    EXPECT_EQ(t.reason, QStringLiteral("Dividend 2082/83"));

    const QTimeZone nepal(MarketTime::NepalOffsetSeconds);
    // Built with Nepal's own offset: this moment is 18:15 UTC on 9 March, so comparing the date in
    // UTC would end the tag hours too late.
    const QDateTime midnight(QDate(2026, 3, 10), QTime(0, 0), nepal);
    struct Case {
        QDateTime now;
        bool upcoming;
    };
    // One second before midnight is upcoming, midnight itself is not. The third case gives the
    // time in a zone eight hours behind UTC, where a minute before that moment is 10:14 on 9
    // March; the moment counts, not the local date.
    const Case cases[] = {
        {midnight.addSecs(-1), true},
        {midnight, false},
        {midnight.toTimeZone(QTimeZone(-8 * 3600)).addSecs(-60), true},
        {midnight.addDays(3), false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(DeskPv3Book::isUpcoming(e, c.now), c.upcoming) << c.now.toString(Qt::ISODate).toStdString();
    DividendEstimate undated = e;
    undated.entry.bookClosureDateAd = std::nullopt;
    // Without a closure date nothing is upcoming, even with a time a month before the date the
    // other cases use.
    EXPECT_FALSE(DeskPv3Book::isUpcoming(undated, midnight.addDays(-30)));
}

// The biggest position by value against the analysis total; the earlier of equals.
TEST(DeskPv3Analysis, BiggestPosition)
{
    // Values are 300 and 100, so ABC holds 300 of the 400 total, 75 %.
    const QList<Holding> open {held("ABC", "3", "100"), held("XYZ", "1", "100")};
    EXPECT_EQ(DeskPv3Book::biggestPosition(open, exact("400")), QStringLiteral("ABC 75%"));
    // Both hold half. B wins by standing first in the list, so the symbol does not break the tie
    // here as it does in the table sort.
    EXPECT_EQ(DeskPv3Book::biggestPosition({held("B", "1", "100"), held("A", "1", "100")}, exact("200")),
        QStringLiteral("B 50%"));
    // A total of zero gives an empty text, as there is nothing to divide by; a list with no
    // holdings does the same.
    EXPECT_EQ(DeskPv3Book::biggestPosition(open, Decimal()), QString());
    EXPECT_EQ(DeskPv3Book::biggestPosition({}, exact("400")), QString());
}

// The analysis rows carry what the view draws: a concentration amber from
// 40 %, five of them and a count of the rest; a stock's swings amber only when
// more than 8 points above its weight, "new" under a year of returns; costs
// against the profit in whole percents; a losing stock without a share.
TEST(DeskPv3Analysis, RowsAsShown)
{
    PortfolioAnalysis a;
    a.openCount = 3;
    // Seven shares, two more than are shown, with 39.9 next to the 40 limit to test the edge.
    const char *shares[] = {"40", "39.9", "30", "28", "27", "26", "25"};
    for (const char *share : shares)
        a.concentrations.append(
            {QStringLiteral("S") + QString::fromLatin1(share), exact(share), exact("123456"), false});
    a.concentrations[1].isSector = true;
    a.contributions = {{QStringLiteral("WIN"), exact("1500.4"), exact("100"), exact("10000")},
        {QStringLiteral("LOSS"), exact("-200"), Decimal(), exact("5000")}};
    a.costDrag = {exact("300"), exact("150"), exact("1800")};
    PortfolioAction action;
    action.kind = ActionKind::HarvestableLoss;
    action.symbol = QStringLiteral("LOSS");
    action.title = QStringLiteral("Book the loss");
    action.amount = exact("1234.6");
    // Thirteen copies, one above the twelve that are listed, so the cut and the full count can be
    // told apart.
    a.actions = QList<PortfolioAction>(13, action);

    const QVariantMap shown = DeskPv3Book::analysisOf(a, RiskAnalysis {}, false, QString());
    const QVariantList concentrations = shown.value(QStringLiteral("concentrations")).toList();
    ASSERT_EQ(concentrations.size(), 5);
    EXPECT_EQ(shown.value(QStringLiteral("moreConcentrations")).toInt(), 2);
    struct Concentration {
        int row;
        bool amber;
        bool sector;
        const char *share;
    };
    // The colour follows the exact share and the text the rounded one: 39.9 reads 40% like the row
    // above it but is not amber. Being a sector is independent of the colour.
    const Concentration rows[] = {{0, true, false, "40%"}, {1, false, true, "40%"}, {2, false, false, "30%"}};
    for (const Concentration &c : rows) {
        const QVariantMap row = concentrations.at(c.row).toMap();
        EXPECT_EQ(row.value(QStringLiteral("amber")).toBool(), c.amber) << c.row;
        EXPECT_EQ(row.value(QStringLiteral("isSector")).toBool(), c.sector) << c.row;
        EXPECT_EQ(row.value(QStringLiteral("shareText")).toString(), QString::fromLatin1(c.share)) << c.row;
        // A tenth of 123,456 is 12,345.6, rounded to whole rupees.
        EXPECT_EQ(row.value(QStringLiteral("fallText")).toString(), QStringLiteral("-Rs 12,346")) << c.row;
    }
    EXPECT_EQ(shown.value(QStringLiteral("sectorText")).toString(), QStringLiteral("-"));
    // Both costs count against the profit: (300 + 150) / 1,800 = 25 %.
    EXPECT_EQ(shown.value(QStringLiteral("ofProfitText")).toString(), QStringLiteral("25% of profit"));
    EXPECT_FALSE(shown.value(QStringLiteral("noCosts")).toBool());
    const QVariantList actions = shown.value(QStringLiteral("actions")).toList();
    ASSERT_EQ(actions.size(), 12);
    // The count covers all the actions and not just the listed twelve, so a view can say how many
    // there are.
    EXPECT_EQ(shown.value(QStringLiteral("actionCount")).toInt(), 13);
    EXPECT_EQ(actions.first().toMap().value(QStringLiteral("kind")).toString(), QStringLiteral("harvestableLoss"));
    EXPECT_EQ(actions.first().toMap().value(QStringLiteral("amountText")).toString(), QStringLiteral("Rs 1,235"));
    const QVariantList contributions = shown.value(QStringLiteral("contributions")).toList();
    ASSERT_EQ(contributions.size(), 2);
    EXPECT_EQ(contributions.at(0).toMap().value(QStringLiteral("investedText")).toString(), QStringLiteral("10,000"));
    EXPECT_EQ(contributions.at(0).toMap().value(QStringLiteral("shareText")).toString(), QStringLiteral("100%"));
    EXPECT_FALSE(contributions.at(1).toMap().value(QStringLiteral("gaining")).toBool());
    // A loss has no part in the profit, so its share is a plain zero that a bar can be drawn from.
    EXPECT_EQ(contributions.at(1).toMap().value(QStringLiteral("share")).toDouble(), 0.0);

    // One measured stock takes all the swings: 100 % against its weight.
    struct Mover {
        const char *weight;
        int returns;
        bool amber;
        bool isNew;
    };
    // Both limits are tested from either side: 100 - 92 is exactly 8 points and stays plain, 100 -
    // 91.9 is 8.1 and turns amber; 250 returns count as a full year, 249 as new.
    const Mover movers[] = {{"92", 250, false, false}, {"91.9", 249, true, true}};
    for (const Mover &m : movers) {
        RiskAnalysis risk;
        // As the only holding measured, ABC accounts for the whole swing, so its share stays at
        // 100 % and only the weight moves the difference.
        risk.holdings = {{QStringLiteral("ABC"), exact("1000"), exact(m.weight), 40.0, m.returns}};
        risk.portfolioVolatility = 40.4;
        const QVariantMap measured = DeskPv3Book::analysisOf(a, risk, false, QString());
        const QVariantMap row = measured.value(QStringLiteral("movers")).toList().value(0).toMap();
        EXPECT_EQ(row.value(QStringLiteral("amber")).toBool(), m.amber) << m.weight;
        EXPECT_EQ(row.value(QStringLiteral("isNew")).toBool(), m.isNew) << m.weight;
        EXPECT_EQ(row.value(QStringLiteral("shareText")).toString(), QStringLiteral("100%"));
        EXPECT_EQ(measured.value(QStringLiteral("band")).toString(), QStringLiteral("high"));
        EXPECT_EQ(measured.value(QStringLiteral("bandTooltip")).toString(), QStringLiteral("Annual volatility 40%"));
    }

    // With no cost figures and no risk measured, the texts that would need them come out empty
    // instead of showing zeros. The sector count now set to 2 is shown as a number, where the
    // first analysis, which left it unset, showed a dash.
    PortfolioAnalysis idle;
    idle.openCount = 1;
    idle.sectorCount = 2;
    const QVariantMap quiet = DeskPv3Book::analysisOf(idle, RiskAnalysis {}, false, QString());
    EXPECT_TRUE(quiet.value(QStringLiteral("noCosts")).toBool());
    EXPECT_EQ(quiet.value(QStringLiteral("ofProfitText")).toString(), QString());
    EXPECT_EQ(quiet.value(QStringLiteral("sectorText")).toString(), QStringLiteral("2"));
    EXPECT_EQ(quiet.value(QStringLiteral("band")).toString(), QString());
}

} // namespace tessaron
