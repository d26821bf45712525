/*
 * Makes two sample trading journals, one active and one draft, and writes them to a user's
 * document store. demoJournals derives the prices from the last closes of a market built from the
 * seed, so the plans fit its price level. seedDemoJournals then stores the journals it is given,
 * leaving documents that already exist untouched. The alert body is prepared beside the active
 * journal but is not written here.
 */
#include "standin/portfolio/demojournals.h"

#include "market/models/commissionutils.h"
#include "standin/firestore/documentstore.h"
#include "standin/firestore/valuecodec.h"
#include "standin/market/marketdata.h"
#include "standin/market/marketuniverse.h"

#include <QJsonArray>

namespace tessaron::standin {

namespace {

// The last close of a security scaled by `factor`, to the tenth of a rupee.
Decimal priceAt(MarketData &market, int security, const char *factor)
{
    // Closes are held in tenths of a rupee: 4523 is 452.3, and with the factor 0.98 that makes
    // 443.254, rounded to 443.3. The security needs at least one bar, and the factor must be a
    // valid number, since both are used without a test. It is passed as text so that no binary
    // rounding enters the Decimal.
    const Decimal close = Decimal::fromInt(market.bars(security).back().close) / Decimal::fromInt(10);
    return (close * *Decimal::fromString(QString::fromLatin1(factor))).rounded(1);
}

// The fee is worked out on units times price, so 100 units at 490 are charged on 49000. An entry
// without an alert passes empty texts for key and direction.
QJsonObject entry(qint64 units, Decimal price, const char *note, bool alert, const char *key, const char *direction)
{
    const Decimal amount = Decimal::fromInt(units) * price;
    return {{QStringLiteral("units"), double(units)}, {QStringLiteral("price"), price.toDouble()},
        {QStringLiteral("amountInvested"), 0.0},
        {QStringLiteral("buyFee"), CommissionUtils::calculateBuyCommission(amount).total.toDouble()},
        {QStringLiteral("note"), QString::fromUtf8(note)}, {QStringLiteral("alert"), alert},
        {QStringLiteral("alertKey"), QLatin1String(key)}, {QStringLiteral("alertDirection"), QLatin1String(direction)}};
}

// Unlike an entry, a target holds neither a fee nor a direction; the alert body states the
// direction in its level.
QJsonObject target(qint64 units, Decimal price, const char *note, bool alert, const char *key)
{
    return {{QStringLiteral("units"), double(units)}, {QStringLiteral("price"), price.toDouble()},
        {QStringLiteral("note"), QString::fromUtf8(note)}, {QStringLiteral("alert"), alert},
        {QStringLiteral("alertKey"), QLatin1String(key)}};
}

QJsonObject level(const QString &key, const QString &label, Decimal price, const char *direction)
{
    return {{QStringLiteral("key"), key}, {QStringLiteral("label"), label}, {QStringLiteral("price"), price.toDouble()},
        {QStringLiteral("direction"), QLatin1String(direction)}};
}

// UTC text with milliseconds, which seedDemoJournals later reads back to make the stored
// timestamps.
QString journalDateText(const QDateTime &time)
{
    return time.toUTC().toString(Qt::ISODateWithMs);
}

// Fills the fields both samples share with fixed values: no buying plan, no next buy and no alerts
// pending. What differs between an active plan and a draft comes in through the parameters.
QJsonObject journal(const QString &id, const Security &security, const char *title, QJsonArray entries,
    QJsonArray targets, Decimal stopLoss, Decimal trailing, bool stopAlert, bool trailingAlert, const char *strategy,
    const char *reason, const char *status, const QDateTime &created, const QDateTime &updated)
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("stockSymbol"), security.symbol},
        {QStringLiteral("stockName"), security.companyName}, {QStringLiteral("title"), QString::fromUtf8(title)},
        {QStringLiteral("buyingEntries"), entries}, {QStringLiteral("buyingPlanUnits"), 0.0},
        {QStringLiteral("buyingPlanPrice"), 0.0}, {QStringLiteral("nextBuyUnits"), QJsonValue::Null},
        {QStringLiteral("nextBuyPrice"), QJsonValue::Null}, {QStringLiteral("strategy"), QString::fromUtf8(strategy)},
        {QStringLiteral("sellingTargets"), targets}, {QStringLiteral("stopLoss"), stopLoss.toDouble()},
        {QStringLiteral("trailingStopLoss"), trailing.toDouble()}, {QStringLiteral("stopLossAlert"), stopAlert},
        {QStringLiteral("trailingStopLossAlert"), trailingAlert}, {QStringLiteral("alertsPending"), false},
        {QStringLiteral("reasonForTrade"), QString::fromUtf8(reason)},
        {QStringLiteral("status"), QLatin1String(status)}, {QStringLiteral("createdAt"), journalDateText(created)},
        {QStringLiteral("updatedAt"), journalDateText(updated)}};
}

