/*
 * Turns one broker's or stock's trading figures into the words, percentages and bar widths shown
 * in QML. The brokerflow functions hold the rules and work on plain BrokerStockEntry values. The
 * BrokerFlowKit methods are thin wrappers that first turn loose QML input (ints, JS objects,
 * variants) into typed values through flowOf, subjectOf, timeOf, entryOf and entriesOf, then call
 * brokerflow or brokershare. Nothing is cached between calls, and the kit's one piece of state is
 * the engine, which only the entry sheet needs.
 */
#include "features/broker_flow/brokerflow.h"

#include "features/broker_flow/brokershare.h"
#include "kits/desk/deskformat.h"

#include "kits/interface/popuppresenter.h"
#include "market/models/brokerstockentry.h"

#include <QQmlEngine>
#include <QQuickItem>
#include <QRegularExpression>
#include <QVariant>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace brokerflow {

namespace {

// The money that a side is measured by, not its share count. Holding reads the entry's own amount
// field; it is not worked out from buyAmt and sellAmt. A value outside the three sides counts as
// 0.
double measureOf(const BrokerStockEntry &entry, BrokerFlow flow)
{
    switch (flow) {
    case BrokerFlow::Buy: return entry.buyAmt;
    case BrokerFlow::Holding: return entry.amount;
    case BrokerFlow::Sell: return entry.sellAmt;
    }
    return 0;
}

} // namespace

QString shortBrokerName(const QString &name)
{
    // Static, so the pattern is built once. It is anchored at the end of the name, so "Limited" in
    // the middle stays, and it also takes the commas and spaces before the suffix.
    static const QRegularExpression suffix(
        QStringLiteral("[,\\s]*(\\(\\s*p(vt)?\\.?\\s*\\)|pvt\\.?\\s*ltd\\.?|private\\s+limited|co\\.?\\s*ltd\\.?|"
                       "company\\s+limited|limited|ltd\\.?|pvt\\.?)\\s*$"),
        QRegularExpression::CaseInsensitiveOption);
    QString result = name.trimmed();
    // One pass removes one suffix, and the trim exposes the next: "Foo (P) Ltd." becomes "Foo
    // (P)", then "Foo". The limit of three bounds the work on odd names.
    for (int pass = 0; pass < 3; ++pass) {
        const auto match = suffix.match(result);
        if (!match.hasMatch())
            break;
        result.remove(match.capturedStart(), match.capturedLength());
        result = result.trimmed();
    }
    return result.isEmpty() ? name : result;
}

QString brokerShares(qint64 count)
{
    return DeskFormat::compact(double(count));
}

QString brokerRupees(double amount)
{
    // Whole rupees below a thousand, so -0.4 reads "Rs 0".
    return DeskFormat::rupees(std::round(amount));
}

TugOfWar tugOfWar(qint64 buy, qint64 sell)
{
    // Each side is made a double before the addition, so two very large counts cannot overflow 64
    // bits. Negative counts weigh as 0, and with nothing on either side the bar is split evenly.
    const double total = double(std::max<qint64>(buy, 0)) + double(std::max<qint64>(sell, 0));
    const double share = total > 0 ? double(std::max<qint64>(buy, 0)) / total : 0.5;
    TugOfWar bar;
    // The lower bound of 1 keeps a sliver of an empty side: 100 against 0 gives 1000 and 1. The
    // parts can therefore add up to 1001 and are to be used as relative weights. With 900 against
    // 100 they are 900 and 100, labelled "90%" and nothing, since 0.1 is not above 0.18.
    bar.buyParts = std::clamp(int(std::lround(share * 1000)), 1, 1000);
    bar.sellParts = std::clamp(int(std::lround((1 - share) * 1000)), 1, 1000);
    // A label only where the part is wide enough to hold it.
    if (share > 0.18)
        bar.buyLabel = QString::number(std::lround(share * 100)) + QStringLiteral("%");
    if (1 - share > 0.18)
        bar.sellLabel = QString::number(std::lround((1 - share) * 100)) + QStringLiteral("%");
    return bar;
}

int magnitudeParts(qint64 value, qint64 maximum)
{
    if (maximum <= 0)
        return 0;
    // A value beyond the maximum fills the bar and a negative one leaves it empty: 250 of 1000
    // gives 250, 1500 of 1000 gives 1000, -5 gives 0.
    const double fraction = std::clamp(double(value) / double(maximum), 0.0, 1.0);
    return std::clamp(int(std::lround(fraction * 1000)), 0, 1000);
}

QString price(double value)
{
    return DeskFormat::price(value);
}

