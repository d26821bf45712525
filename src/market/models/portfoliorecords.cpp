/*
 * Converts the portfolio records to and from the variant maps they are stored as, and gives them
 * text forms and hashes. Reading goes through a StoredRecordReader that carries the record's name
 * for its errors; writing turns decimals into doubles, times into Timestamps and enums into texts.
 * Both directions share the same enum text tables, so the two stay in step. The current time is
 * passed in by the caller and stands in for a date that is missing. A field added to a record has
 * to be added by hand to its reader, writer, toString and qHash.
 */
#include "market/models/portfoliorecords.h"

#include "core/base/variantnumber.h"
#include "core/firebase/timestamp.h"
#include "market/models/jsonreaderror.h"
#include "market/models/storedrecordreader.h"

#include <QColor>
#include <QHashFunctions>
#include <QStringList>

#include <cmath>
#include <utility>

namespace tessaron {

namespace {

// Indexed by the enumerator's integer value, so the order here must be that of the enums in the
// header. Stored documents hold these texts: changing one leaves documents written earlier
// unmatched, while reordering them gives old documents another meaning.
const char *const PortfolioTypeTexts[] = {"real", "paper"};
const char *const TransactionTypeTexts[] = {"buy", "sell", "dividend", "bonus"};
const char *const TransactionSourceTexts[] = {"secondaryBuy", "ipo", "fpo", "rights", "bonus", "auction"};

// N comes from the array, so a text added to a table is searched without a change here. The match
// is exact and minds case: "sell" is at index 1 and gives TransactionType::Sell, "Sell" gives
// nothing. Enum cannot be deduced from the arguments, so callers name it.
template <typename Enum, size_t N> std::optional<Enum> enumFromText(const char *const (&texts)[N], const QString &text)
{
    for (size_t i = 0; i < N; ++i) {
        if (text == QLatin1String(texts[i]))
            return Enum(i);
    }
    return std::nullopt;
}

// The variant holds a double and not a Decimal, so the maps carry plain numbers. Digits beyond a
// double's precision do not survive storing.
QVariant storedNumber(Decimal value)
{
    return value.toDouble();
}

// Dates are written as a Timestamp, one of the several forms readRecordDate accepts.
QVariant storedTime(const QDateTime &dateTime)
{
    return QVariant::fromValue(Timestamp::fromDateTime(dateTime));
}

// "Name(field: value, ...)".
QString recordText(const char *name, std::initializer_list<std::pair<const char *, QString>> fields)
{
    QStringList parts;
    for (const auto &[field, value] : fields)
        parts << QLatin1String(field) + QStringLiteral(": ") + value;
    return QLatin1String(name) + u'(' + parts.join(QStringLiteral(", ")) + u')';
}

QString boolText(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

// An invalid date, which is what a default-made record holds, gives empty text.
QString dateText(const QDateTime &value)
{
    return value.toString(Qt::ISODateWithMs);
}

} // namespace

// Indexes the table without a range check, so the value must be one of the declared enumerators.
// An integer cast to the enum from elsewhere has to be checked first.
QString storedText(PortfolioType type)
{
    return QLatin1String(PortfolioTypeTexts[int(type)]);
}

QString storedText(TransactionType type)
{
    return QLatin1String(TransactionTypeTexts[int(type)]);
}

QString storedText(TransactionSource source)
{
    return QLatin1String(TransactionSourceTexts[int(source)]);
}

// Text that is not in the table gives nullopt; the choice of a fallback is left to the caller.
std::optional<PortfolioType> portfolioTypeFromText(const QString &text)
{
    return enumFromText<PortfolioType>(PortfolioTypeTexts, text);
}

std::optional<TransactionType> transactionTypeFromText(const QString &text)
{
    return enumFromText<TransactionType>(TransactionTypeTexts, text);
}

std::optional<TransactionSource> transactionSourceFromText(const QString &text)
{
    return enumFromText<TransactionSource>(TransactionSourceTexts, text);
}

// Built on storedText, so a change to a stored text changes this form as well.
QString textForm(PortfolioType type)
{
    return QStringLiteral("PortfolioType.") + storedText(type);
}

QString textForm(TransactionType type)
{
    return QStringLiteral("TransactionType.") + storedText(type);
}

QString textForm(TransactionSource source)
{
    return QStringLiteral("TransactionSource.") + storedText(source);
}

// The kind of the variant decides the path, and the order matters: absent values first, then
// integers, then texts, then whatever else timestampToDateTime can turn into a time. `record` and
// `key` serve only the error message.
QDateTime readRecordDate(const QVariant &value, const QDateTime &now, const QString &record, const QString &key)
{
    if (StoredRecordReader::isAbsent(value))
        return now;
    const int type = value.metaType().id();
    // Integers are taken here as milliseconds, before timestampToDateTime sees them: 86400000
    // gives 1970-01-02 00:00 UTC.
    if (type == QMetaType::Int || type == QMetaType::LongLong || type == QMetaType::UInt
        || type == QMetaType::ULongLong)
        return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
    // Texts have a branch of their own because an unreadable one must fail. Left to the general
    // case below, it would silently become `now`.
    if (type == QMetaType::QString) {
        const auto parsed = timestampToDateTime(value);
        if (!parsed)
            throw JsonReadError(key, record + QStringLiteral(": not a date"));
        return *parsed;
    }
    if (const auto time = timestampToDateTime(value))
        return *time;
    return now;
}

// id and name must be present; the other fields have fallbacks. `now` is used only when createdAt
// gives no time of its own.
Portfolio Portfolio::fromJson(const QVariantMap &json, const QDateTime &now)
{
    const StoredRecordReader read(json, QStringLiteral("_Portfolio"));
    Portfolio p;
    p.id = read.requiredText(QStringLiteral("id"));
    p.name = read.requiredText(QStringLiteral("name"));
    // The raw variant is passed on, since readRecordDate chooses by its type.
    p.createdAt
        = readRecordDate(read.value(QStringLiteral("createdAt")), now, read.record(), QStringLiteral("createdAt"));
    p.isDefault = read.flag(QStringLiteral("isDefault"));
    // A portfolio without a type counts as a real one, the same default as the member's.
    p.type = read.optionalEnum<PortfolioType>(QStringLiteral("type"), PortfolioTypeTexts).value_or(PortfolioType::Real);
    p.virtualCapital = read.number(QStringLiteral("virtualCapital"));
    p.virtualBalance = read.number(QStringLiteral("virtualBalance"));
    const QVariant color = read.value(QStringLiteral("colorValue"));
    // When the key is absent, colorValue keeps DefaultColor from its initializer.
    if (!StoredRecordReader::isAbsent(color)) {
        // NaN and infinity are refused with the non-numbers, as neither has an integer part to cut
        // to.
        if (!isVariantNumber(color) || !std::isfinite(color.toDouble()))
            read.fail(QStringLiteral("colorValue"), QStringLiteral("not a number"));
        // A real number is cut to its integer part; the colour is 32 bits.
        const bool real = color.metaType().id() == QMetaType::Double || color.metaType().id() == QMetaType::Float;
        // The mask keeps the low 32 bits, so signed and unsigned forms of a colour meet:
        // 4278230642, 4278230642.9 and -16736654 all give 0xFF009E72.
        p.colorValue = quint32((real ? qint64(std::trunc(color.toDouble())) : color.toLongLong()) & 0xFFFFFFFF);
    }
    return p;
}

// The keys must stay those fromJson reads. The colour goes in as qint64, which holds the whole
// unsigned 32-bit range, so 0xFF009E72 is written as 4278230642 and not as a negative number.
QVariantMap Portfolio::toJson() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("name"), name},
        {QStringLiteral("createdAt"), storedTime(createdAt)},
        {QStringLiteral("isDefault"), isDefault},
        {QStringLiteral("type"), storedText(type)},
        {QStringLiteral("virtualCapital"), storedNumber(virtualCapital)},
        {QStringLiteral("virtualBalance"), storedNumber(virtualBalance)},
        {QStringLiteral("colorValue"), qint64(colorValue)},
    };
}

