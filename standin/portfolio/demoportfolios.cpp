/*
 * Builds a demo user's trading history from the simulated market and writes it out as documents.
 * demoLedger runs in a fixed order: a LedgerBuilder collects transactions and paper orders, the
 * paper wallet and holdings are worked out from those orders, and the real portfolios' holdings
 * are rebuilt from their transactions. seedDemoLedger then turns the finished ledger into typed
 * fields and commits the documents one at a time, leaving existing ones alone. The two halves
 * share fixed ids and the position of the paper portfolio in the list, so these must change
 * together.
 */
#include "standin/portfolio/demoportfolios.h"

#include "core/firebase/timestamp.h"
#include "market/models/commissionutils.h"
#include "market/models/holdingrules.h"
#include "market/paper/workingdayutils.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketservice.h"

#include <QMap>
#include <QTimeZone>

namespace tessaron::standin {

namespace {

// Nepal is 5 hours 45 minutes ahead of UTC, or 20700 seconds, so a close at 15:00 there is 09:15
// UTC.
constexpr int kNepalOffsetSeconds = 5 * 3600 + 45 * 60;

Decimal whole(qint64 value)
{
    return Decimal::fromInt(value);
}

// The trading day on or after `date`.
QDate tradingDayFrom(QDate date)
{
    // A date that is already a trading day comes back unchanged; otherwise the search only moves
    // forward, so the result is never before the date given.
    while (!MarketData::isTradingDay(date))
        date = date.addDays(1);
    return date;
}

// The session's close, 15:00 Nepal time.
QDateTime closeTime(QDate day)
{
    return QDateTime(day, QTime(15, 0), QTimeZone(kNepalOffsetSeconds)).toUTC();
}

// Collects the transactions and paper orders in one ledger, pricing them from a market it only
// refers to, which must outlive it. Its adding methods return references into the ledger's lists.
// Another append may move the elements, so use such a reference at once and don't keep it across a
// later call.
class LedgerBuilder {
public:
    explicit LedgerBuilder(MarketData &market) : m_market(market) { }

    // The security's price at `at` (UTC) as the market's routes serve it: the
    // market day's close, or while its session runs, the price of its minute.
    Decimal priceAt(int security, const QDateTime &at)
    {
        const int day = m_market.dayIndex(MarketService::marketDayAt(at));
        Q_ASSERT(day >= 0); // the market is built up to the seeding moment's market day
        // Prices are held as whole tenths, so 4325 stands for 432.5. The division below is done in
        // Decimal, which keeps the fraction that an integer division would drop.
        const std::int32_t tenths = MarketService::sessionRunsAt(at)
            ? m_market.minutePath(security, day).at(std::size_t(MarketService::sessionMinuteAt(at)))
            : m_market.bars(security).at(std::size_t(day)).close;
        return whole(tenths) / whole(10);
    }

    // The close of the security on the trading day on or after `date`.
    Decimal close(int security, QDate date) { return priceAt(security, closeTime(tradingDayFrom(date))); }

    // A paper order: its transaction and its settlement record share the id;
    // fees are charged unrounded, as the paper store charges them.
    PendingSettlement &paperOrder(const QString &portfolioId, int security, TransactionType type, qint64 units,
        const QDateTime &placed, Decimal price, Decimal wacc = {})
    {
        const Decimal amount = whole(units) * price;
        // The gain on a sale is the amount less the units at their average cost, and a loss counts
        // as zero: 80 units sold at 110 with a cost of 100 give 800, sold at 90 they give 0. For a
        // buy the figure is computed too, but only the sell branch below uses it.
        Decimal profit = amount - whole(units) * wacc;
        if (profit < Decimal())
            profit = Decimal();
        const CommissionBreakdown charges = type == TransactionType::Buy
            ? CommissionUtils::calculateBuyCommission(amount)
            : CommissionUtils::calculateSellCommission(amount, SellTerms {profit, false, false});
        StockTransaction &transaction
            = add(portfolioId, security, type, whole(units), price, WorkingDayUtils::nepalDay(placed));
        // add() has set the date to the close of a trading day. A paper order keeps its exact
        // moment instead, which matters for one placed in the middle of a session.
        transaction.date = placed;
        transaction.commission = charges.total;
        transaction.reason = QStringLiteral("T+2 Settlement pending");
        PendingSettlement order;
        // The id is copied from the transaction, so add() has to run before the settlement record
        // is filled in. seedDemoLedger relies on the two being equal when it links them.
        order.id = transaction.id;
        order.portfolioId = portfolioId;
        order.symbol = transaction.symbol;
        order.stockName = m_market.universe().securities().at(std::size_t(security)).companyName;
        order.type = type;
        order.units = whole(units);
        order.price = price;
        order.tradeDate = placed;
        order.settlementDate = WorkingDayUtils::calculateSettlementDate(placed);
        order.brokerage = charges.brokerage;
        order.sebonFee = charges.sebonFee;
        order.dpCharge = charges.dpCharge;
        order.capitalGainsTax = charges.cgt;
        order.totalFees = charges.total;
        order.netAmount = charges.netAmount();
        // Only a sale carries a cost basis; for a buy the field is zero whatever was passed.
        order.wacc = type == TransactionType::Sell ? wacc : Decimal();
        ledger.paperSettlements.append(order);
        return ledger.paperSettlements.last();
    }

