#include "features/broker_holdings/brokerholdingmodels.h"

#include <QJsonArray>
#include <QJsonValue>
#include <QLocale>
#include <QStringList>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace tessaron {

namespace {

// Reply keys and record fields, in period order: rising, then falling.
struct PeriodKeys {
    const char *risingKey;
    const char *fallingKey;
    const char *risingField;
    const char *fallingField;
    QList<BrokerHoldingEntry> SymbolBrokerHolding::*rising;
    QList<BrokerHoldingEntry> SymbolBrokerHolding::*falling;
};

const PeriodKeys kPeriodKeys[] = {
    {"one_day", "one_day_asc", "oneDay", "oneDayAsc", &SymbolBrokerHolding::oneDay, &SymbolBrokerHolding::oneDayAsc},
    {"one_week", "one_week_asc", "oneWeek", "oneWeekAsc", &SymbolBrokerHolding::oneWeek,
        &SymbolBrokerHolding::oneWeekAsc},
    {"one_month", "one_month_asc", "oneMonth", "oneMonthAsc", &SymbolBrokerHolding::oneMonth,
        &SymbolBrokerHolding::oneMonthAsc},
    {"six_month", "six_month_asc", "sixMonth", "sixMonthAsc", &SymbolBrokerHolding::sixMonth,
        &SymbolBrokerHolding::sixMonthAsc},
};

const PeriodKeys &keysOf(BrokerHoldingPeriod period)
{
    return kPeriodKeys[std::clamp(int(period), 0, 3)];
}

// The plain values of a decoded reply: maps, lists, text, numbers, booleans
// and null (an invalid or null variant).
bool isNull(const QVariant &value)
{
    return !value.isValid() || value.isNull();
}

bool isNumber(const QVariant &value)
{
    switch (value.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Float:
    case QMetaType::Double: return true;
    default: return false;
    }
}

QString kindOf(const QVariant &value)
{
    if (isNull(value))
        return QStringLiteral("null");
    if (isNumber(value))
        return QStringLiteral("a number");
    switch (value.typeId()) {
    case QMetaType::Bool: return QStringLiteral("a boolean");
    case QMetaType::QString: return QStringLiteral("text");
    case QMetaType::QVariantList: return QStringLiteral("a list");
    case QMetaType::QVariantMap: return QStringLiteral("an object");
    default: return QString::fromLatin1(value.typeName());
    }
}

template <typename T> const T *as(const QVariant &value, QMetaType::Type type)
{
    return value.typeId() == type ? static_cast<const T *>(value.constData()) : nullptr;
}

QList<BrokerHoldingEntry> entries(const QVariant &list, const char *key)
{
    QList<BrokerHoldingEntry> out;
    const QVariantList *elements = as<QVariantList>(list, QMetaType::QVariantList);
    if (!elements)
        return out;
    out.reserve(elements->size());
    for (const QVariant &element : *elements) {
        const QVariantMap *entry = as<QVariantMap>(element, QMetaType::QVariantMap);
        if (!entry)
            throw BrokerHoldingFormatError(QStringLiteral("An entry of \"%1\" is %2, not an object")
                                               .arg(QLatin1String(key), kindOf(element))
                                               .toStdString());
        out.append(BrokerHoldingEntry::fromJson(*entry));
    }
    return out;
}

QJsonArray entriesJson(const QList<BrokerHoldingEntry> &list)
{
    QJsonArray out;
    for (const BrokerHoldingEntry &entry : list)
        out.append(entry.toJson());
    return out;
}

QString entriesText(const QList<BrokerHoldingEntry> &list)
{
    QStringList parts;
    for (const BrokerHoldingEntry &entry : list)
        parts << entry.toString();
    return QLatin1Char('[') + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}

QVariantList shown(const SymbolBrokerHolding &holding, bool rising)
{
    QVariantList periods;
    for (BrokerHoldingPeriod period : kBrokerHoldingPeriods) {
        const QList<BrokerHoldingEntry> &list = rising ? holding.risingList(period) : holding.fallingList(period);
        QVariantList rows;
        for (const BrokerHoldingEntry &entry : list.first(std::min<qsizetype>(list.size(), holding.ShownEntries)))
            rows.append(QVariantMap {{QStringLiteral("broker"), entry.broker},
                {QStringLiteral("change"), formatHoldingChange(entry.value, rising)}});
        periods.append(QVariant(rows));
    }
    return periods;
}

} // namespace