QString Portfolio::toString() const
{
    return recordText("Portfolio",
        {{"id", id}, {"name", name}, {"createdAt", dateText(createdAt)}, {"isDefault", boolText(isDefault)},
            {"type", textForm(type)}, {"virtualCapital", virtualCapital.toString()},
            {"virtualBalance", virtualBalance.toString()}, {"colorValue", QString::number(colorValue)}});
}

// fromRgba keeps the alpha byte; QColor::fromRgb would ignore it and give an opaque colour.
QColor Portfolio::color() const
{
    return QColor::fromRgba(colorValue);
}

// Divides two integers, 75 / 1000 = 0.075, so no binary double comes into the rate. Being a local
// static, it is made on first use, which also serves records built during static initialization,
// as cgtRate's initializer calls this.
Decimal StockTransaction::defaultCgtRate()
{
    // Made once: every transaction read starts from it.
    static const Decimal rate = Decimal::fromInt(75) / Decimal::fromInt(1000);
    return rate;
}

// Takes the id out of the map and leaves the rest to fromDocument, so both entry points read the
// fields alike.
StockTransaction StockTransaction::fromJson(const QVariantMap &json, const QDateTime &now)
{
    const StoredRecordReader read(json, QStringLiteral("_StockTransaction"));
    return fromDocument(read.requiredText(QStringLiteral("id")), json, now);
}