    QString symbol(int security) const { return m_market.universe().securities().at(std::size_t(security)).symbol; }

    // Appends a bare transaction, with no fees and no source of its own; callers set those through
    // the returned reference. The date moves to the close of the trading day on or after the one
    // given.
    StockTransaction &add(
        const QString &portfolioId, int security, TransactionType type, Decimal units, Decimal price, QDate date)
    {
        StockTransaction transaction;
        // The number is the count so far plus one, padded to two digits: demo-t01, demo-t02 and so
        // on. An id therefore depends on the order of the calls in demoLedger. A call put in the
        // middle shifts the later ids, and a store seeded before would then match them with
        // documents of other transactions. Add new ones at the end.
        transaction.id = QStringLiteral("demo-t%1").arg(ledger.transactions.size() + 1, 2, 10, QLatin1Char('0'));
        transaction.symbol = symbol(security);
        transaction.portfolioId = portfolioId;
        transaction.type = type;
        transaction.units = units;
        transaction.price = price;
        transaction.date = closeTime(tradingDayFrom(date));
        ledger.transactions.append(transaction);
        return ledger.transactions.last();
    }

    // A buy on the market at the day's close, charged as the add sheet
    // charges it (the fee total to 2 places).
    StockTransaction &buy(const QString &portfolioId, int security, qint64 units, QDate date)
    {
        // close() and add() both move the date to the same trading day, so the price belongs to
        // the day the transaction shows.
        const Decimal price = close(security, date);
        StockTransaction &transaction = add(portfolioId, security, TransactionType::Buy, whole(units), price, date);
        transaction.commission = CommissionUtils::calculateBuyCommission(whole(units) * price).total.rounded(2);
        transaction.source = TransactionSource::SecondaryBuy;
        return transaction;
    }

    StockTransaction &sell(const QString &portfolioId, int security, qint64 units, QDate date)
    {
        const Decimal price = close(security, date);
        StockTransaction &transaction = add(portfolioId, security, TransactionType::Sell, whole(units), price, date);
        // No sale terms are passed here, unlike in paperOrder, which hands over the profit. The
        // total is rounded to 2 places, as for a buy.
        transaction.commission = CommissionUtils::calculateSellCommission(whole(units) * price).total.rounded(2);
        return transaction;
    }

