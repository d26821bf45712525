/*
 * Converts paper trading records between stored maps, typed values and text, and computes what the
 * portfolio screens show from them. Reading goes through PaperReader, which stops at a field it
 * cannot accept; writing rounds amounts and wraps dates as Timestamp. For the figures,
 * priceHoldings puts current stock prices on the stored holdings, and computeSummary adds the
 * priced holdings and the settlements up into one summary.
 */
#include "market/paper/paperrecords.h"

#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"
#include "market/models/stockmodel.h"
#include "market/models/storedrecordreader.h"

#include <QHash>
#include <QStringList>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <utility>

namespace tessaron {

namespace {

// Indexed by the numeric value of SettlementStatus, so the order must match the enum. A new status
// also needs the loop bound in settlementStatusFromText raised.
const char *const SettlementStatusTexts[] = {"pending", "settled", "cancelled"};

// A paper document's reads: the stored record's, with counts and dates.
class PaperReader : public StoredRecordReader {
public:
    using StoredRecordReader::StoredRecordReader;

    // Rounds down and then clamps to the range of int: 7.9 gives 7, -3 gives 0 and 5000000000
    // gives 2147483647. A number too large even for floorWhole fails the read.
    int whole(const QString &key) const
    {
        const Decimal count = number(key);
        try {
            return int(std::clamp<qint64>(count.floorWhole(), 0, std::numeric_limits<int>::max()));
        } catch (const std::overflow_error &) {
            fail(key, QStringLiteral("out of range"));
        }
    }

    QDateTime date(const QString &key, const QDateTime &now) const
    {
        return readRecordDate(value(key), now, record(), key);
    }
};

// The map gets a Timestamp inside the QVariant, not a text, and the toJson methods of the records
// use it as well.
QVariant storedTime(const QDateTime &dateTime)
{
    return QVariant::fromValue(Timestamp::fromDateTime(dateTime));
}

// Builds a text such as PaperX(id: a1, symbol: ABC). Values are not escaped, so a comma inside a
// name looks like a separator.
QString recordText(const char *name, std::initializer_list<std::pair<const char *, QString>> fields)
{
    QStringList parts;
    for (const auto &[field, value] : fields)
        parts << QLatin1String(field) + QStringLiteral(": ") + value;
    return QLatin1String(name) + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

QString dateText(const QDateTime &value)
{
    return value.toString(Qt::ISODateWithMs);
}

} // namespace

QString storedText(SettlementStatus status)
{
    return QLatin1String(SettlementStatusTexts[int(status)]);
}

// Exact match, case included: "settled" is found, "Settled" gives nullopt. The caller decides
// whether that is an error.
std::optional<SettlementStatus> settlementStatusFromText(const QString &text)
{
    for (int i = 0; i < 3; ++i) {
        if (text == QLatin1String(SettlementStatusTexts[i]))
            return SettlementStatus(i);
    }
    return std::nullopt;
}

// Rounds to six decimals before the conversion, so 10.12345678 is stored as 10.123457. A value
// read back can therefore differ from the one in memory beyond the sixth decimal.
double storedAmount(Decimal value)
{
    return value.rounded(6).toDouble();
}

namespace {

PendingSettlement readSettlement(const PaperReader &read, QString id, const QDateTime &now)
{
    PendingSettlement s;
    s.id = std::move(id);
    s.portfolioId = read.requiredText(QStringLiteral("portfolioId"));
    s.symbol = read.requiredText(QStringLiteral("symbol"));
    s.stockName = read.text(QStringLiteral("stockName"));
    const QString type = read.requiredText(QStringLiteral("type"));
    const auto side = transactionTypeFromText(type);
    // read.fail does not return, which is what makes the dereference of side below valid.
    if (!side)
        read.fail(QStringLiteral("type"), QStringLiteral("unknown value \"%1\"").arg(type));
    s.type = *side;
    s.units = read.requiredNumber(QStringLiteral("units"));
    s.price = read.requiredNumber(QStringLiteral("price"));
    s.tradeDate = read.date(QStringLiteral("tradeDate"), now);
    s.settlementDate = read.date(QStringLiteral("settlementDate"), now);
    const QString status = read.text(QStringLiteral("status"));
    // An absent or empty status keeps the default of PendingSettlement, while a text that is
    // present but unknown fails the read.
    if (!status.isEmpty()) {
        const auto parsed = settlementStatusFromText(status);
        if (!parsed)
            read.fail(QStringLiteral("status"), QStringLiteral("unknown value \"%1\"").arg(status));
        s.status = *parsed;
    }
    s.brokerage = read.number(QStringLiteral("brokerage"));
    s.sebonFee = read.number(QStringLiteral("sebonFee"));
    s.dpCharge = read.number(QStringLiteral("dpCharge"));
    s.capitalGainsTax = read.number(QStringLiteral("capitalGainsTax"));
    s.totalFees = read.number(QStringLiteral("totalFees"));
    s.netAmount = read.number(QStringLiteral("netAmount"));
    s.wacc = read.number(QStringLiteral("wacc"));
    return s;
}

} // namespace

PendingSettlement PendingSettlement::fromJson(const QVariantMap &json, const QDateTime &now)
{
    const PaperReader read(json, QStringLiteral("PendingSettlement"));
    // Here the id is a required field of the map, as toJson writes it.
    return readSettlement(read, read.requiredText(QStringLiteral("id")), now);
}

// The id given apart: no copy of the fields to add it.
PendingSettlement PendingSettlement::fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now)
{
    return readSettlement(PaperReader(fields, QStringLiteral("PendingSettlement")), id, now);
}

// Leaves the id out, because fromDocument takes it as a separate argument.
QVariantMap PendingSettlement::toDocument() const
{
    return {
        {QStringLiteral("portfolioId"), portfolioId},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), stockName},
        {QStringLiteral("type"), storedText(type)},
        {QStringLiteral("units"), storedAmount(units)},
        {QStringLiteral("price"), storedAmount(price)},
        {QStringLiteral("tradeDate"), storedTime(tradeDate)},
        {QStringLiteral("settlementDate"), storedTime(settlementDate)},
        {QStringLiteral("status"), storedText(status)},
        {QStringLiteral("brokerage"), storedAmount(brokerage)},
        {QStringLiteral("sebonFee"), storedAmount(sebonFee)},
        {QStringLiteral("dpCharge"), storedAmount(dpCharge)},
        {QStringLiteral("capitalGainsTax"), storedAmount(capitalGainsTax)},
        {QStringLiteral("totalFees"), storedAmount(totalFees)},
        {QStringLiteral("netAmount"), storedAmount(netAmount)},
        {QStringLiteral("wacc"), storedAmount(wacc)},
    };
}