QString brokerVerdict(qint64 buyQty, qint64 sellQty)
{
    // The one-sided cases come first because the percentage and the ratio below divide by buyQty;
    // past these checks both counts are at least 1.
    if (buyQty < 1 && sellQty < 1)
        return QStringLiteral("No trades");
    if (sellQty < 1)
        return QStringLiteral("Only bought, did not sell");
    if (buyQty < 1)
        return QStringLiteral("Only sold, did not buy");
    if (buyQty == sellQty)
        return QStringLiteral("Bought and sold the same");
    if (sellQty < buyQty) {
        // The part not sold again, in whole percent: 400 bought and 100 sold reads "Kept 75% of
        // what it bought".
        const double kept = std::round(double(buyQty - sellQty) / double(buyQty) * 100);
        return QStringLiteral("Kept %1% of what it bought").arg(qint64(kept));
    }
    // Sold over bought. 150 against 100 is 1.5 and gets the plain sentence; 250 against 100 shows
    // "2.5x". From 10 upwards the decimal is dropped, so 1240 against 100 shows "12x".
    const double ratio = double(sellQty) / double(buyQty);
    if (ratio < 2)
        return QStringLiteral("Sold more than it bought");
    return QStringLiteral("Sold %1x more than it bought").arg(QString::number(ratio, 'f', ratio >= 10 ? 0 : 1));
}

// Compares the same two counts as brokerVerdict, so the colour agrees with the sentence: more
// bought than sold is good, the reverse bad, and equal counts, including no trades at all,
// neutral.
VerdictTone verdictTone(qint64 buyQty, qint64 sellQty)
{
    if (sellQty < buyQty)
        return VerdictTone::Good;
    if (buyQty < sellQty)
        return VerdictTone::Bad;
    return VerdictTone::Neutral;
}

std::optional<int> shareOfList(const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries)
{
    if (entries.size() < 2)
        return std::nullopt;
    // The total is taken over the given list alone, so the result is a share of what is shown, not
    // of the whole market.
    double total = 0;
    for (const auto &each : entries)
        total += measureOf(each, flow);
    // Written as a negated comparison so that a NaN total is turned away too, along with zero and
    // negative ones.
    if (!(total > 0) || !std::isfinite(total))
        return std::nullopt;
    // Amounts of 120 in a total of 1000 give 12; 1 in 300 rounds to 0 and yields nothing. The
    // upper limit keeps the conversion to int in range, as negative amounts in the list can make
    // the total tiny next to one entry.
    const double part = std::round(measureOf(entry, flow) / total * 100);
    if (!(part > 0) || part > 1e9)
        return std::nullopt;
    return int(part);
}

std::optional<QString> brokerShareHint(
    const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries)
{
    const std::optional<int> part = shareOfList(entry, flow, entries);
    if (!part)
        return std::nullopt;
    const char *side = flow == BrokerFlow::Buy ? "buying" : flow == BrokerFlow::Holding ? "holding" : "selling";
    return QStringLiteral("%1% of the %2").arg(*part).arg(QLatin1String(side));
}

std::optional<QString> priceHint(const BrokerStockEntry &entry)
{
    // Both quantities are divisors below, so an entry that traded on one side only has no prices
    // to compare.
    if (entry.buyQty <= 0 || entry.sellQty <= 0)
        return std::nullopt;
    const double averageBuy = entry.buyAmt / double(entry.buyQty);
    const double averageSell = entry.sellAmt / double(entry.sellQty);
    if (!(averageBuy > 0) || !(averageSell > 0))
        return std::nullopt;
    const double difference = averageSell - averageBuy;
    // Differences under half a percent of the average buy price count as equal. With an average
    // buy of 200 the margin is 1: selling at 200.80 is about the same, at 202 higher and at 197
    // lower.
    if (std::abs(difference) >= 0.005 * averageBuy)
        return difference > 0 ? QStringLiteral("Sold at a higher average price than it bought.")
                              : QStringLiteral("Sold at a lower average price than it bought.");
    return QStringLiteral("Bought and sold at about the same price.");
}

// The verdict is there for any entry; the other two sentences are added only when their helpers
// return a value. Each part ends in its own full stop, so joining with a space gives running text.
QString entrySummary(const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries)
{
    QStringList sentences {brokerVerdict(entry.buyQty, entry.sellQty) + QLatin1Char('.')};
    if (const auto share = brokerShareHint(entry, flow, entries))
        sentences.append(QStringLiteral("It made up %1 on this list.").arg(*share));
    if (const auto prices = priceHint(entry))
        sentences.append(*prices);
    return sentences.join(QLatin1Char(' '));
}

