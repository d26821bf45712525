/*
 * Turns watchlists and their items into JSON and back, and maps alert kinds to wire names and
 * labels through one table. Reading goes key by key through small typed readers that throw through
 * one shared helper at the first value of the wrong type, while a missing or null optional key
 * becomes an empty value. Writing puts out every key, with null for an empty optional, so the
 * readers get back the same absence. The readers hold no state; a record is built locally and
 * returned only once every key has passed.
 */
#include "features/watchlist/watchlistmodels.h"

#include <QJsonValue>

#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace tessaron {

namespace {

// Joins an alert kind to its wire name and its label. Both texts are read back as Latin-1, so they
// must stay within it.
struct AlertTypeText {
    AlertType type;
    const char *wire;
    const char *label;
};

// Every enumerator needs a row here: one without a row would be written as "none" and could not be
// read back. The size is part of the type, so it grows with the table.
constexpr std::array<AlertTypeText, 5> kAlertTypes {{
    {AlertType::priceAbove, "priceAbove", "Price Above"},
    {AlertType::priceBelow, "priceBelow", "Price Below"},
    {AlertType::percentageChange, "percentageChange", "Percentage Change"},
    {AlertType::volumeChange, "volumeChange", "Volume Change"},
    {AlertType::none, "none", "None"},
}};

// Never returns, so callers use it as a guard without a return after it. For the key id the text
// reads: "id" must be text.
[[noreturn]] void refuse(const char *key, const char *what)
{
    throw std::invalid_argument(std::string("\"") + key + "\" " + what);
}

// A key that is not in the object reads as undefined; it counts the same as an explicit null.
bool absent(const QJsonValue &value)
{
    return value.isUndefined() || value.isNull();
}

// Checks the type only: an empty string passes, a missing key does not.
QString requiredText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (!value.isString())
        refuse(key, "must be text");
    return value.toString();
}

// Absent gives an empty string, so a caller that must tell absent from empty has to look at the
// key itself.
QString optionalText(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (absent(value))
        return {};
    if (!value.isString())
        refuse(key, "must be text");
    return value.toString();
}

// No conversion from numbers or text: 1 or "true" is refused, absent is false.
bool flag(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (absent(value))
        return false;
    if (!value.isBool())
        refuse(key, "must be true or false");
    return value.toBool();
}

// Keeps none apart from 0, and refuses a number sent as text, such as "12.5".
std::optional<double> real(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (absent(value))
        return std::nullopt;
    if (!value.isDouble())
        refuse(key, "must be a number");
    return value.toDouble();
}

// Takes a whole number that may arrive with a fraction: 2.9 gives 2, -2.9 gives -2, and an absent
// value gives 0.
int wholeTowardZero(const QJsonObject &json, const char *key)
{
    const std::optional<double> value = real(json, key);
    if (!value || !std::isfinite(*value))
        return 0;
    return static_cast<int>(std::trunc(*value));
}

// A value that is not text parses as an empty string; it is refused like an unreadable date, so
// only absent and null give none.
std::optional<QDateTime> dateTime(const QJsonObject &json, const char *key)
{
    const QJsonValue value = json.value(QLatin1String(key));
    if (absent(value))
        return std::nullopt;
    const QDateTime parsed = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!value.isString() || !parsed.isValid())
        refuse(key, "must be an ISO-8601 date-time");
    return parsed;
}