QVariantMap PendingSettlement::toJson() const
{
    QVariantMap json = toDocument();
    json.insert(QStringLiteral("id"), id);
    return json;
}

// Shows the amounts with Decimal's own text, not the six-decimal rounding used for storage.
QString PendingSettlement::toString() const
{
    return recordText("PendingSettlement",
        {{"id", id}, {"portfolioId", portfolioId}, {"symbol", symbol}, {"stockName", stockName},
            {"type", storedText(type)}, {"units", units.toString()}, {"price", price.toString()},
            {"tradeDate", dateText(tradeDate)}, {"settlementDate", dateText(settlementDate)},
            {"status", storedText(status)}, {"brokerage", brokerage.toString()}, {"sebonFee", sebonFee.toString()},
            {"dpCharge", dpCharge.toString()}, {"capitalGainsTax", capitalGainsTax.toString()},
            {"totalFees", totalFees.toString()}, {"netAmount", netAmount.toString()}, {"wacc", wacc.toString()}});
}

// The user id is the document's id; a userId field inside the document is not read.
LeaderboardEntry LeaderboardEntry::fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now)
{
    const PaperReader read(fields, QStringLiteral("LeaderboardEntry"));
    LeaderboardEntry e;
    e.userId = id;
    e.displayName = read.requiredText(QStringLiteral("displayName"));
    e.totalProfit = read.number(QStringLiteral("totalProfit"));
    e.profitPercentage = read.number(QStringLiteral("profitPercentage"));
    // Read with whole, so a negative count becomes 0 and a fraction is cut off.
    e.totalTrades = read.whole(QStringLiteral("totalTrades"));
    e.initialCapital = read.number(QStringLiteral("initialCapital"));
    e.currentWorth = read.number(QStringLiteral("currentWorth"));
    e.updatedAt = read.date(QStringLiteral("updatedAt"), now);
    return e;
}

