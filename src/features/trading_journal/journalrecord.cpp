/*
 * Converts journals between stored maps and C++ records, and computes the buy totals, fees and
 * share counts shown for them. Reading goes record by record through StoredRecordReader: the
 * journal's fromJson reads its lists with readItems, which hands each map to the item's own
 * fromJson and adds the list position to a failure. Writing mirrors this, so a key changed in one
 * direction must change in the other. Totals are recomputed at each call and build on each other:
 * the average cost rests on the capital, which is value plus fees. Arithmetic stays in Decimal;
 * storedNumber makes the doubles for the map.
 */
#include "features/trading_journal/journalrecord.h"

#include "core/firebase/timestamp.h"
#include "market/models/commissionutils.h"
#include "market/models/jsonreaderror.h"
#include "market/models/storedrecordreader.h"

#include <QStringList>
#include <QUuid>
#include <QVariantList>

#include <cmath>

namespace tessaron {

namespace {

// Both tables are indexed by the JournalStatus value, so they must keep the enum's order and
// length. These spellings are what documents hold: if one changes here, a journal stored with the
// old word fails to load.
const char *const StatusTexts[] = {"draft", "active", "completed", "stoppedOut"};
const char *const StatusLabels[] = {"Draft", "Active", "Completed", "Stopped Out"};

// Reads a list all or nothing: the first bad element throws, so no partial list comes back. An
// empty stored list gives an empty result.
template <typename Item> QList<Item> readItems(const StoredRecordReader &read, const QString &key)
{
    QList<Item> items;
    const QVariantList values = read.requiredList(key);
    for (qsizetype i = 0; i < values.size(); ++i) {
        // QVariant::toMap answers an empty map for a value it cannot convert, which would hide
        // what was stored behind a complaint about a key, so the type is checked first.
        if (values[i].metaType().id() != QMetaType::QVariantMap)
            read.fail(key + QStringLiteral("[%1]").arg(i), QStringLiteral("not an object"));
        try {
            items.append(Item::fromJson(values[i].toMap()));
        } catch (const JsonReadError &error) {
            // The item's own error does not know its place in the list. A bad price in the third
            // entry is put under buyingEntries[2] here.
            throw error.within(key + QStringLiteral("[%1]").arg(i));
        }
    }
    return items;
}

QVariant storedNumber(Decimal value)
{
    return value.toDouble();
}

// An empty optional becomes an explicit null (a std::nullptr_t value), which is a valid QVariant,
// unlike a default-constructed one.
QVariant storedNumber(const std::optional<Decimal> &value)
{
    return value ? QVariant(value->toDouble()) : QVariant::fromValue(nullptr);
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

QString optionalText(const std::optional<Decimal> &value)
{
    return value ? value->toString() : QStringLiteral("null");
}

// Gives text such as SellingTarget(units: 5, price: 120). Values go in without quotes or escaping,
// so the result is for reading, not for parsing back.
QString recordText(const char *name, std::initializer_list<std::pair<const char *, QString>> fields)
{
    QStringList parts;
    for (const auto &[field, value] : fields)
        parts << QLatin1String(field) + QStringLiteral(": ") + value;
    return QLatin1String(name) + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

template <typename Item> QString listText(const QList<Item> &items)
{
    QStringList parts;
    for (const Item &item : items)
        parts << item.toString();
    return u'[' + parts.join(QStringLiteral(", ")) + u']';
}

// A cost of zero or less has no charges and does not reach calculateBuyCommission. buyFee and
// suggestedQuantity both come through here, so a fee and a suggested count follow the same rule.
Decimal buyCharges(Decimal cost)
{
    return cost > Decimal() ? CommissionUtils::calculateBuyCommission(cost).total : Decimal();
}

} // namespace

// The status must be one of the four enumerators, because the table is indexed without a check.
QString storedText(JournalStatus status)
{
    return QLatin1String(StatusTexts[int(status)]);
}

QString displayLabel(JournalStatus status)
{
    return QLatin1String(StatusLabels[int(status)]);
}

// The match is exact, case included: "stoppedOut" gives position 3, "Stopped Out" gives nothing.
std::optional<JournalStatus> journalStatusFromText(const QString &text)
{
    // The bound is the table's length. A status added to the enum and the tables but not here
    // could be stored yet not read back.
    for (int i = 0; i < 4; ++i) {
        if (text == QLatin1String(StatusTexts[i]))
            return JournalStatus(i);
    }
    return std::nullopt;
}

// Picks by the type the value holds instead of asking QVariant to convert it, so a number is not
// taken for a date and ends at the fallback.
QDateTime readJournalDate(const QVariant &value, const QDateTime &now)
{
    if (value.metaType() == QMetaType::fromType<Timestamp>())
        return value.value<Timestamp>().toDateTime();
    if (value.metaType().id() == QMetaType::QDateTime)
        return value.toDateTime();
    if (value.metaType().id() == QMetaType::QString) {
        // Qt takes ISO text without a UTC offset as local time. Text it cannot parse gives an
        // invalid date and falls through to now.
        const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
        if (parsed.isValid())
            return parsed;
    }
    return now;
}

Decimal BuyingEntry::totalCost() const
{
    return units * price + buyFee;
}

BuyingEntry BuyingEntry::fromJson(const QVariantMap &json)
{
    const StoredRecordReader read(json, QStringLiteral("BuyingEntry"));
    BuyingEntry e;
    // Only units and price are read as required; an entry lacking either fails, and with it the
    // journal that holds it.
    e.units = read.requiredNumber(QStringLiteral("units"));
    e.price = read.requiredNumber(QStringLiteral("price"));
    e.amountInvested = read.number(QStringLiteral("amountInvested"));
    e.buyFee = read.number(QStringLiteral("buyFee"));
    e.note = read.text(QStringLiteral("note"));
    e.alert = read.flag(QStringLiteral("alert"));
    e.alertKey = read.text(QStringLiteral("alertKey"));
    e.alertDirection = read.text(QStringLiteral("alertDirection"));
    return e;
}

QVariantMap BuyingEntry::toJson() const
{
    return {{QStringLiteral("units"), storedNumber(units)}, {QStringLiteral("price"), storedNumber(price)},
        {QStringLiteral("amountInvested"), storedNumber(amountInvested)},
        {QStringLiteral("buyFee"), storedNumber(buyFee)}, {QStringLiteral("note"), note},
        {QStringLiteral("alert"), alert}, {QStringLiteral("alertKey"), alertKey},
        {QStringLiteral("alertDirection"), alertDirection}};
}

QString BuyingEntry::toString() const
{
    return recordText("BuyingEntry",
        {{"units", units.toString()}, {"price", price.toString()}, {"amountInvested", amountInvested.toString()},
            {"buyFee", buyFee.toString()}, {"note", note}, {"alert", boolText(alert)}, {"alertKey", alertKey},
            {"alertDirection", alertDirection}});
}

SellingTarget SellingTarget::fromJson(const QVariantMap &json)
{
    const StoredRecordReader read(json, QStringLiteral("SellingTarget"));
    SellingTarget t;
    t.units = read.requiredNumber(QStringLiteral("units"));
    t.price = read.requiredNumber(QStringLiteral("price"));
    t.note = read.text(QStringLiteral("note"));
    t.alert = read.flag(QStringLiteral("alert"));
    t.alertKey = read.text(QStringLiteral("alertKey"));
    return t;
}

QVariantMap SellingTarget::toJson() const
{
    return {{QStringLiteral("units"), storedNumber(units)}, {QStringLiteral("price"), storedNumber(price)},
        {QStringLiteral("note"), note}, {QStringLiteral("alert"), alert}, {QStringLiteral("alertKey"), alertKey}};
}

QString SellingTarget::toString() const
{
    return recordText("SellingTarget",
        {{"units", units.toString()}, {"price", price.toString()}, {"note", note}, {"alert", boolText(alert)},
            {"alertKey", alertKey}});
}

// Fields without a parameter keep their defaults, among them strategy, reasonForTrade, the buying
// plan and alertsPending. The id and dates set here do not survive a first save:
// TradingJournalRepository::addJournal puts its own over them.
TradingJournalModel TradingJournalModel::create(QString stockSymbol, QString stockName, QString title,
    QList<BuyingEntry> buyingEntries, QList<SellingTarget> sellingTargets, Decimal stopLoss, Decimal trailingStopLoss,
    bool stopLossAlert, bool trailingStopLossAlert, JournalStatus status, const QDateTime &now)
{
    TradingJournalModel j;
    j.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
    j.stockSymbol = std::move(stockSymbol);
    j.stockName = std::move(stockName);
    j.title = std::move(title);
    j.buyingEntries = std::move(buyingEntries);
    j.sellingTargets = std::move(sellingTargets);
    j.stopLoss = stopLoss;
    j.trailingStopLoss = trailingStopLoss;
    j.stopLossAlert = stopLossAlert;
    j.trailingStopLossAlert = trailingStopLossAlert;
    j.status = status;
    j.createdAt = now;
    j.updatedAt = now;
    return j;
}

TradingJournalModel TradingJournalModel::fromJson(const QVariantMap &json, const QDateTime &now)
{
    const StoredRecordReader read(json, QStringLiteral("TradingJournalModel"));
    TradingJournalModel j;
    // For a stored document, TradingJournalRepository::fromDocument has already put the document
    // id into the map, so this holds even where the document has no such field.
    j.id = read.requiredText(QStringLiteral("id"));
    j.stockSymbol = read.requiredText(QStringLiteral("stockSymbol"));
    j.stockName = read.requiredText(QStringLiteral("stockName"));
    j.title = read.text(QStringLiteral("title"));
    j.buyingEntries = readItems<BuyingEntry>(read, QStringLiteral("buyingEntries"));
    j.buyingPlanUnits = read.number(QStringLiteral("buyingPlanUnits"));
    j.buyingPlanPrice = read.number(QStringLiteral("buyingPlanPrice"));
    j.nextBuyUnits = read.optionalNumber(QStringLiteral("nextBuyUnits"));
    j.nextBuyPrice = read.optionalNumber(QStringLiteral("nextBuyPrice"));
    j.strategy = read.requiredText(QStringLiteral("strategy"));
    j.sellingTargets = readItems<SellingTarget>(read, QStringLiteral("sellingTargets"));
    j.stopLoss = read.requiredNumber(QStringLiteral("stopLoss"));
    j.trailingStopLoss = read.requiredNumber(QStringLiteral("trailingStopLoss"));
    j.stopLossAlert = read.flag(QStringLiteral("stopLossAlert"));
    j.trailingStopLossAlert = read.flag(QStringLiteral("trailingStopLossAlert"));
    j.alertsPending = read.flag(QStringLiteral("alertsPending"));
    j.reasonForTrade = read.requiredText(QStringLiteral("reasonForTrade"));
    const QString status = read.text(QStringLiteral("status"));
    // An absent status keeps the record's default, Active. One that is present is looked up even
    // when its text reads as empty, so it fails as unknown and does not quietly become Active.
    if (!status.isEmpty() || !StoredRecordReader::isAbsent(read.value(QStringLiteral("status")))) {
        const auto known = journalStatusFromText(status);
        // The assignment after this dereferences known, so it relies on fail leaving by exception.
        if (!known)
            read.fail(QStringLiteral("status"), QStringLiteral("unknown value \"%1\"").arg(status));
        j.status = *known;
    }
    j.createdAt = readJournalDate(read.value(QStringLiteral("createdAt")), now);
    j.updatedAt = readJournalDate(read.value(QStringLiteral("updatedAt")), now);
    return j;
}

// Dates go out as ISO text with milliseconds. TradingJournalRepository::documentOf swaps these two
// for timestamps before a write; readJournalDate accepts both forms.
QVariantMap TradingJournalModel::toJson() const
{
    QVariantList entries;
    for (const BuyingEntry &entry : buyingEntries)
        entries.append(entry.toJson());
    QVariantList targets;
    for (const SellingTarget &target : sellingTargets)
        targets.append(target.toJson());
    return {{QStringLiteral("id"), id}, {QStringLiteral("stockSymbol"), stockSymbol},
        {QStringLiteral("stockName"), stockName}, {QStringLiteral("title"), title},
        {QStringLiteral("buyingEntries"), entries}, {QStringLiteral("buyingPlanUnits"), storedNumber(buyingPlanUnits)},
        {QStringLiteral("buyingPlanPrice"), storedNumber(buyingPlanPrice)},
        {QStringLiteral("nextBuyUnits"), storedNumber(nextBuyUnits)},
        {QStringLiteral("nextBuyPrice"), storedNumber(nextBuyPrice)}, {QStringLiteral("strategy"), strategy},
        {QStringLiteral("sellingTargets"), targets}, {QStringLiteral("stopLoss"), storedNumber(stopLoss)},
        {QStringLiteral("trailingStopLoss"), storedNumber(trailingStopLoss)},
        {QStringLiteral("stopLossAlert"), stopLossAlert},
        {QStringLiteral("trailingStopLossAlert"), trailingStopLossAlert},
        {QStringLiteral("alertsPending"), alertsPending}, {QStringLiteral("reasonForTrade"), reasonForTrade},
        {QStringLiteral("status"), storedText(status)},
        {QStringLiteral("createdAt"), createdAt.toString(Qt::ISODateWithMs)},
        {QStringLiteral("updatedAt"), updatedAt.toString(Qt::ISODateWithMs)}};
}

QString TradingJournalModel::toString() const
{
    return recordText("TradingJournalModel",
        {{"id", id}, {"stockSymbol", stockSymbol}, {"stockName", stockName}, {"title", title},
            {"buyingEntries", listText(buyingEntries)}, {"buyingPlanUnits", buyingPlanUnits.toString()},
            {"buyingPlanPrice", buyingPlanPrice.toString()}, {"nextBuyUnits", optionalText(nextBuyUnits)},
            {"nextBuyPrice", optionalText(nextBuyPrice)}, {"strategy", strategy},
            {"sellingTargets", listText(sellingTargets)}, {"stopLoss", stopLoss.toString()},
            {"trailingStopLoss", trailingStopLoss.toString()}, {"stopLossAlert", boolText(stopLossAlert)},
            {"trailingStopLossAlert", boolText(trailingStopLossAlert)}, {"alertsPending", boolText(alertsPending)},
            {"reasonForTrade", reasonForTrade}, {"status", QStringLiteral("JournalStatus.") + storedText(status)},
            {"createdAt", createdAt.toString(Qt::ISODateWithMs)},
            {"updatedAt", updatedAt.toString(Qt::ISODateWithMs)}});
}

// The first entry displaces the plan completely: with a plan of 50 units and one entry of 10, the
// total is 10, not 60.
Decimal TradingJournalModel::totalBuyUnits() const
{
    if (buyingEntries.isEmpty())
        return buyingPlanUnits;
    Decimal sum;
    for (const BuyingEntry &entry : buyingEntries)
        sum += entry.units;
    return sum;
}

// Must choose between entries and plan exactly as totalBuyUnits does, or weightedAverageCost would
// divide the value of one by the units of the other.
Decimal TradingJournalModel::totalBuyValue() const
{
    if (buyingEntries.isEmpty())
        return buyingPlanUnits * buyingPlanPrice;
    Decimal sum;
    for (const BuyingEntry &entry : buyingEntries)
        sum += entry.units * entry.price;
    return sum;
}

// The plan carries no fee, so without entries this is 0 and totalCapital equals the bare plan
// value.
Decimal TradingJournalModel::totalBuyFees() const
{
    Decimal sum;
    for (const BuyingEntry &entry : buyingEntries)
        sum += entry.buyFee;
    return sum;
}

Decimal TradingJournalModel::totalCapital() const
{
    return totalBuyValue() + totalBuyFees();
}

// Fees are part of the average. Entries of 10 at 100 with fee 5 and 20 at 130 with fee 10 give a
// value of 3600, a capital of 3615 and, over 30 units, 120.5.
Decimal TradingJournalModel::weightedAverageCost() const
{
    const Decimal units = totalBuyUnits();
    // Without units there is nothing to divide by, so the average is 0.
    return units > Decimal() ? totalCapital() / units : Decimal();
}

// Entry and target alerts count by their flag alone. A stop alert also needs a level above 0,
// because 0 means that no stop is set.
bool TradingJournalModel::hasAlerts() const
{
    for (const BuyingEntry &entry : buyingEntries) {
        if (entry.alert)
            return true;
    }
    for (const SellingTarget &target : sellingTargets) {
        if (target.alert)
            return true;
    }
    return (stopLossAlert && stopLoss > Decimal()) || (trailingStopLossAlert && trailingStopLoss > Decimal());
}

namespace JournalCalculations {

Decimal buyFee(Decimal units, Decimal price)
{
    return buyCharges(units * price);
}

// Starts at the count the amount would buy without charges. With 1000 at a price of 300 that is 3,
// whose cost of 900 leaves 100: 3 is the answer if its charges are at most 100, otherwise the
// search moves lower.
qint64 suggestedQuantity(Decimal amount, Decimal price)
{
    // This also keeps a zero price out of the divisions below.
    if (amount <= Decimal() || price <= Decimal())
        return 0;
    const auto fits = [&](qint64 n) {
        const Decimal cost = Decimal::fromInt(n) * price;
        return cost + buyCharges(cost) <= amount;
    };
    // Within one brokerage slab cost plus charges grows with the count, but
    // it may drop where a cheaper slab begins: so the largest count that fits
    // is searched slab by slab from the top, bisecting inside each.
    const auto &slabs = CommissionUtils::brokerageSlabs();
    qint64 high = (amount / price).floorWhole();
    while (high > 0) {
        const Decimal cost = Decimal::fromInt(high) * price;
        // Finds the smallest count in the slab that high falls in; it stays 1 in the first slab.
        // The walk needs slabs in rising order, with limits belonging to the slab they close.
        qint64 low = 1;
        for (qsizetype s = 0; s < slabs.size(); ++s) {
            if (!slabs[s].upTo || cost <= *slabs[s].upTo) {
                // The slab below surely has a limit, since the loop would have stopped there
                // otherwise. Were that limit 50000 at a price of 300, the floor is 166 and low
                // becomes 167, whose cost of 50100 is the first above it.
                if (s > 0)
                    low = std::max<qint64>(1, (*slabs[s - 1].upTo / price).floorWhole() + 1);
                break;
            }
        }
        // Keeps the range from being empty should rounding in the division put low above high.
        low = std::min(low, high);
        // The slab's smallest count is its cheapest, so if it does not fit, none in the slab does,
        // and the search drops to the slab below. When low is 1, high becomes 0 and the loop ends.
        if (!fits(low)) {
            high = low - 1;
            continue;
        }
        // Throughout the bisection low fits and no count above high within the slab does, so the
        // two meet at the answer.
        while (low < high) {
            // Rounds up so that the range always shrinks: for 4 and 5 the middle is 5. Rounding
            // down would give 4, and low = middle would then repeat forever.
            const qint64 middle = low + (high - low + 1) / 2;
            if (fits(middle))
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }
    return 0;
}

} // namespace JournalCalculations

Decimal journalNumber(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty())
        return {};
    // The exact reader goes first, so that ordinary input does not pass through a double and pick
    // up its rounding.
    if (const auto exact = Decimal::fromString(trimmed))
        return *exact;
    // Forms a plain decimal reader refuses but a number reader takes ("1e3").
    bool ok = false;
    const double value = trimmed.toDouble(&ok);
    return ok && std::isfinite(value) ? Decimal::fromDouble(value).value_or(Decimal()) : Decimal();
}

} // namespace tessaron