QJsonValue dateJson(const std::optional<QDateTime> &value)
{
    return value ? QJsonValue(value->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

QJsonValue realJson(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

} // namespace

// The fallback is reached only by a value without a row in the table.
QString alertTypeWire(AlertType type)
{
    for (const AlertTypeText &entry : kAlertTypes) {
        if (entry.type == type)
            return QString::fromLatin1(entry.wire);
    }
    return QStringLiteral("none");
}

QString alertTypeLabel(AlertType type)
{
    for (const AlertTypeText &entry : kAlertTypes) {
        if (entry.type == type)
            return QString::fromLatin1(entry.label);
    }
    return QStringLiteral("None");
}

// Unlike the two lookups above, a miss is reported here, so each caller decides: reading an item
// refuses it, the page commands take it as no alert.
std::optional<AlertType> alertTypeFromWire(const QString &wire)
{
    for (const AlertTypeText &entry : kAlertTypes) {
        if (wire == QLatin1String(entry.wire))
            return entry.type;
    }
    return std::nullopt;
}

// Only the id and the name are required; the other keys fall back to false, 0 or none.
Watchlist Watchlist::fromJson(const QJsonObject &json)
{
    Watchlist list;
    list.id = requiredText(json, "id");
    list.name = requiredText(json, "name");
    list.isDefault = flag(json, "isDefault");
    list.position = wholeTowardZero(json, "position");
    list.createdAt = dateTime(json, "createdAt");
    list.updatedAt = dateTime(json, "updatedAt");
    return list;
}

QJsonObject Watchlist::toJson() const
{
    return {{QStringLiteral("id"), id}, {QStringLiteral("name"), name}, {QStringLiteral("isDefault"), isDefault},
        {QStringLiteral("position"), position}, {QStringLiteral("createdAt"), dateJson(createdAt)},
        {QStringLiteral("updatedAt"), dateJson(updatedAt)}};
}

// Leaves every other field at its default: no prices, no sector, no alert. The list id may be
// empty when the caller fills it in later.
WatchlistItem WatchlistItem::of(QString watchlistId, QString symbol, QString stockName)
{
    WatchlistItem item;
    item.watchlistId = std::move(watchlistId);
    item.symbol = std::move(symbol);
    item.stockName = std::move(stockName);
    return item;
}

WatchlistItem WatchlistItem::fromJson(const QJsonObject &json)
{
    WatchlistItem item;
    item.watchlistId = requiredText(json, "watchlistId");
    item.symbol = requiredText(json, "symbol");
    item.stockName = optionalText(json, "stockName");
    // Tested first because the reader returns an empty string for an absent key, which would turn
    // "no sector" into a sector with an empty name.
    if (!absent(json.value(u"sector")))
        item.sector = optionalText(json, "sector");
    item.lastTradedPrice = real(json, "lastTradedPrice");
    item.previousClose = real(json, "previousClose");
    item.high = real(json, "high");
    item.low = real(json, "low");
    item.change = real(json, "change");
    item.changePercent = real(json, "changePercent");
    item.alertEnabled = flag(json, "alertEnabled");
    const QString wire = optionalText(json, "alertType");
    // A missing or null kind leaves the default, none. An empty string is still text, so it enters
    // the branch, matches no row and is refused, as is "PriceAbove" with its capital.
    if (!wire.isEmpty() || json.value(u"alertType").isString()) {
        const std::optional<AlertType> type = alertTypeFromWire(wire);
        if (!type)
            refuse("alertType", "is not an alert type");
        item.alertType = *type;
    }
    // The threshold arrives as a JSON number and is kept as a decimal; a number the decimal cannot
    // take refuses the whole item.
    if (const std::optional<double> value = real(json, "alertValue")) {
        item.alertValue = Decimal::fromDouble(*value);
        if (!item.alertValue)
            refuse("alertValue", "is out of range");
    }
    item.alertTriggered = flag(json, "alertTriggered");
    item.lastTriggeredAt = dateTime(json, "lastTriggeredAt");
    item.isFavorite = flag(json, "isFavorite");
    item.position = wholeTowardZero(json, "position");
    item.createdAt = dateTime(json, "createdAt");
    item.updatedAt = dateTime(json, "updatedAt");
    return item;
}

// The decimal threshold goes out as a double, the form the reader expects.
QJsonObject WatchlistItem::toJson() const
{
    return {{QStringLiteral("watchlistId"), watchlistId}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), stockName},
        {QStringLiteral("sector"), sector ? QJsonValue(*sector) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("lastTradedPrice"), realJson(lastTradedPrice)},
        {QStringLiteral("previousClose"), realJson(previousClose)}, {QStringLiteral("high"), realJson(high)},
        {QStringLiteral("low"), realJson(low)}, {QStringLiteral("change"), realJson(change)},
        {QStringLiteral("changePercent"), realJson(changePercent)}, {QStringLiteral("alertEnabled"), alertEnabled},
        {QStringLiteral("alertType"), alertTypeWire(alertType)},
        {QStringLiteral("alertValue"), alertValue ? QJsonValue(alertValue->toDouble()) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("alertTriggered"), alertTriggered},
        {QStringLiteral("lastTriggeredAt"), dateJson(lastTriggeredAt)}, {QStringLiteral("isFavorite"), isFavorite},
        {QStringLiteral("position"), position}, {QStringLiteral("createdAt"), dateJson(createdAt)},
        {QStringLiteral("updatedAt"), dateJson(updatedAt)}};
}

} // namespace tessaron
