/*
 * Converts JSON rows for indexes and sectors into MarketIndexModel. Both public mappers start from
 * common, which fills the shared fields and derives the key from the name, then add their type and
 * price fields. Numbers are looked up under one or more names and become 0 when absent or
 * unreadable.
 */
#include "market/repositories/backendindexmapping.h"

#include "market/utils/jsonreaders.h"

#include <QLatin1StringView>

#include <initializer_list>

namespace tessaron {

namespace {

// Only null and missing values are passed over. A 0 counts as present and stops the search, and so
// does text that later fails to convert.
QJsonValue first(const QJsonObject &row, std::initializer_list<QLatin1StringView> keys)
{
    for (QLatin1StringView key : keys) {
        const QJsonValue value = row.value(key);
        if (!value.isNull() && !value.isUndefined())
            return value;
    }
    return QJsonValue(QJsonValue::Undefined);
}

double number(const QJsonObject &row, std::initializer_list<QLatin1StringView> keys)
{
    return asDouble(first(row, keys)).value_or(0.0);
}

// What both row kinds share.
MarketIndexModel common(const QJsonObject &row)
{
    using L = QLatin1StringView;
    MarketIndexModel m;
    m.id = int(asInt(row.value(L("id"))).value_or(0));
    m.index = asString(row.value(L("index")));
    m.key = indexKeyFromName(m.index);
    m.change = number(row, {L("change")});
    m.perChange = number(row, {L("perChange"), L("percentageChange")});
    m.high = number(row, {L("high")});
    m.low = number(row, {L("low")});
    m.previousClose = number(row, {L("previousClose")});
    m.generatedTime = asString(row.value(L("generatedTime")));
    m.turnover = number(row, {L("turnover")});
    m.volume = number(row, {L("volume"), L("quantity")});
    m.transactions = number(row, {L("transactions")});
    return m;
}

} // namespace

// Each run of other characters becomes one underscore, also at the end: "Hydro Power (A)" gives
// HYDRO_POWER_A_. Letters outside A to Z count as other characters.
QString indexKeyFromName(const QString &name)
{
    const QString upper = name.trimmed().toUpper();
    QString key;
    key.reserve(upper.size());
    bool inRun = false;
    for (QChar c : upper) {
        const bool keep
            = (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'));
        if (keep) {
            key.append(c);
            inRun = false;
        } else if (!inRun) {
            key.append(QLatin1Char('_'));
            inRun = true;
        }
    }
    return key;
}

MarketIndexModel mapBackendTopIndex(const QJsonObject &row)
{
    using L = QLatin1StringView;
    MarketIndexModel m = common(row);
    m.type = QStringLiteral("index");
    // Prefers the close; currentValue is read only when close is null or missing.
    m.currentValue = number(row, {L("close"), L("currentValue")});
    m.open = number(row, {L("open")});
    m.close = number(row, {L("close")});
    m.fiftyTwoWeekHigh = number(row, {L("fiftyTwoWeekHigh")});
    m.fiftyTwoWeekLow = number(row, {L("fiftyTwoWeekLow")});
    return m;
}

// Open, close and the 52-week figures keep the model's defaults here.
MarketIndexModel mapBackendSector(const QJsonObject &row)
{
    MarketIndexModel m = common(row);
    m.type = QStringLiteral("sector");
    m.currentValue = number(row, {QLatin1StringView("currentValue")});
    return m;
}

} // namespace tessaron