const QList<MarketIndexOption> &marketIndexOptions()
{
    static const QList<MarketIndexOption> options {
        {"nepse", "NEPSE", "Nepal Stock Exchange Index", true},
        {"sensitive", "Sensitive", "Sensitive Index"},
        {"float", "Float", "Float Index"},
        {"sensitive_float", "Sensitive Float", "Sensitive Float Index"},
        {"finance", "Finance", "Finance Index"},
        {"trading", "Trading", "Trading Index"},
        {"investment", "Investment", "Investment Index"},
        {"hotel_tourism", "Hotel and Tourism", "Hotels and Tourism Index"},
        {"others", "Others", "Others Index"},
        {"hydro_power", "Hydro Power", "Hydro Power Index"},
        {"microfinance", "Microfinance", "Microfinance Index"},
        {"mutual_fund", "Mutual Fund", "Mutual Fund Index"},
        {"life_insurance", "Life Insurance", "Life Insurance Index"},
        {"non_life_insurance", "Non Life Insurance", "Non Life Insurance Index"},
        {"development_bank", "Development Bank", "Development Bank Index"},
        {"manufacturing", "Manufacturing And Processing", "Manufacturing And Processing Index"},
    };
    return options;
}

QVariantList brokerHoldingSectorOptions()
{
    static const QStringList marketWide {QStringLiteral("nepse"), QStringLiteral("sensitive"), QStringLiteral("float"),
        QStringLiteral("sensitive_float")};
    QVariantList out;
    for (const MarketIndexOption &option : marketIndexOptions()) {
        if (!marketWide.contains(QLatin1String(option.key)))
            out.append(QVariantMap {{QStringLiteral("key"), QString::fromLatin1(option.key)},
                {QStringLiteral("label"), QString::fromLatin1(option.label)}});
    }
    return out;
}

QString shortLabel(BrokerHoldingPeriod period)
{
    static const char *const labels[] = {"1D", "1W", "1M", "6M"};
    return QString::fromLatin1(labels[std::clamp(int(period), 0, 3)]);
}

QString longLabel(BrokerHoldingPeriod period)
{
    static const char *const labels[] = {"Day", "Week", "Month", "6 Months"};
    return QString::fromLatin1(labels[std::clamp(int(period), 0, 3)]);
}

BrokerHoldingEntry BrokerHoldingEntry::fromJson(const QJsonObject &json)
{
    return fromJson(json.toVariantMap());
}

BrokerHoldingEntry BrokerHoldingEntry::fromJson(const QVariantMap &json)
{
    BrokerHoldingEntry entry;
    const QVariant broker = json.value(QStringLiteral("broker"));
    if (const QString *text = as<QString>(broker, QMetaType::QString))
        entry.broker = *text;
    else if (!isNull(broker))
        throw BrokerHoldingFormatError(QStringLiteral("\"broker\" is %1, not text").arg(kindOf(broker)).toStdString());
    const QVariant value = json.value(QStringLiteral("value"));
    if (value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int) {
        entry.value = value.toLongLong();
    } else if (isNumber(value)) {
        const double number = std::trunc(value.toDouble());
        if (!std::isfinite(number) || std::abs(number) > 9.0e18)
            throw BrokerHoldingFormatError("\"value\" is out of range");
        entry.value = qint64(number);
    } else if (!isNull(value)) {
        throw BrokerHoldingFormatError(
            QStringLiteral("\"value\" is %1, not a number").arg(kindOf(value)).toStdString());
    }
    return entry;
}

QJsonObject BrokerHoldingEntry::toJson() const
{
    return {{QStringLiteral("broker"), broker}, {QStringLiteral("value"), value}};
}

QString BrokerHoldingEntry::toString() const
{
    return QStringLiteral("BrokerHoldingEntry(broker: %1, value: %2)").arg(broker).arg(value);
}

SymbolBrokerHolding SymbolBrokerHolding::fromApiResponse(const QString &symbol, const QJsonObject &json)
{
    return fromApiResponse(symbol, json.toVariantMap());
}

SymbolBrokerHolding SymbolBrokerHolding::fromApiResponse(const QString &symbol, const QVariantMap &json)
{
    SymbolBrokerHolding holding;
    holding.symbol = symbol;
    for (const PeriodKeys &keys : kPeriodKeys) {
        holding.*keys.rising = entries(json.value(QString::fromLatin1(keys.risingKey)), keys.risingKey);
        holding.*keys.falling = entries(json.value(QString::fromLatin1(keys.fallingKey)), keys.fallingKey);
    }
    return holding;
}

