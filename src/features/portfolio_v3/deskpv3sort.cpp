/*
 * Holds the rules of the holdings table: which sort keys each mode offers, how holdings are
 * ordered by them, and which columns fit a panel. A sort choice passes through resolveSort(),
 * which checks it against modeKeys(), while sortHoldings() orders by whatever key it is given.
 * fitColumns() works from two constant column sets, one for each mode. The functions at the end
 * turn decimals into the panels' texts. Nothing here keeps state between calls.
 */
#include "features/portfolio_v3/deskpv3sort.h"

#include "market/portfolio/holding.h"
#include "market/portfolio/portfoliov3state.h"
#include "market/portfolio/pv3format.h"

#include <algorithm>

namespace tessaron {

namespace DeskPv3 {

namespace {

using Key = DeskPv3SortKey;

struct KeyInfo {
    Key key;
    const char *name;
    const char *label;
};

// The rows must stand in the order of the DeskPv3SortKey enumerators, because infoOf() uses the
// key's integer value as the index. A key added in the middle of the enum needs its row at the
// same place here, or the names and labels after it shift.
constexpr KeyInfo Keys[] = {
    {Key::value, "value", "Value"},
    {Key::invested, "invested", "Invested"},
    {Key::profit, "profit", "Profit"},
    {Key::today, "today", "Today's profit"},
    {Key::name, "name", "Stock"},
    {Key::units, "units", "Units"},
    {Key::avgCost, "avgCost", "Avg cost"},
    {Key::ltp, "ltp", "LTP"},
    {Key::total, "total", "All-time profit"},
    {Key::soldFor, "soldFor", "Sold for"},
    {Key::booked, "booked", "Booked profit"},
    {Key::dividends, "dividends", "Dividends"},
    {Key::lastActivity, "lastActivity", "Last trade"},
};

const KeyInfo &infoOf(Key key)
{
    return Keys[int(key)];
}

// One column of a table set: width 0 is the flexible stock column; the
// highest drop rank goes first when the panel narrows, 0 never.
struct Column {
    Key key;
    int width;
    int dropRank;
};

// The fixed widths add up to 724, so with the stock minimum of 160, the insets of 28 and the 2
// taken off in fitColumns() all nine columns fit from a panel width of 914. When narrower,
// invested goes first, then total, avgCost, units and today.
constexpr Column HeldColumns[] = {
    {Key::name, 0, 0},
    {Key::units, 64, 2},
    {Key::avgCost, 84, 3},
    {Key::ltp, 84, 0},
    {Key::invested, 96, 5},
    {Key::value, 100, 0},
    {Key::today, 84, 1},
    {Key::profit, 100, 0},
    {Key::total, 112, 4},
};

// The fixed widths add up to 702, so the full set fits from a panel width of 892. lastActivity is
// dropped first, then dividends, then avgCost.
constexpr Column SoldColumns[] = {
    {Key::name, 0, 0},
    {Key::units, 88, 0},
    {Key::avgCost, 88, 1},
    {Key::soldFor, 108, 0},
    {Key::booked, 112, 0},
    {Key::dividends, 92, 2},
    {Key::total, 118, 0},
    {Key::lastActivity, 96, 3},
};

constexpr double CellInsets = 28;
constexpr double StockMinimum = 160;
constexpr double StockExtraCap = 140;

// The comparable figure of a key; the symbol and the date compare on their own.
Decimal figureOf(Key key, const Holding &h, const QDateTime &now)
{
    switch (key) {
    case Key::value: return h.currentValue();
    case Key::invested: return h.invested;
    case Key::profit: return h.unrealisedPnl(now);
    // A closed holding, or one whose price is marked as a last close, counts as zero today and
    // sorts between gains and losses.
    case Key::today: return h.isOpen() && !h.isLastClose ? h.units * h.dayChange : Decimal();
    // A closed holding is ranked by the units it sold.
    case Key::units: return h.isOpen() ? h.units : h.soldUnits;
    case Key::avgCost: return h.wacc;
    case Key::ltp: return h.ltp;
    case Key::total: return h.totalPnl(now);
    case Key::soldFor: return h.soldProceeds;
    case Key::booked: return h.bookedPnl();
    case Key::dividends: return h.dividends;
    // The date is compared as milliseconds since the epoch. A holding without one counts as 0 and
    // so ranks as older than any date after 1970.
    case Key::lastActivity: return Decimal::fromInt(h.lastActivityDate ? h.lastActivityDate->toMSecsSinceEpoch() : 0);
    case Key::name: break;
    }
    return {};
}

} // namespace

QString keyName(DeskPv3SortKey key)
{
    return QString::fromLatin1(infoOf(key).name);
}

std::optional<DeskPv3SortKey> keyOf(const QString &name)
{
    // The match is exact, case included: "avgCost" finds its key, "avgcost" gives nullopt.
    for (const KeyInfo &info : Keys)
        if (name == QLatin1String(info.name))
            return info.key;
    return std::nullopt;
}

QString keyLabel(DeskPv3SortKey key)
{
    return QString::fromUtf8(infoOf(key).label);
}

bool defaultAscending(DeskPv3SortKey key)
{
    return key == Key::name;
}

DeskPv3Sort withDefaultDirection(DeskPv3SortKey key)
{
    return {key, defaultAscending(key)};
}

// This list also decides what resolveSort() accepts, so a key taken out here stops working as a
// sort in that mode. total, name, units and avgCost are offered in both modes.
QList<DeskPv3SortKey> modeKeys(bool sold)
{
    if (sold)
        return {Key::lastActivity, Key::booked, Key::soldFor, Key::total, Key::dividends, Key::name, Key::units,
            Key::avgCost};
    return {
        Key::value, Key::profit, Key::today, Key::total, Key::name, Key::units, Key::avgCost, Key::ltp, Key::invested};
}

DeskPv3Sort modeDefault(bool sold)
{
    return {sold ? Key::lastActivity : Key::value, false};
}

std::optional<HoldingSort> phoneSort(DeskPv3SortKey key)
{
    switch (key) {
    case Key::value: return HoldingSort::Value;
    case Key::profit: return HoldingSort::Pnl;
    case Key::today: return HoldingSort::TodaysMove;
    case Key::name: return HoldingSort::Name;
    case Key::units: return HoldingSort::Units;
    // The other keys have no phone counterpart, and nullopt tells the caller so.
    default: return std::nullopt;
    }
}

DeskPv3Sort watchSort(const std::optional<DeskPv3Sort> &desk, HoldingSort phone)
{
    if (desk)
        return *desk;
    switch (phone) {
    case HoldingSort::Value: return withDefaultDirection(Key::value);
    case HoldingSort::Pnl: return withDefaultDirection(Key::profit);
    case HoldingSort::TodaysMove: return withDefaultDirection(Key::today);
    case HoldingSort::Name: return withDefaultDirection(Key::name);
    case HoldingSort::Units: return withDefaultDirection(Key::units);
    }
    // Reached if the phone's sort holds none of the values listed above.
    return withDefaultDirection(Key::value);
}

DeskPv3Sort resolveSort(DeskPv3Sort sort, bool sold)
{
    // With sold set, a sort by profit becomes lastActivity descending, while a sort by units
    // passes with its direction kept.
    return modeKeys(sold).contains(sort.key) ? sort : modeDefault(sold);
}

DeskPv3Sort clicked(DeskPv3Sort current, DeskPv3SortKey key)
{
    // From value descending, a click on value gives value ascending, and a click on name gives
    // name ascending.
    return current.key == key ? DeskPv3Sort {key, !current.ascending} : withDefaultDirection(key);
}

QList<Holding> sortHoldings(const QList<Holding> &holdings, DeskPv3Sort sort, const QDateTime &now)
{
    QList<Holding> open;
    QList<Holding> closed;
    // Splitting before sorting keeps closed holdings below the open ones whichever key and
    // direction are chosen.
    for (const Holding &h : holdings)
        (h.isOpen() ? open : closed).append(h);
    const auto order = [&](const Holding &a, const Holding &b) {
        int c = 0;
        if (sort.key == Key::name) {
            c = a.symbol.compare(b.symbol);
        } else {
            const Decimal x = figureOf(sort.key, a, now);
            const Decimal y = figureOf(sort.key, b, now);
            c = x < y ? -1 : (y < x ? 1 : 0);
        }
        // This returns before the direction is applied, so ties run A to Z in a descending sort
        // too. Two holdings with the same symbol compare as equal, and the stable sort leaves them
        // in their input order.
        if (c == 0)
            return a.symbol < b.symbol;
        return sort.ascending ? c < 0 : c > 0;
    };
    std::stable_sort(open.begin(), open.end(), order);
    std::stable_sort(closed.begin(), closed.end(), order);
    return open + closed;
}

QList<FittedColumn> fitColumns(double panelWidth, bool sold)
{
    QList<Column> columns = sold ? QList<Column>(std::begin(SoldColumns), std::end(SoldColumns))
                                 : QList<Column>(std::begin(HeldColumns), std::end(HeldColumns));
    const double inner = panelWidth - 2;
    const auto fixedSum = [&] {
        double sum = 0;
        for (const Column &c : columns)
            sum += c.width;
        return sum;
    };
    // For a held panel of 800, 770 is available and 724 + 160 = 884 is needed. Dropping invested
    // (96) leaves 788, still too much; dropping total (112) leaves 676, which fits.
    while (fixedSum() + StockMinimum > inner - CellInsets) {
        const auto highest = std::max_element(
            columns.begin(), columns.end(), [](const Column &a, const Column &b) { return a.dropRank < b.dropRank; });
        // Columns of rank 0 stay even when they do not fit; the stock column then keeps its
        // minimum and the widths add up to more than the panel offers.
        if (highest == columns.end() || highest->dropRank <= 0)
            break;
        columns.erase(highest);
    }
    const double fixed = fixedSum();
    const double extra = inner - CellInsets - fixed - StockMinimum;
    double stock = StockMinimum;
    double share = 0;
    if (extra > 0) {
        const double kept = std::min(extra, StockExtraCap);
        stock += kept;
        // The stock column takes the first 140 of the spare width and the fixed columns share the
        // rest. A held panel of 1100 has 186 spare: stock becomes 300 and the other eight gain 46
        // / 8 = 5.75 each. The divisor cannot be zero, since several fixed columns have rank 0 and
        // are never dropped.
        share = (extra - kept) / double(columns.size() - 1);
    }
    QList<FittedColumn> fitted;
    for (const Column &c : columns)
        fitted.append({c.key, c.width == 0 ? stock : c.width + share});
    return fitted;
}

} // namespace DeskPv3

QString deskSignedWhole(Decimal value)
{
    // Rounding comes before the sign test, so a small amount that rounds to zero shows as a plain
    // "0" with no sign.
    const Decimal whole = value.rounded(0);
    if (whole.isZero())
        return QStringLiteral("0");
    // The sign is written here and amount() gets the magnitude, so a minus cannot appear twice.
    return (whole.isNegative() ? QStringLiteral("-") : QStringLiteral("+"))
        + Pv3Format::amount(whole.isNegative() ? -whole : whole, 0);
}

QString deskRs(Decimal value)
{
    const Decimal whole = value.rounded(0);
    return QStringLiteral("Rs ") + (whole.isZero() ? QStringLiteral("0") : Pv3Format::amount(whole, 0));
}

QString deskSignedRs(Decimal value)
{
    const Decimal whole = value.rounded(0);
    if (whole.isZero())
        return QStringLiteral("Rs 0");
    // The sign goes before the currency, which is why the magnitude is formatted apart from it.
    return (whole.isNegative() ? QStringLiteral("-Rs ") : QStringLiteral("+Rs "))
        + Pv3Format::amount(whole.isNegative() ? -whole : whole, 0);
}

QString deskUnits(Decimal value)
{
    return Pv3Format::units(value);
}

} // namespace tessaron