// The first equity of a sector.
int firstEquityOf(const MarketUniverse &universe, int sector)
{
    const auto &securities = universe.securities();
    for (std::size_t i = 0; i < securities.size(); ++i) {
        if (securities[i].sector == sector)
            return int(i);
    }
    // Falls back to the first security when the sector has none, so the callers get an index and
    // not an error value.
    return 0;
}

} // namespace

QList<DemoJournal> demoJournals(std::uint64_t seed, const QDateTime &now)
{
    const QDate today = now.toOffsetFromUtc(5 * 3600 + 45 * 60).date(); // Nepal time
    // Ends the market at yesterday in Nepal, so the prices do not rest on a day still under way.
    MarketData market(seed, today.addDays(-1));
    // Sectors the demo portfolios leave alone: development banks and microfinance.
    const int active = firstEquityOf(market.universe(), 1);
    const int draft = firstEquityOf(market.universe(), 3);
    const Security &activeStock = market.universe().securities().at(std::size_t(active));
    const Security &draftStock = market.universe().securities().at(std::size_t(draft));

    // Bought once on the retest, a second lot waiting below; the price is
    // above both, so the waiting lot is reached from above.
    const Decimal first = priceAt(market, active, "0.98");
    const Decimal second = priceAt(market, active, "0.94");
    const Decimal target1 = priceAt(market, active, "1.08");
    const Decimal target2 = priceAt(market, active, "1.15");
    const Decimal stop = priceAt(market, active, "0.90");
    const Decimal gap = priceAt(market, active, "0.05");
    DemoJournal plan;
    plan.id = QStringLiteral("demo-journal-active");
    // The targets sell 75 + 75 units, the same 150 that the two entries buy. Keep the sums equal
    // when changing a lot.
    plan.json = journal(plan.id, activeStock, "Retest of the breakout",
        {entry(100, first, "First lot on the retest", false, "", ""),
            entry(50, second, "Add if it dips to support", true, "a1b2c3d4", "below")},
        {target(75, target1, "Half at the last swing high", true, "e5f6a7b8"), target(75, target2, "", false, "")},
        stop, gap, true, true, "Buy the retest of resistance turned support; add once lower.",
        "Volume doubled on the breakout and the sector is rising.", "active", now.addDays(-6), now.addDays(-1));
    // Lists the levels whose alerts are on: the second entry, the first target and the stop loss,
    // with the trailing stop given as a gap. The keys repeat the alertKey of the entry and target
    // above behind a prefix, so a key changed there must be changed here too.
    plan.alertBody
        = {{QStringLiteral("symbol"), activeStock.symbol}, {QStringLiteral("stockName"), activeStock.companyName},
            {QStringLiteral("levels"),
                QJsonArray {level(QStringLiteral("entry-a1b2c3d4"), QStringLiteral("Entry 2"), second, "below"),
                    level(QStringLiteral("target-e5f6a7b8"), QStringLiteral("Target 1"), target1, "above"),
                    level(QStringLiteral("stoploss"), QStringLiteral("Stop loss"), stop, "below")}},
            {QStringLiteral("trailingGap"), gap.toDouble()}};

    // A draft keeps its switched-on entry alert without registering it.
    DemoJournal idea;
    idea.id = QStringLiteral("demo-journal-draft");
    // Buys and sells the same 200 units, with no stop losses; its alertBody stays empty.
    idea.json
        = journal(idea.id, draftStock, "", {entry(200, priceAt(market, draft, "1.00"), "", true, "c9d0e1f2", "below")},
            {target(200, priceAt(market, draft, "1.12"), "", false, "")}, Decimal(), Decimal(), false, false, "", "",
            "draft", now.addDays(-2), now.addSecs(-2 * 3600));
    return {idea, plan};
}

// Returns false at the first bad path or failed commit. Journals are committed one by one, so
// those before the failure stay stored, and a second call skips them and goes on with the rest.
bool seedDemoJournals(
    DocumentStore &store, const QString &databaseRoot, const QString &uid, const QList<DemoJournal> &journals)
{
    for (const DemoJournal &journal : journals) {
        QString error;
        const auto resource
            = ResourcePath::fromRelative(QStringLiteral("users/%1/trading_journals/%2").arg(uid, journal.id), &error);
        if (!resource)
            return false;
        // An existing document is left as it is, so seeding again does not overwrite changes made
        // to a sample journal.
        if (store.document(*resource))
            continue;
        // Stored as the app stores them: the dates as timestamps.
        QJsonObject fields = ValueCodec::fieldsFromPlain(journal.json);
        // Replaces the two plain text dates from the conversion above with timestamp values under
        // the same keys.
        for (const char *date : {"createdAt", "updatedAt"})
            fields.insert(
                QLatin1String(date), ValueCodec::timestamp(journal.json.value(QLatin1String(date)).toString()));
        WriteOp op;
        op.path = *resource;
        op.fields = fields;
        if (store.commit({op}, databaseRoot).error)
            return false;
    }
    return true;
}

} // namespace tessaron::standin