QJsonObject SymbolBrokerHolding::toJson() const
{
    QJsonObject json {{QStringLiteral("symbol"), symbol}};
    for (const PeriodKeys &keys : kPeriodKeys)
        json.insert(QLatin1String(keys.risingField), entriesJson(this->*keys.rising));
    for (const PeriodKeys &keys : kPeriodKeys)
        json.insert(QLatin1String(keys.fallingField), entriesJson(this->*keys.falling));
    return json;
}

QString SymbolBrokerHolding::toString() const
{
    QStringList parts {QStringLiteral("symbol: ") + symbol};
    for (const PeriodKeys &keys : kPeriodKeys)
        parts << QLatin1String(keys.risingField) + QStringLiteral(": ") + entriesText(this->*keys.rising);
    for (const PeriodKeys &keys : kPeriodKeys)
        parts << QLatin1String(keys.fallingField) + QStringLiteral(": ") + entriesText(this->*keys.falling);
    return QStringLiteral("SymbolBrokerHolding(") + parts.join(QStringLiteral(", ")) + QLatin1Char(')');
}

const QList<BrokerHoldingEntry> &SymbolBrokerHolding::risingList(BrokerHoldingPeriod period) const
{
    return this->*keysOf(period).rising;
}

const QList<BrokerHoldingEntry> &SymbolBrokerHolding::fallingList(BrokerHoldingPeriod period) const
{
    return this->*keysOf(period).falling;
}

QVariantList SymbolBrokerHolding::shownRising() const
{
    return shown(*this, true);
}

QVariantList SymbolBrokerHolding::shownFalling() const
{
    return shown(*this, false);
}

BrokerHoldingsResult BrokerHoldingsResult::fromApiResponse(const QJsonObject &data)
{
    return fromApiResponse(data.toVariantMap());
}

BrokerHoldingsResult BrokerHoldingsResult::fromApiResponse(const QVariantMap &data)
{
    BrokerHoldingsResult result;
    result.holdings.reserve(data.size());
    for (auto it = data.begin(); it != data.end(); ++it) {
        if (const QVariantMap *member = as<QVariantMap>(it.value(), QMetaType::QVariantMap))
            result.holdings.append(SymbolBrokerHolding::fromApiResponse(it.key(), *member));
    }
    // QString's operator< compares UTF-16 code units: "ADBL" < "NABIL" < "nabil".
    std::stable_sort(result.holdings.begin(), result.holdings.end(),
        [](const SymbolBrokerHolding &a, const SymbolBrokerHolding &b) { return a.symbol < b.symbol; });
    return result;
}

QJsonObject BrokerHoldingsResult::toJson() const
{
    QJsonArray list;
    for (const SymbolBrokerHolding &holding : holdings)
        list.append(holding.toJson());
    return {{QStringLiteral("holdings"), list}};
}

QString BrokerHoldingsResult::toString() const
{
    QStringList parts;
    for (const SymbolBrokerHolding &holding : holdings)
        parts << holding.toString();
    return QStringLiteral("BrokerHoldingsResult(holdings: [") + parts.join(QStringLiteral(", ")) + QStringLiteral("])");
}

size_t qHash(const BrokerHoldingEntry &entry, size_t seed)
{
    return qHashMulti(seed, entry.broker, entry.value);
}

size_t qHash(const SymbolBrokerHolding &holding, size_t seed)
{
    seed = qHash(holding.symbol, seed);
    for (const PeriodKeys &keys : kPeriodKeys) {
        seed = qHashRange((holding.*keys.rising).begin(), (holding.*keys.rising).end(), seed);
        seed = qHashRange((holding.*keys.falling).begin(), (holding.*keys.falling).end(), seed);
    }
    return seed;
}

size_t qHash(const BrokerHoldingsResult &result, size_t seed)
{
    return qHashRange(result.holdings.begin(), result.holdings.end(), seed);
}

QString formatHoldingChange(qint64 value, bool rising)
{
    const quint64 magnitude = value < 0 ? quint64(0) - quint64(value) : quint64(value);
    static const QLocale english(QLocale::English, QLocale::UnitedStates);
    return QLatin1Char(rising ? '+' : '-') + english.toString(magnitude);
}

} // namespace tessaron