    DemoLedger ledger;

private:
    MarketData &m_market;
};

Portfolio portfolio(const char *id, const char *name, QDate created, bool isDefault)
{
    Portfolio made;
    made.id = QString::fromLatin1(id);
    made.name = QString::fromLatin1(name);
    // The creation date is not moved to a trading day, as a portfolio needs no market price.
    made.createdAt = closeTime(created);
    made.isDefault = isDefault;
    return made;
}

// The first equity of a sector.
int firstOfSector(const MarketUniverse &universe, int sector)
{
    const auto &securities = universe.securities();
    for (std::size_t i = 0; i < securities.size(); ++i) {
        if (securities[i].sector == sector)
            return int(i);
    }
    // With no security in the sector the first one in the market is used, so the result is a valid
    // index as long as the market isn't empty.
    return 0;
}

// Chooses the document type from the type the variant holds, not from what it could be converted
// to. A Timestamp is tested first because it is a custom type with no case in the switch. Types
// without a case, lists and maps among them, become null, so a record that gains such a field
// needs a case here.
QJsonObject typedValue(const QVariant &value)
{
    if (value.canConvert<Timestamp>() && value.typeId() == qMetaTypeId<Timestamp>()) {
        const QDateTime time = value.value<Timestamp>().toDateTime().toUTC();
        return ValueCodec::timestamp(time.toString(Qt::ISODateWithMs));
    }
    switch (value.typeId()) {
    case QMetaType::QString: return ValueCodec::fromPlain(value.toString());
    case QMetaType::Bool: return ValueCodec::fromPlain(value.toBool());
    // A double stays a real even when it is a whole number: 1500.0 is not stored as an integer.
    case QMetaType::Double: return ValueCodec::real(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ValueCodec::integer(value.toLongLong());
    default: return ValueCodec::fromPlain(QJsonValue::Null);
    }
}

} // namespace

DemoLedger demoLedger(std::uint64_t seed, const QDateTime &seededAt)
{
    // The market as its routes serve it at the seeding moment.
    MarketData market(seed, MarketService::marketDayAt(seededAt));
    LedgerBuilder builder(market);
    const MarketUniverse &universe = market.universe();
    // Sectors in the market's order: banks, development banks, finance,
    // microfinance, life insurance, non-life insurance, hydro power, ..., hotels.
    const int bank = firstOfSector(universe, 0);
    const int finance = firstOfSector(universe, 2);
    const int insurer = firstOfSector(universe, 4);
    const int hydro = firstOfSector(universe, 6);
    const int hotel = firstOfSector(universe, 8);

    Portfolio main = portfolio("demo-main", "Main Portfolio", QDate(2025, 1, 1), true);
    Portfolio longTerm = portfolio("demo-long", "Long Term", QDate(2025, 1, 2), false);
    longTerm.colorValue = 0xFF3B82F6;
    Portfolio paper = portfolio("demo-paper", "Paper Trading", QDate(2025, 1, 3), false);
    paper.type = PortfolioType::Paper;
    paper.virtualCapital = whole(1'000'000);

    // These calls run in date order for the bank's stock and leave 100 + 50 - 60 = 90 units before
    // the bonus adds 15 at a price of zero.
    builder.buy(main.id, bank, 100, QDate(2025, 1, 12));
    builder.buy(main.id, bank, 50, QDate(2025, 3, 9));
    builder.sell(main.id, bank, 60, QDate(2025, 6, 15));
    builder.add(main.id, bank, TransactionType::Bonus, whole(15), Decimal(), QDate(2025, 7, 20));
    // A cash dividend: its amount as units of one rupee each.
    builder.add(main.id, bank, TransactionType::Dividend, whole(1), whole(450), QDate(2025, 8, 17));
    // An IPO allotment: 10 units at the issue price, no broker or exchange fees.
    builder.add(main.id, hydro, TransactionType::Buy, whole(10), whole(100), QDate(2025, 2, 16)).source
        = TransactionSource::Ipo;

    builder.buy(longTerm.id, insurer, 200, QDate(2025, 1, 19));
    builder.buy(longTerm.id, finance, 40, QDate(2025, 4, 27));

    // Paper orders settled in 2025, then one due on the seeding day and one
    // placed on it.
    const auto settledOrder = [&](int security, TransactionType type, qint64 units, QDate day, Decimal wacc = {}) {
        PendingSettlement &order = builder.paperOrder(
            paper.id, security, type, units, closeTime(tradingDayFrom(day)), builder.close(security, day), wacc);
        order.status = SettlementStatus::Settled;
    };
    settledOrder(hotel, TransactionType::Buy, 100, QDate(2025, 5, 11));
    settledOrder(bank, TransactionType::Buy, 50, QDate(2025, 6, 1));
    settledOrder(hydro, TransactionType::Buy, 200, QDate(2025, 7, 6));
    // This is the close the hydro buy above was made at. As that is the only paper buy of the
    // stock, the price is also its average cost, which the sale needs to work out its gain.
    const Decimal hydroCost = builder.close(hydro, QDate(2025, 7, 6));
    settledOrder(hydro, TransactionType::Sell, 80, QDate(2025, 9, 14), hydroCost);
    // Orders are placed while a session runs: the one due today on the last
    // trading day that settles today, the other on the seeding moment's market
    // day, at the seeding minute while its session runs, else at its close.
    const QDate today = WorkingDayUtils::nepalDay(seededAt);
    const QDate marketDay = MarketService::marketDayAt(seededAt);
    QDate dueToday;
    // Looks back from yesterday over at most seven days and stops at the first match, so the
    // latest fitting trading day wins. Both sides are compared as Nepal days, since a settlement
    // date also has a time.
    for (QDate day = today.addDays(-1); day > today.addDays(-8) && !dueToday.isValid(); day = day.addDays(-1)) {
        if (MarketData::isTradingDay(day)
            && WorkingDayUtils::nepalDay(WorkingDayUtils::calculateSettlementDate(closeTime(day))) == today)
            dueToday = day;
    }
    if (!dueToday.isValid()) // no trading day settles today (a Saturday, a Monday): the last before
        dueToday = marketDay < today ? marketDay : market.days().at(std::size_t(market.lastDayIndex() - 1));
    builder.paperOrder(
        paper.id, finance, TransactionType::Buy, 30, closeTime(dueToday), builder.close(finance, dueToday));
    // One moment gives both the order's time and its price, so an order placed during a session is
    // priced at its own minute.
    const QDateTime placedToday = MarketService::sessionRunsAt(seededAt) ? seededAt : closeTime(marketDay);
    builder.paperOrder(paper.id, insurer, TransactionType::Buy, 20, placedToday, builder.priceAt(insurer, placedToday));

    // The wallet: capital less every buy's net amount, plus settled sales.
    paper.virtualBalance = paper.virtualCapital;
    QMap<QString, PortfolioItem> paperHoldings;
    QStringList paperOrder;
    for (const PendingSettlement &order : builder.ledger.paperSettlements) {
        if (order.type == TransactionType::Buy)
            paper.virtualBalance -= order.netAmount;
        else if (order.status == SettlementStatus::Settled)
            paper.virtualBalance += order.netAmount;
        if (order.status != SettlementStatus::Settled)
            continue;
        // This test must come before the lookup below, because operator[] adds an empty item for a
        // new symbol and the symbol would then seem known. The separate list keeps the order of
        // first appearance, which the map loses by sorting its keys.
        if (!paperHoldings.contains(order.symbol))
            paperOrder.append(order.symbol);
        PortfolioItem &held = paperHoldings[order.symbol];
        held.symbol = order.symbol;
        held.name = order.stockName;
        held.portfolioId = paper.id;
        if (order.type == TransactionType::Buy) {
            const Decimal units = held.currentUnits + order.units;
            // The average is weighted by units and leaves fees out: 50 held at 200 and 50 more at
            // 220 give 210. On a first buy the held part is zero, so the result is the order's
            // price.
            held.wacc = (held.wacc * held.currentUnits + order.units * order.price) / units;
            held.currentUnits = units;
            held.investment = units * held.wacc;
        } else {
            // A sale leaves the average cost as it is and lowers only the units and the
            // investment: 200 units at 100 less 80 leave 120 units and 12000 invested.
            held.currentUnits -= order.units;
            held.soldUnits += order.units;
            held.soldValue += order.units * order.price;
            held.investment = held.wacc * held.currentUnits;
        }
    }
    Decimal invested;
    for (const QString &symbol : paperOrder) {
        invested += paperHoldings.value(symbol).investment;
        builder.ledger.holdings.append(paperHoldings.value(symbol));
    }
    // Holdings count at cost, not at the current price. With a balance of 700000, 290000 invested
    // and a capital of 1000000 the result is -10000.
    builder.ledger.paperProfit = paper.virtualBalance + invested - paper.virtualCapital;
    // Pending orders count as trades too: four settled and two pending make 6.
    builder.ledger.paperTrades = int(builder.ledger.paperSettlements.size());

    // Other traders: ties, a loss and one who has not traded in this run.
    const char *const names[] = {"Aarav Sharma", "Sita Karki", "Bikash Thapa", "Nisha Gurung", "Ramesh Adhikari",
        "Pooja Shrestha", "Anil Rai", "Kabita Magar", "Suman Tamang", "Rita Poudel", "Dipesh KC", "Manisha Basnet",
        "Hari Bhandari", "Sarita Limbu", "Prakash Joshi", "Asmita Dahal", "Rajan Ghimire", "Sunita Bista",
        "Bibek Khadka", "Laxmi Oli", "Nabin Lama", "Srijana Pandey", "Rohan Singh", "Gita Acharya", "Kiran Bhatta"};
    const qint64 profits[] = {185000, 142500, 142500, 98000, 76250, 64000, 64000, 51500, 43000, 38750, 29000, 25500,
        21000, 18250, 15000, 12000, 9500, 7250, 5000, 3000, 1500, 0, -4500, -12750, 40000};
    // Names and profits are paired by index, so both arrays and this limit must keep the same
    // length.
    for (int i = 0; i < 25; ++i) {
        const Decimal profit = whole(profits[i]);
        // Mixed capitals keep the order by percentage apart from the order by profit: the first
        // row gains 185000 on 1000000, or 18.5 percent, the second 142500 on 500000, or 28.5
        // percent.
        const Decimal capital = whole(i % 3 == 0 ? 1'000'000 : 500'000);
        const bool idle = i == 24; // a new run: no trade yet
        // This row stores the placeholder in place of its name, so the name in the array does not
        // reach the document.
        const bool hidden = i == 5;
        builder.ledger.leaderboardRows.append({QStringLiteral("demo-trader-%1").arg(i + 1, 2, 10, QLatin1Char('0')),
            {{QStringLiteral("displayName"),
                 hidden ? QStringLiteral("Anonymous Trader") : QString::fromLatin1(names[i])},
                {QStringLiteral("showName"), !hidden}, {QStringLiteral("totalProfit"), storedAmount(profit)},
                {QStringLiteral("profitPercentage"), storedAmount(profit / capital * whole(100))},
                {QStringLiteral("totalTrades"), qint64(idle ? 0 : 3 + i % 7)},
                {QStringLiteral("initialCapital"), storedAmount(capital)},
                {QStringLiteral("updatedAt"),
                    QVariant::fromValue(Timestamp::fromDateTime(closeTime(QDate(2025, 12, 1).addDays(i))))}}});
    }

    DemoLedger ledger = builder.ledger;
    // seedDemoLedger finds the paper portfolio as the third entry, so this order must stay. The
    // list is filled only now because it holds copies, and the paper balance had to be final
    // first.
    ledger.portfolios = {main, longTerm, paper};
    // Grouping is by portfolio and symbol together, since the same stock can be in several
    // portfolios; the bank's is in both the main and the paper one. The list beside the map keeps
    // the order in which the groups first appear.
    QMap<std::pair<QString, QString>, QList<StockTransaction>> groups;
    QList<std::pair<QString, QString>> order;
    for (const StockTransaction &transaction : ledger.transactions) {
        const auto key = std::pair(transaction.portfolioId, transaction.symbol);
        if (!groups.contains(key))
            order.append(key);
        groups[key].append(transaction);
    }
    for (const auto &key : order) {
        // Paper groups are left out because their holdings were made above from settled orders
        // only; rebuilding them here would add them twice and count pending buys. The result is
        // dereferenced directly, so each remaining group must yield a holding.
        if (key.first != paper.id)
            ledger.holdings.append(*HoldingRules::rebuild(key.first, key.second, groups.value(key)));
    }
    // Paper holdings were appended first, and this moves them behind the real ones. The comparison
    // tells only paper from not paper, so the sort must be stable to keep the order within each
    // part.
    std::stable_sort(
        ledger.holdings.begin(), ledger.holdings.end(), [&](const PortfolioItem &a, const PortfolioItem &b) {
            return (a.portfolioId == paper.id) < (b.portfolioId == paper.id);
        });
    return ledger;
}

QJsonObject documentFields(const QVariantMap &json)
{
    QJsonObject fields;
    for (auto it = json.constBegin(); it != json.constEnd(); ++it)
        fields.insert(it.key(), typedValue(*it));
    return fields;
}

bool seedDemoLedger(DocumentStore &store, const QString &databaseRoot, const QString &uid, const DemoLedger &ledger)
{
    // The documents are first gathered as pairs of path and fields, so one loop at the end does
    // the checking and writing for all the kinds.
    QList<std::pair<QString, QJsonObject>> documents;
    const QString user = QStringLiteral("users/") + uid;
    for (const Portfolio &portfolio : ledger.portfolios) {
        QVariantMap json = portfolio.toJson();
        json.remove(QStringLiteral("id")); // a portfolio document never holds its id
        documents.append({user + QStringLiteral("/portfolios/") + portfolio.id, documentFields(json)});
    }
    // Must equal the id demoLedger gives the paper portfolio; otherwise its transactions would be
    // stored in the form of real ones.
    const QString paperId = QStringLiteral("demo-paper");
    for (const StockTransaction &transaction : ledger.transactions) {
        QVariantMap json = transaction.toJson();
        if (transaction.portfolioId == paperId) {
            // A paper order's transaction: no source, and its settlement's id.
            json.remove(QStringLiteral("source"));
            json.remove(QStringLiteral("cgtRate"));
            json.remove(QStringLiteral("customWacc"));
            json.insert(QStringLiteral("settlementId"), transaction.id);
            json.insert(QStringLiteral("status"), QStringLiteral("pending"));
        }
        documents.append({user + QStringLiteral("/transactions/") + transaction.id, documentFields(json)});
    }
    for (const PendingSettlement &order : ledger.paperSettlements)
        documents.append({user + QStringLiteral("/paper_settlements/") + order.id, documentFields(order.toDocument())});
    for (const auto &[id, row] : ledger.leaderboardRows)
        documents.append({QStringLiteral("paper_leaderboard/") + id, documentFields(row)});
    // With fewer than three portfolios the capital falls back to zero, and the percentage below is
    // then stored as zero instead of dividing by it.
    const Decimal capital = ledger.portfolios.size() > 2 ? ledger.portfolios.at(2).virtualCapital : Decimal();
    documents.append({QStringLiteral("paper_leaderboard/") + uid,
        documentFields({{QStringLiteral("displayName"), QStringLiteral("Demo Trader")},
            {QStringLiteral("showName"), true}, {QStringLiteral("totalProfit"), storedAmount(ledger.paperProfit)},
            {QStringLiteral("profitPercentage"),
                storedAmount(capital > Decimal() ? ledger.paperProfit / capital * whole(100) : Decimal())},
            {QStringLiteral("totalTrades"), qint64(ledger.paperTrades)},
            {QStringLiteral("initialCapital"), storedAmount(capital)},
            {QStringLiteral("updatedAt"),
                QVariant::fromValue(Timestamp::fromDateTime(closeTime(QDate(2025, 12, 1))))}})});
    for (const PortfolioItem &holding : ledger.holdings) {
        // The portfolio id is part of the document's name because a symbol alone is not unique:
        // the bank's stock is held in two portfolios, and the second document would be skipped as
        // existing.
        documents.append({user + QStringLiteral("/holdings/") + holding.portfolioId + QLatin1Char('_') + holding.symbol,
            documentFields(holding.toJson())});
    }
    // Two mutual-fund holdings of the default portfolio, as the read-only
    // fund store reads them: an open-end scheme with its code and a listed
    // fund without one.
    const auto stamp = [](const QDate &day) { return QVariant::fromValue(Timestamp::fromDateTime(closeTime(day))); };
    // Units and prices are written as doubles on purpose of type: 1500.0 is stored as a real,
    // while a plain 1500 would become an integer. The dates go through stamp so that typedValue
    // sees a Timestamp.
    documents.append({user + QStringLiteral("/mutualFunds/demo-mf-growth"),
        documentFields({{QStringLiteral("portfolioId"), QStringLiteral("demo-main")},
            {QStringLiteral("fundName"), QStringLiteral("Himal Growth Fund")},
            {QStringLiteral("schemeCode"), QStringLiteral("HGF-OE")}, {QStringLiteral("units"), 1500.0},
            {QStringLiteral("avgCost"), 10.25}, {QStringLiteral("manualNav"), 11.42},
            {QStringLiteral("navAsOf"), stamp(QDate(2025, 12, 26))},
            {QStringLiteral("createdAt"), stamp(QDate(2025, 3, 12))}})});
    documents.append({user + QStringLiteral("/mutualFunds/demo-mf-listed"),
        documentFields({{QStringLiteral("portfolioId"), QStringLiteral("demo-main")},
            {QStringLiteral("fundName"), QStringLiteral("Sagarmatha Equity Scheme")}, {QStringLiteral("units"), 800.0},
            {QStringLiteral("avgCost"), 9.8}, {QStringLiteral("manualNav"), 9.55},
            {QStringLiteral("createdAt"), stamp(QDate(2025, 7, 8))}})});
    for (const auto &[path, fields] : documents) {
        QString error;
        const auto resource = ResourcePath::fromRelative(path, &error);
        if (!resource)
            return false;
        // A document already in the store is not compared or updated, so a changed ledger reaches
        // only the documents still missing.
        if (store.document(*resource))
            continue;
        WriteOp op;
        op.path = *resource;
        op.fields = fields;
        // Each document is its own commit. After a failure the earlier ones remain, and the next
        // run picks up those not yet written.
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