// The id comes from the argument alone; an "id" inside the map is not looked at. Keys are read in
// the order below, so when several are bad the error names the first of them.
StockTransaction StockTransaction::fromDocument(const QString &id, const QVariantMap &json, const QDateTime &now)
{
    const StoredRecordReader read(json, QStringLiteral("_StockTransaction"));
    StockTransaction t;
    t.id = id;
    t.symbol = read.requiredText(QStringLiteral("symbol"));
    t.portfolioId = read.requiredText(QStringLiteral("portfolioId"));
    const auto type = read.optionalEnum<TransactionType>(QStringLiteral("type"), TransactionTypeTexts);
    // Unlike a portfolio's type, this one has no default: a sale taken for a purchase would
    // falsify the holding. The dereference after it relies on fail() throwing.
    if (!type)
        read.fail(QStringLiteral("type"), QStringLiteral("required"));
    t.type = *type;
    t.units = read.requiredNumber(QStringLiteral("units"));
    t.price = read.requiredNumber(QStringLiteral("price"));
    t.date = readRecordDate(read.value(QStringLiteral("date")), now, read.record(), QStringLiteral("date"));
    t.commission = read.number(QStringLiteral("commission"));
    t.reason = read.text(QStringLiteral("reason"), QString());
    // Kept optional, so that a transaction without a source stays distinct from a SecondaryBuy,
    // the enumerator with value 0.
    t.source = read.optionalEnum<TransactionSource>(QStringLiteral("source"), TransactionSourceTexts);
    // Absent takes 0.075, as a default-made transaction does.
    t.cgtRate = read.number(QStringLiteral("cgtRate"), defaultCgtRate());
    t.customWacc = read.optionalNumber(QStringLiteral("customWacc"));
    return t;
}

// A missing source or customWacc is written as an explicit null and not left out, so the map has
// the same twelve keys for every transaction.
QVariantMap StockTransaction::toJson() const
{
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("portfolioId"), portfolioId},
        {QStringLiteral("type"), storedText(type)},
        {QStringLiteral("units"), storedNumber(units)},
        {QStringLiteral("price"), storedNumber(price)},
        {QStringLiteral("date"), storedTime(date)},
        {QStringLiteral("commission"), storedNumber(commission)},
        {QStringLiteral("reason"), reason},
        {QStringLiteral("source"), source ? QVariant(storedText(*source)) : QVariant::fromValue(nullptr)},
        {QStringLiteral("cgtRate"), storedNumber(cgtRate)},
        {QStringLiteral("customWacc"), customWacc ? storedNumber(*customWacc) : QVariant::fromValue(nullptr)},
    };
}