QString roleName(BrokerFlow flow)
{
    switch (flow) {
    case BrokerFlow::Buy: return QStringLiteral("Buyer");
    case BrokerFlow::Holding: return QStringLiteral("Holder");
    case BrokerFlow::Sell: return QStringLiteral("Seller");
    }
    return {};
}

} // namespace brokerflow

namespace {

// QML hands enums over as plain ints. Any number that is neither Holding nor Sell becomes Buy, so
// the brokerflow functions get one of the three sides.
BrokerFlow flowOf(int flow)
{
    return flow == BrokerFlow::Holding ? BrokerFlow::Holding
        : flow == BrokerFlow::Sell     ? BrokerFlow::Sell
                                       : BrokerFlow::Buy;
}

} // namespace

// Accepts both forms a QML list may hold. A wrapped BrokerStockEntry is taken out whole; anything
// else is read field by field under the same names. JS numbers are doubles, so the quantities lose
// any fraction when they become 64-bit integers.
BrokerStockEntry BrokerFlowKit::entryOf(const QJSValue &value)
{
    const QVariant variant = value.toVariant();
    if (variant.metaType() == QMetaType::fromType<BrokerStockEntry>())
        return variant.value<BrokerStockEntry>();
    BrokerStockEntry entry;
    entry.symbol = value.property(QStringLiteral("symbol")).toString();
    entry.qty = qint64(value.property(QStringLiteral("qty")).toNumber());
    entry.amount = value.property(QStringLiteral("amount")).toNumber();
    entry.avgRate = value.property(QStringLiteral("avgRate")).toNumber();
    entry.buyQty = qint64(value.property(QStringLiteral("buyQty")).toNumber());
    entry.sellQty = qint64(value.property(QStringLiteral("sellQty")).toNumber());
    entry.buyAmt = value.property(QStringLiteral("buyAmt")).toNumber();
    entry.sellAmt = value.property(QStringLiteral("sellAmt")).toNumber();
    // Reading a property that is absent gives undefined, whose string form is "undefined". The
    // check keeps that word out of the sector, from which brokershare picks the broker number.
    if (value.hasProperty(QStringLiteral("sector")))
        entry.sector = value.property(QStringLiteral("sector")).toString();
    return entry;
}

QList<BrokerStockEntry> BrokerFlowKit::entriesOf(const QJSValue &value)
{
    QList<BrokerStockEntry> entries;
    // Goes by length and index, so any array-like value will do. A value without a length, such as
    // undefined, reads as 0 and gives an empty list.
    const int length = value.property(QStringLiteral("length")).toInt();
    for (int i = 0; i < length; ++i)
        entries.append(entryOf(value.property(quint32(i))));
    return entries;
}

namespace {

// Anything but Broker is treated as Stock.
BrokerRowSubject subjectOf(int subject)
{
    return subject == BrokerRowSubject::Broker ? BrokerRowSubject::Broker : BrokerRowSubject::Stock;
}

std::optional<QDateTime> timeOf(const QVariant &value)
{
    // QML may pass undefined, null or something that is no date. All of these, and a date that
    // converts to an invalid one, end as an empty optional, so callers test one thing only.
    if (!value.isValid() || value.isNull() || !value.canConvert<QDateTime>())
        return std::nullopt;
    const QDateTime time = value.toDateTime();
    return time.isValid() ? std::optional<QDateTime>(time) : std::nullopt;
}

} // namespace

QString BrokerFlowKit::brokersTitle(int flow)
{
    return brokershare::brokersTitle(flowOf(flow));
}

QString BrokerFlowKit::stocksTitle(int flow)
{
    return brokershare::stocksTitle(flowOf(flow));
}

QString BrokerFlowKit::shareTitle(int flow, int subject, const QString &context)
{
    return brokershare::title(flowOf(flow), subjectOf(subject), context);
}

QString BrokerFlowKit::shareKey(int flow, int subject, const QString &context, const QString &period,
    const QVariant &dataTime, const QJSValue &rows)
{
    return brokershare::contentKey(
        flowOf(flow), subjectOf(subject), context, period, timeOf(dataTime), entriesOf(rows));
}

QString BrokerFlowKit::shareSummary(
    int flow, int subject, const QString &context, const QJSValue &rows, const QVariant &dataTime, const QString &link)
{
    return brokershare::summary(flowOf(flow), subjectOf(subject), context, entriesOf(rows), timeOf(dataTime), link);
}

