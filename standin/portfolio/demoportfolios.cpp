#include "standin/portfolio/demoportfolios.h"

#include "core/firebase/timestamp.h"
#include "market/models/commissionutils.h"
#include "market/models/holdingrules.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketdata.h"

#include <QMap>
#include <QTimeZone>

namespace tessaron::standin {

namespace {

constexpr int kNepalOffsetSeconds = 5 * 3600 + 45 * 60;

Decimal whole(qint64 value)
{
    return Decimal::fromInt(value);
}

// The trading day on or after `date`.
QDate tradingDayFrom(QDate date)
{
    while (!MarketData::isTradingDay(date))
        date = date.addDays(1);
    return date;
}

// The session's close, 15:00 Nepal time.
QDateTime closeTime(QDate day)
{
    return QDateTime(day, QTime(15, 0), QTimeZone(kNepalOffsetSeconds)).toUTC();
}

class LedgerBuilder {
public:
    explicit LedgerBuilder(MarketData &market) : m_market(market) { }

    // The close of the security on the trading day on or after `date`, in rupees.
    Decimal close(int security, QDate date)
    {
        const int day = m_market.dayIndex(tradingDayFrom(date));
        return whole(m_market.bars(security).at(std::size_t(day)).close) / whole(10);
    }

    QString symbol(int security) const { return m_market.universe().securities().at(std::size_t(security)).symbol; }

    StockTransaction &add(
        const QString &portfolioId, int security, TransactionType type, Decimal units, Decimal price, QDate date)
    {
        StockTransaction transaction;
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
    return 0;
}

QJsonObject typedValue(const QVariant &value)
{
    if (value.canConvert<Timestamp>() && value.typeId() == qMetaTypeId<Timestamp>()) {
        const QDateTime time = value.value<Timestamp>().toDateTime().toUTC();
        return ValueCodec::timestamp(time.toString(Qt::ISODateWithMs));
    }
    switch (value.typeId()) {
    case QMetaType::QString: return ValueCodec::fromPlain(value.toString());
    case QMetaType::Bool: return ValueCodec::fromPlain(value.toBool());
    case QMetaType::Double: return ValueCodec::real(value.toDouble());
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong: return ValueCodec::integer(value.toLongLong());
    default: return ValueCodec::fromPlain(QJsonValue::Null);
    }
}

} // namespace

DemoLedger demoLedger(MarketData &market)
{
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

    const StockTransaction &practice = builder.buy(paper.id, hotel, 100, QDate(2025, 5, 11));
    paper.virtualBalance = paper.virtualCapital - (practice.units * practice.price + practice.commission);

    DemoLedger ledger = builder.ledger;
    ledger.portfolios = {main, longTerm, paper};
    QMap<std::pair<QString, QString>, QList<StockTransaction>> groups;
    QList<std::pair<QString, QString>> order;
    for (const StockTransaction &transaction : ledger.transactions) {
        const auto key = std::pair(transaction.portfolioId, transaction.symbol);
        if (!groups.contains(key))
            order.append(key);
        groups[key].append(transaction);
    }
    for (const auto &key : order)
        ledger.holdings.append(*HoldingRules::rebuild(key.first, key.second, groups.value(key)));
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
    QList<std::pair<QString, QJsonObject>> documents;
    const QString user = QStringLiteral("users/") + uid;
    for (const Portfolio &portfolio : ledger.portfolios) {
        QVariantMap json = portfolio.toJson();
        json.remove(QStringLiteral("id")); // a portfolio document never holds its id
        documents.append({user + QStringLiteral("/portfolios/") + portfolio.id, documentFields(json)});
    }
    for (const StockTransaction &transaction : ledger.transactions)
        documents.append(
            {user + QStringLiteral("/transactions/") + transaction.id, documentFields(transaction.toJson())});
    for (const PortfolioItem &holding : ledger.holdings) {
        documents.append({user + QStringLiteral("/holdings/") + holding.portfolioId + QLatin1Char('_') + holding.symbol,
            documentFields(holding.toJson())});
    }
    for (const auto &[path, fields] : documents) {
        QString error;
        const auto resource = ResourcePath::fromRelative(path, &error);
        if (!resource)
            return false;
        if (store.document(*resource))
            continue;
        WriteOp op;
        op.path = *resource;
        op.fields = fields;
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