QString StockTransaction::toString() const
{
    return recordText("StockTransaction",
        {{"id", id}, {"symbol", symbol}, {"portfolioId", portfolioId}, {"type", textForm(type)},
            {"units", units.toString()}, {"price", price.toString()}, {"date", dateText(date)},
            {"commission", commission.toString()}, {"reason", reason},
            {"source", source ? textForm(*source) : QStringLiteral("null")}, {"cgtRate", cgtRate.toString()},
            {"customWacc", customWacc ? customWacc->toString() : QStringLiteral("null")}});
}

// Changes a copy; this record keeps its own id.
StockTransaction StockTransaction::withId(const QString &newId) const
{
    StockTransaction copy = *this;
    copy.id = newId;
    return copy;
}

// The three texts are required and the figures are not. No `now` is needed, as a holding has no
// date.
PortfolioItem PortfolioItem::fromJson(const QVariantMap &json)
{
    const StoredRecordReader read(json, QStringLiteral("_PortfolioItem"));
    PortfolioItem item;
    item.symbol = read.requiredText(QStringLiteral("symbol"));
    item.name = read.requiredText(QStringLiteral("name"));
    item.portfolioId = read.requiredText(QStringLiteral("portfolioId"));
    item.currentUnits = read.number(QStringLiteral("currentUnits"));
    item.soldUnits = read.number(QStringLiteral("soldUnits"));
    item.investment = read.number(QStringLiteral("investment"));
    item.wacc = read.number(QStringLiteral("wacc"));
    item.soldValue = read.number(QStringLiteral("soldValue"));
    item.dividend = read.number(QStringLiteral("dividend"));
    item.totalCgt = read.number(QStringLiteral("totalCgt"));
    // The live figures are read if the map has them, although toJson leaves them out.
    item.lastTradedPrice = read.number(QStringLiteral("lastTradedPrice"));
    item.change = read.number(QStringLiteral("change"));
    item.changePercentage = read.number(QStringLiteral("changePercentage"));
    item.currentValue = read.number(QStringLiteral("currentValue"));
    item.estimatedGainLoss = read.number(QStringLiteral("estimatedGainLoss"));
    item.todaysGain = read.number(QStringLiteral("todaysGain"));
    item.realGain = read.number(QStringLiteral("realGain"));
    item.unrealGainLoss = read.number(QStringLiteral("unrealGainLoss"));
    item.receivableAmount = read.number(QStringLiteral("receivableAmount"));
    return item;
}

// Since the live figures are dropped while operator== compares them, an item with live figures
// filled in does not equal itself after being written and read back.
QVariantMap PortfolioItem::toJson() const
{
    return {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("name"), name},
        {QStringLiteral("portfolioId"), portfolioId},
        {QStringLiteral("currentUnits"), storedNumber(currentUnits)},
        {QStringLiteral("soldUnits"), storedNumber(soldUnits)},
        {QStringLiteral("investment"), storedNumber(investment)},
        {QStringLiteral("wacc"), storedNumber(wacc)},
        {QStringLiteral("soldValue"), storedNumber(soldValue)},
        {QStringLiteral("dividend"), storedNumber(dividend)},
        {QStringLiteral("totalCgt"), storedNumber(totalCgt)},
    };
}

// Unlike toJson, this shows the live figures too.
QString PortfolioItem::toString() const
{
    return recordText("PortfolioItem",
        {{"symbol", symbol}, {"name", name}, {"portfolioId", portfolioId}, {"currentUnits", currentUnits.toString()},
            {"soldUnits", soldUnits.toString()}, {"investment", investment.toString()}, {"wacc", wacc.toString()},
            {"soldValue", soldValue.toString()}, {"dividend", dividend.toString()}, {"totalCgt", totalCgt.toString()},
            {"lastTradedPrice", lastTradedPrice.toString()}, {"change", change.toString()},
            {"changePercentage", changePercentage.toString()}, {"currentValue", currentValue.toString()},
            {"estimatedGainLoss", estimatedGainLoss.toString()}, {"todaysGain", todaysGain.toString()},
            {"realGain", realGain.toString()}, {"unrealGainLoss", unrealGainLoss.toString()},
            {"receivableAmount", receivableAmount.toString()}});
}