QString BrokerFlowKit::shareQty(double quantity)
{
    // Rounds to the nearest whole share instead of cutting the fraction off: 699.6 becomes 700.
    return brokershare::qty(qint64(std::llround(quantity)));
}

QString BrokerFlowKit::shareAmount(double amount)
{
    return brokershare::amount(amount);
}

QString BrokerFlowKit::shareRowLabel(const QJSValue &row, int subject)
{
    return brokershare::rowLabel(entryOf(row), subjectOf(subject));
}

QString BrokerFlowKit::shareBarLabel(const QJSValue &row, int subject)
{
    const BrokerStockEntry entry = entryOf(row);
    // A bar has little room, so a broker appears as its short form, such as "B58", while a stock
    // keeps its full symbol.
    return subjectOf(subject) == BrokerRowSubject::Broker ? brokershare::brokerShort(entry) : entry.symbol;
}

QString BrokerFlowKit::shareDataDate(const QVariant &dataTime)
{
    const auto time = timeOf(dataTime);
    return time ? brokershare::dataDate(*time) : QString();
}

QList<double> BrokerFlowKit::shareFractions(const QJSValue &rows)
{
    return brokershare::barFractions(entriesOf(rows));
}

double BrokerFlowKit::shareBarOpacity(int index)
{
    return brokershare::barOpacity(index);
}

QString BrokerFlowKit::shares(double count)
{
    return brokerflow::brokerShares(qint64(std::llround(count)));
}

QString BrokerFlowKit::verdict(const QJSValue &entry)
{
    const BrokerStockEntry e = entryOf(entry);
    return brokerflow::brokerVerdict(e.buyQty, e.sellQty);
}

QString BrokerFlowKit::verdictTone(const QJSValue &entry)
{
    const BrokerStockEntry e = entryOf(entry);
    switch (brokerflow::verdictTone(e.buyQty, e.sellQty)) {
    case VerdictTone::Good: return QStringLiteral("good");
    case VerdictTone::Bad: return QStringLiteral("bad");
    case VerdictTone::Neutral: break;
    }
    return QStringLiteral("neutral");
}

QString BrokerFlowKit::shareHint(const QJSValue &entry, int flow, const QJSValue &entries)
{
    // QML gets an empty string where the C++ function returns no value.
    return brokerflow::brokerShareHint(entryOf(entry), flowOf(flow), entriesOf(entries)).value_or(QString());
}

QString BrokerFlowKit::summary(const QJSValue &entry, int flow, const QJSValue &entries)
{
    return brokerflow::entrySummary(entryOf(entry), flowOf(flow), entriesOf(entries));
}

QJSValue BrokerFlowKit::showBrokerEntrySheet(QQuickItem *context, const QString &actionLabel, const QString &subject,
    const QJSValue &entry, int flow, const QJSValue &entries, int rank, const QString &title, const QString &tag)
{
    // With no engine nothing is opened and the result is undefined.
    if (!m_engine)
        return {};
    static const QUrl sheetUrl(QStringLiteral("qrc:/qt/qml/Tessaron/BrokerFlow/qml/BrokerEntrySheet.qml"));
    // The entry and the list cross over as variants, and the side goes through flowOf first, so
    // the sheet gets a valid one even if the caller's int was not.
    return presentSheet(*m_engine, context, sheetUrl, "present", {}, u"BrokerFlowKit",
        {{QStringLiteral("entry"), entry.toVariant()}, {QStringLiteral("flow"), int(flowOf(flow))},
            {QStringLiteral("entries"), entries.toVariant()}, {QStringLiteral("rank"), rank},
            {QStringLiteral("title"), title}, {QStringLiteral("tag"), tag}, {QStringLiteral("subject"), subject},
            {QStringLiteral("actionLabel"), actionLabel}});
}

QString BrokerFlowKit::roleName(int flow)
{
    return brokerflow::roleName(flowOf(flow));
}

QVariantMap BrokerFlowKit::tugOfWar(double buy, double sell)
{
    // Fractions are cut off here, not rounded as in shares. The map's keys are the names the QML
    // bar reads, so they must change together.
    const auto bar = brokerflow::tugOfWar(qint64(buy), qint64(sell));
    return {{QStringLiteral("buyParts"), bar.buyParts}, {QStringLiteral("sellParts"), bar.sellParts},
        {QStringLiteral("buyLabel"), bar.buyLabel}, {QStringLiteral("sellLabel"), bar.sellLabel}};
}

int BrokerFlowKit::magnitudeParts(double value, double maximum)
{
    return brokerflow::magnitudeParts(qint64(value), qint64(maximum));
}
} // namespace tessaron

#include "moc_brokerflow.cpp"