QVariantMap LeaderboardEntry::toJson() const
{
    return {
        {QStringLiteral("userId"), userId},
        {QStringLiteral("displayName"), displayName},
        {QStringLiteral("totalProfit"), storedAmount(totalProfit)},
        {QStringLiteral("profitPercentage"), storedAmount(profitPercentage)},
        {QStringLiteral("totalTrades"), totalTrades},
        {QStringLiteral("initialCapital"), storedAmount(initialCapital)},
        {QStringLiteral("currentWorth"), storedAmount(currentWorth)},
        {QStringLiteral("updatedAt"), storedTime(updatedAt)},
    };
}

QString LeaderboardEntry::toString() const
{
    return recordText("LeaderboardEntry",
        {{"userId", userId}, {"displayName", displayName}, {"totalProfit", totalProfit.toString()},
            {"profitPercentage", profitPercentage.toString()}, {"totalTrades", QString::number(totalTrades)},
            {"initialCapital", initialCapital.toString()}, {"currentWorth", currentWorth.toString()},
            {"updatedAt", dateText(updatedAt)}});
}

// Equal profits share a place and the next one skips ahead: profits of 500, 300, 300 and 100 give
// 1, 2, 2 and 4. The entries must already be sorted by totalProfit, since each is compared only
// with the one before it.
QList<int> leaderboardPlaces(const QList<LeaderboardEntry> &entries)
{
    QList<int> places;
    places.reserve(entries.size());
    for (qsizetype i = 0; i < entries.size(); ++i) {
        const bool tied = i > 0 && entries[i].totalProfit == entries[i - 1].totalProfit;
        // places.last() is valid here because a tie needs i above 0, so one place has already been
        // added.
        places.append(tied ? places.last() : int(i) + 1);
    }
    return places;
}

PaperWatchlistItem PaperWatchlistItem::fromDocument(const QString &id, const QVariantMap &fields, const QDateTime &now)
{
    const PaperReader read(fields, QStringLiteral("PaperWatchlistItem"));
    return PaperWatchlistItem {
        id, read.requiredText(QStringLiteral("symbol")), read.date(QStringLiteral("addedAt"), now)};
}

QVariantMap PaperWatchlistItem::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("addedAt"), storedTime(addedAt)}};
}

// Converts the amounts straight to double, without the six-decimal rounding that storedAmount
// applies to the stored records.
QVariantMap PaperTradingSummary::toJson() const
{
    return {
        {QStringLiteral("walletBalance"), walletBalance.toDouble()},
        {QStringLiteral("totalInvested"), totalInvested.toDouble()},
        {QStringLiteral("currentWorth"), currentWorth.toDouble()},
        {QStringLiteral("totalPnL"), totalPnL.toDouble()},
        {QStringLiteral("pnLPercentage"), pnLPercentage.toDouble()},
        {QStringLiteral("initialCapital"), initialCapital.toDouble()},
        {QStringLiteral("holdingsCount"), holdingsCount},
        {QStringLiteral("todaysGain"), todaysGain.toDouble()},
        {QStringLiteral("pendingBuyAmount"), pendingBuyAmount.toDouble()},
        {QStringLiteral("pendingSettlementsCount"), pendingSettlementsCount},
        {QStringLiteral("totalCollateral"), totalCollateral.toDouble()},
        {QStringLiteral("utilizedCollateral"), utilizedCollateral.toDouble()},
        {QStringLiteral("availableCollateral"), availableCollateral.toDouble()},
    };
}

QString PaperTradingSummary::toString() const
{
    return recordText("PaperTradingSummary",
        {{"walletBalance", walletBalance.toString()}, {"totalInvested", totalInvested.toString()},
            {"currentWorth", currentWorth.toString()}, {"totalPnL", totalPnL.toString()},
            {"pnLPercentage", pnLPercentage.toString()}, {"initialCapital", initialCapital.toString()},
            {"holdingsCount", QString::number(holdingsCount)}, {"todaysGain", todaysGain.toString()},
            {"pendingBuyAmount", pendingBuyAmount.toString()},
            {"pendingSettlementsCount", QString::number(pendingSettlementsCount)},
            {"totalCollateral", totalCollateral.toString()}, {"utilizedCollateral", utilizedCollateral.toString()},
            {"availableCollateral", availableCollateral.toString()}});
}