// Writes every field, derived totals included. The struct has no fromJson, so this goes one way.
QVariantMap PortfolioSummary::toJson() const
{
    return {
        {QStringLiteral("currentUnits"), storedNumber(currentUnits)},
        {QStringLiteral("soldUnits"), storedNumber(soldUnits)},
        {QStringLiteral("investment"), storedNumber(investment)},
        {QStringLiteral("currentValue"), storedNumber(currentValue)},
        {QStringLiteral("soldValue"), storedNumber(soldValue)},
        {QStringLiteral("dividend"), storedNumber(dividend)},
        {QStringLiteral("estimatedGainLoss"), storedNumber(estimatedGainLoss)},
        {QStringLiteral("gainLossPercentage"), storedNumber(gainLossPercentage)},
        {QStringLiteral("todaysGain"), storedNumber(todaysGain)},
        {QStringLiteral("realGain"), storedNumber(realGain)},
        {QStringLiteral("unrealGainLoss"), storedNumber(unrealGainLoss)},
        {QStringLiteral("totalPnL"), storedNumber(totalPnL)},
        {QStringLiteral("receivableAmount"), storedNumber(receivableAmount)},
    };
}

QString PortfolioSummary::toString() const
{
    return recordText("PortfolioSummary",
        {{"currentUnits", currentUnits.toString()}, {"soldUnits", soldUnits.toString()},
            {"investment", investment.toString()}, {"currentValue", currentValue.toString()},
            {"soldValue", soldValue.toString()}, {"dividend", dividend.toString()},
            {"estimatedGainLoss", estimatedGainLoss.toString()}, {"gainLossPercentage", gainLossPercentage.toString()},
            {"todaysGain", todaysGain.toString()}, {"realGain", realGain.toString()},
            {"unrealGainLoss", unrealGainLoss.toString()}, {"totalPnL", totalPnL.toString()},
            {"receivableAmount", receivableAmount.toString()}});
}

// Equal records must hash alike, so this takes the fields operator== compares. QDateTime equality
// is about the instant, hence the milliseconds since the epoch: the same moment in two time zones
// gives one hash.
size_t qHash(const Portfolio &v, size_t seed)
{
    return qHashMulti(seed, v.id, v.name, v.createdAt.toMSecsSinceEpoch(), v.isDefault, int(v.type), v.virtualCapital,
        v.virtualBalance, v.colorValue);
}

// No source hashes as -1, which no enumerator has. customWacc goes in as a value and a flag, so
// that none and a cost of zero are told apart.
size_t qHash(const StockTransaction &v, size_t seed)
{
    return qHashMulti(seed, v.id, v.symbol, v.portfolioId, int(v.type), v.units, v.price, v.date.toMSecsSinceEpoch(),
        v.commission, v.reason, v.source ? int(*v.source) : -1, v.cgtRate, v.customWacc.value_or(Decimal()),
        v.customWacc.has_value());
}

// The live figures take part, so the hash of a holding changes with its prices. To look a holding
// up over time, key it by portfolioId and symbol instead.
size_t qHash(const PortfolioItem &v, size_t seed)
{
    return qHashMulti(seed, v.symbol, v.name, v.portfolioId, v.currentUnits, v.soldUnits, v.investment, v.wacc,
        v.soldValue, v.dividend, v.totalCgt, v.lastTradedPrice, v.change, v.changePercentage, v.currentValue,
        v.estimatedGainLoss, v.todaysGain, v.realGain, v.unrealGainLoss, v.receivableAmount);
}

// A field added to the summary belongs here too; left out, summaries differing only in it would
// share a hash.
size_t qHash(const PortfolioSummary &v, size_t seed)
{
    return qHashMulti(seed, v.currentUnits, v.soldUnits, v.investment, v.currentValue, v.soldValue, v.dividend,
        v.estimatedGainLoss, v.gainLossPercentage, v.todaysGain, v.realGain, v.unrealGainLoss, v.totalPnL,
        v.receivableAmount);
}

} // namespace tessaron
