/*
 * Turns price alerts for stocks from JSON into C++ values and back, and derives from them what the
 * screens show. Reading is strict: a key that doesn't fit ends in badKey, so a caller of fromJson
 * gets a complete alert or a TargetAlertFormatError. After that the alerts are plain values: the
 * with functions return changed copies, and sortedLevels sets the order in which qmlLevels numbers
 * and labels the levels. The hash functions cover the same fields as the defaulted equality, and
 * grouping keeps the order of the list it is given.
 */
#include "features/target_alerts/targetalert.h"

#include "core/time/figureformat.h"

#include <QHash>
#include <QJsonArray>

#include <algorithm>

namespace tessaron {

namespace {

// Being noreturn, it lets the readers below go straight on after a failed check. A missing symbol
// gives: TargetAlert: "symbol" is missing.
[[noreturn]] void badKey(const char *key, const char *why)
{
    throw TargetAlertFormatError(std::string("TargetAlert: \"") + key + "\" " + why);
}

QString requiredText(const QJsonObject &object, const char *key)
{
    // An absent key reads as undefined, and an explicit null is reported as missing too. An empty
    // text is still a text and passes.
    const QJsonValue value = object.value(QLatin1String(key));
    if (!value.isString())
        badKey(key, value.isUndefined() || value.isNull() ? "is missing" : "is not a text");
    return value.toString();
}

bool optionalFlag(const QJsonObject &object, const char *key, bool absent)
{
    // Absent and null both give the caller's default. A value of another type, such as 1 or
    // "true", is an error and doesn't fall back to the default.
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return absent;
    if (!value.isBool())
        badKey(key, "is not a boolean");
    return value.toBool();
}

// With a zone or offset: that instant in UTC; without: local time.
std::optional<QDateTime> optionalDate(const QJsonObject &object, const char *key)
{
    const QJsonValue value = object.value(QLatin1String(key));
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (!value.isString())
        badKey(key, "is not a date text");
    // A text that doesn't parse gives an invalid date and no exception, so validity has to be
    // asked for.
    QDateTime date = QDateTime::fromString(value.toString(), Qt::ISODateWithMs);
    if (!date.isValid())
        badKey(key, "is not an ISO-8601 date-time");
    // 10:00+05:30 becomes 04:30 UTC here. dateJson then writes it with a Z, while a local time is
    // written without a suffix and so reads back as local.
    if (date.timeSpec() != Qt::LocalTime)
        date = date.toUTC();
    return date;
}

// A missing date is written as null and the key stays; optionalDate reads that null back as no
// date.
QJsonValue dateJson(const std::optional<QDateTime> &date)
{
    return date ? QJsonValue(date->toString(Qt::ISODateWithMs)) : QJsonValue(QJsonValue::Null);
}

QString dateText(const std::optional<QDateTime> &date)
{
    return date ? date->toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

QString flagText(bool flag)
{
    return flag ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace

QString targetAlertTypeWire(TargetAlertType type)
{
    return type == TargetAlertType::stoploss ? QStringLiteral("stoploss") : QStringLiteral("target");
}

QString targetAlertTypeLabel(TargetAlertType type)
{
    return type == TargetAlertType::stoploss ? QStringLiteral("Stoploss") : QStringLiteral("Target");
}

std::optional<TargetAlertType> targetAlertTypeFromWire(const QString &text)
{
    if (text == u"target")
        return TargetAlertType::target;
    if (text == u"stoploss")
        return TargetAlertType::stoploss;
    return std::nullopt;
}

PriceLevel PriceLevel::fromJson(const QJsonObject &object)
{
    // The price must be a JSON number; the text "100" is refused. The conversion to Decimal can
    // fail as well, which is reported as out of range.
    const QJsonValue price = object.value(u"price");
    if (!price.isDouble())
        badKey("price", price.isUndefined() || price.isNull() ? "is missing" : "is not a number");
    const auto exact = Decimal::fromDouble(price.toDouble());
    if (!exact)
        badKey("price", "is out of range");
    PriceLevel level;
    level.price = *exact;
    level.triggered = optionalFlag(object, "triggered", false);
    level.triggeredAt = optionalDate(object, "triggeredAt");
    return level;
}

QJsonObject PriceLevel::toJson() const
{
    QJsonObject object;
    // JSON numbers are doubles, so the exact price passes through a double here and through
    // Decimal::fromDouble when it is read again.
    object.insert(u"price", price.toDouble());
    object.insert(u"triggered", triggered);
    object.insert(u"triggeredAt", dateJson(triggeredAt));
    return object;
}

QString PriceLevel::toString() const
{
    return QStringLiteral("PriceLevel(price: %1, triggered: %2, triggeredAt: %3)")
        .arg(price.toString(), flagText(triggered), dateText(triggeredAt));
}

TargetAlert TargetAlert::fromJson(const QJsonObject &object)
{
    TargetAlert alert;
    // The id may be absent or null and then stays an empty text, as in an alert built by addAlert
    // that has not been stored yet.
    const QJsonValue id = object.value(u"id");
    if (!id.isUndefined() && !id.isNull()) {
        if (!id.isString())
            badKey("id", "is not a text");
        alert.id = id.toString();
    }
    alert.symbol = requiredText(object, "symbol");
    alert.stockName = requiredText(object, "stockName");
    const auto type = targetAlertTypeFromWire(requiredText(object, "alertType"));
    if (!type)
        badKey("alertType", "is neither \"target\" nor \"stoploss\"");
    alert.alertType = *type;
    const QJsonValue levels = object.value(u"priceLevels");
    if (!levels.isArray())
        badKey("priceLevels", levels.isUndefined() || levels.isNull() ? "is missing" : "is not a list");
    // One bad level rejects the whole alert. An empty list is accepted and gives an alert without
    // levels.
    for (const QJsonValue &level : levels.toArray()) {
        if (!level.isObject())
            badKey("priceLevels", "holds a value that is not an object");
        alert.priceLevels.append(PriceLevel::fromJson(level.toObject()));
    }
    // An alert that doesn't say whether it is enabled counts as on, whereas a level that doesn't
    // say whether it is triggered counts as not triggered.
    alert.enabled = optionalFlag(object, "enabled", true);
    alert.createdAt = optionalDate(object, "createdAt");
    alert.updatedAt = optionalDate(object, "updatedAt");
    return alert;
}

QJsonObject TargetAlert::toJson() const
{
    // Levels go out in stored order, not in the sorted order used for display.
    QJsonArray levels;
    for (const PriceLevel &level : priceLevels)
        levels.append(level.toJson());
    QJsonObject object;
    object.insert(u"id", id);
    object.insert(u"symbol", symbol);
    object.insert(u"stockName", stockName);
    object.insert(u"alertType", targetAlertTypeWire(alertType));
    object.insert(u"priceLevels", levels);
    object.insert(u"enabled", enabled);
    object.insert(u"createdAt", dateJson(createdAt));
    object.insert(u"updatedAt", dateJson(updatedAt));
    return object;
}

QString TargetAlert::toString() const
{
    QStringList levels;
    for (const PriceLevel &level : priceLevels)
        levels.append(level.toString());
    // All the texts are passed in one arg call, so a stock name that itself holds "%1" is not
    // filled in a second time. Chained calls would replace it.
    return QStringLiteral("TargetAlert(id: %1, symbol: %2, stockName: %3, alertType: TargetAlertType.%4, "
                          "priceLevels: [%5], enabled: %6, createdAt: %7, updatedAt: %8)")
        .arg(id, symbol, stockName, targetAlertTypeWire(alertType), levels.join(QStringLiteral(", ")),
            flagText(enabled), dateText(createdAt), dateText(updatedAt));
}

TargetAlert TargetAlert::withEnabled(bool on) const
{
    // The dates stay as they were, updatedAt included.
    TargetAlert copy = *this;
    copy.enabled = on;
    return copy;
}

TargetAlert TargetAlert::withLevels(QList<PriceLevel> levels) const
{
    TargetAlert copy = *this;
    copy.priceLevels = std::move(levels);
    return copy;
}

QList<PriceLevel> TargetAlert::sortedLevels() const
{
    // Sorts a copy, so priceLevels keeps its own order. Stop-loss levels 95, 105, 100 come out as
    // 105, 100, 95, and equal prices keep their stored order because the sort is stable.
    QList<PriceLevel> sorted = priceLevels;
    const bool descending = alertType == TargetAlertType::stoploss;
    std::stable_sort(sorted.begin(), sorted.end(), [descending](const PriceLevel &a, const PriceLevel &b) {
        return descending ? b.price < a.price : a.price < b.price;
    });
    return sorted;
}

int TargetAlert::triggeredCount() const
{
    return int(
        std::count_if(priceLevels.begin(), priceLevels.end(), [](const PriceLevel &level) { return level.triggered; }));
}

bool TargetAlert::allTriggered() const
{
    // Without the empty check, 0 == 0 would make an alert without levels count as fully triggered,
    // and the "hit" filter would list it.
    return !priceLevels.isEmpty() && triggeredCount() == totalLevels();
}

QVariantList TargetAlert::qmlLevels() const
{
    QVariantList out;
    // Counts from 1 in sorted order, so a label tells the rank of a price and not its place in
    // priceLevels. Target levels 120 and 110 give 110 as "1st Target" and 120 as "2nd Target".
    int position = 0;
    for (const PriceLevel &level : sortedLevels()) {
        ++position;
        // The price travels in three forms: a number, the money text for display, and plain
        // two-decimal text for an edit field.
        out.append(QVariantMap {{QStringLiteral("price"), level.price.toDouble()},
            {QStringLiteral("priceText"), targetAlertPrice(level.price)},
            {QStringLiteral("editText"), level.price.toFixed(2)}, {QStringLiteral("triggered"), level.triggered},
            {QStringLiteral("label"), targetLevelLabel(alertType, position)}});
    }
    return out;
}

size_t qHash(const PriceLevel &level, size_t seed) noexcept
{
    // The count is wider than 64 bits, so both halves are hashed; the lower half alone would make
    // prices that differ only in the upper half collide. A missing date hashes as -1.
    const auto count = level.price.count();
    return qHashMulti(seed, quint64(count), quint64(count >> 64), level.triggered,
        level.triggeredAt ? level.triggeredAt->toMSecsSinceEpoch() : -1);
}

size_t qHash(const TargetAlert &alert, size_t seed) noexcept
{
    seed = qHashMulti(seed, alert.id, alert.symbol, alert.stockName, int(alert.alertType), alert.enabled,
        alert.createdAt ? alert.createdAt->toMSecsSinceEpoch() : -1,
        alert.updatedAt ? alert.updatedAt->toMSecsSinceEpoch() : -1);
    // Each level's hash seeds the next, so the order of the levels matters here as it does in the
    // equality.
    for (const PriceLevel &level : alert.priceLevels)
        seed = qHash(level, seed);
    return seed;
}

QList<TargetAlertGroup> groupTargetAlerts(const QList<TargetAlert> &alerts)
{
    QList<TargetAlertGroup> groups;
    // Maps a symbol to its index in groups. An index stays good when append moves the list's
    // storage, which a pointer or reference into it would not.
    QHash<QString, qsizetype> bySymbol;
    for (const TargetAlert &alert : alerts) {
        const auto found = bySymbol.constFind(alert.symbol);
        if (found != bySymbol.constEnd()) {
            groups[*found].alerts.append(alert);
            continue;
        }
        bySymbol.insert(alert.symbol, groups.size());
        // The name is taken from this first alert; a later alert of the same symbol with another
        // name joins the group without changing it.
        groups.append({alert.symbol, alert.stockName, {alert}});
    }
    return groups;
}

QString ordinalOf(int position)
{
    const char *suffix = "th";
    // 11, 12 and 13 keep "th" although they end in 1, 2 and 3. 21 passes the test, and 21 % 10 is
    // 1, which gives "21st".
    if (position < 11 || position > 13) {
        switch (position % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    return QString::number(position) + QLatin1String(suffix);
}

QString targetAlertPrice(Decimal price)
{
    return FigureFormat::amount(price);
}

QString targetLevelLabel(TargetAlertType type, int position)
{
    return ordinalOf(position)
        + (type == TargetAlertType::stoploss ? QStringLiteral(" SL") : QStringLiteral(" Target"));
}

} // namespace tessaron

#include "moc_targetalert.cpp"