namespace {

// A double that has no Decimal form counts as 0, so one bad price does not stop the whole pricing.
Decimal decimalOf(double value)
{
    return Decimal::fromDouble(value).value_or(Decimal());
}

} // namespace

// Without a stock the holding comes back unchanged, with whatever price and value it was stored
// with. With 10 units, an investment of 4500, a price of 500 and a change of -5, the value is
// 5000, the gain 500 and today's gain -50.
PortfolioItem pricedHolding(const PortfolioItem &stored, const StockModel *stock)
{
    if (!stock)
        return stored;
    PortfolioItem item = stored;
    const Decimal ltp = decimalOf(stock->ltp);
    const Decimal change = decimalOf(stock->change);
    item.lastTradedPrice = ltp;
    item.change = change;
    item.changePercentage = decimalOf(stock->changePercent);
    item.currentValue = item.currentUnits * ltp;
    // Needs the currentValue set just above; the stored one belongs to an older price.
    item.estimatedGainLoss = item.currentValue - item.investment;
    item.todaysGain = item.currentUnits * change;
    return item;
}

QList<PortfolioItem> priceHoldings(const QList<PortfolioItem> &stored, const QList<StockModel> &stocks)
{
    // Holds pointers into stocks, which must stay unmodified while the map is used. The map spares
    // a search through all stocks for every holding.
    QHash<QString, const StockModel *> bySymbol;
    bySymbol.reserve(stocks.size());
    // If a symbol occurs twice, the later stock replaces the earlier one.
    for (const StockModel &stock : stocks)
        bySymbol.insert(stock.symbol, &stock);
    QList<PortfolioItem> priced;
    priced.reserve(stored.size());
    // Gives one result per holding in the stored order; a symbol that is not in the map passes a
    // null stock and keeps its stored figures.
    for (const PortfolioItem &item : stored)
        priced.append(pricedHolding(item, bySymbol.value(item.symbol, nullptr)));
    return priced;
}

// Without a portfolio the result is the default summary, even if holdings or settlements are
// passed. Holdings should come from priceHoldings first, because their values are only added up
// here, not computed.
PaperTradingSummary computeSummary(const std::optional<Portfolio> &portfolio, const QList<PortfolioItem> &priced,
    const QList<PendingSettlement> &pending)
{
    PaperTradingSummary s;
    if (!portfolio)
        return s;
    for (const PortfolioItem &item : priced) {
        s.totalInvested += item.investment;
        s.currentWorth += item.currentValue;
        s.todaysGain += item.todaysGain;
    }
    // Only purchases add to the pending amount, while pendingSettlementsCount below counts sales
    // too. The status is not looked at, so the caller's choice of list decides what counts as
    // pending.
    for (const PendingSettlement &settlement : pending) {
        if (settlement.type == TransactionType::Buy)
            s.pendingBuyAmount += settlement.netAmount;
    }
    s.walletBalance = portfolio->virtualBalance;
    s.totalPnL = s.currentWorth - s.totalInvested;
    // The check avoids dividing by zero when nothing is invested, which gives 0 percent. A profit
    // of 500 on 4500 invested gives about 11.11.
    s.pnLPercentage = s.totalInvested > Decimal() ? s.totalPnL / s.totalInvested * Decimal::fromInt(100) : Decimal();
    s.initialCapital = portfolio->virtualCapital;
    s.holdingsCount = int(priced.size());
    s.pendingSettlementsCount = int(pending.size());
    s.totalCollateral = portfolio->virtualCapital;
    // Relies on both sums being complete. With a capital of 100000, 4500 invested and 2000 in
    // pending purchases, 6500 is used and 93500 is available. The available figure is not clamped
    // and goes below zero when use exceeds the capital.
    s.utilizedCollateral = s.totalInvested + s.pendingBuyAmount;
    s.availableCollateral = s.totalCollateral - s.utilizedCollateral;
    return s;
}

} // namespace tessaron
