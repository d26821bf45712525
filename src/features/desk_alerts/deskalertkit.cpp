/*
 * Words, formats and checks the values of stock alerts. A condition is named by a type string, and
 * the same four strings select its words, the format of its value and the distance still to go.
 * Figures are optional decimals, where no value means unknown and is shown as a placeholder. The
 * DeskAlertKit methods offer these functions to QML: deskDecimalOf() converts what comes in, and
 * most results that may be absent go out as an invalid QVariant.
 */
#include "features/desk_alerts/deskalertkit.h"

#include "core/base/applogger.h"
#include "core/time/markettime.h"
#include "kits/desk/deskformat.h"
#include "market/notifiers/stocknotifier.h"

#include <QRegularExpression>

namespace tessaron {

namespace {

bool isWhole(Decimal value)
{
    return value.rounded(0) == value;
}

QString movePercent(Decimal value)
{
    // Whole values lose their decimals, others get two: 5.00 counts as whole and is shown as 5,
    // while 2.5 is shown as 2.50.
    return DeskFormat::percent(value.toDouble(), isWhole(value) ? 0 : 2, false);
}

QString leadingMatch(const QRegularExpression &pattern, const QString &typed)
{
    return pattern.match(typed).captured(0);
}

} // namespace

// Ignores case. The pointer leads into the caller's list, so it holds only while that list exists
// and is not changed.
const StockModel *deskFindStock(const QList<StockModel> &stocks, const QString &symbol)
{
    const QString wanted = symbol.toUpper();
    for (const StockModel &stock : stocks) {
        if (stock.symbol.toUpper() == wanted)
            return &stock;
    }
    return nullptr;
}

QString deskStockName(const StockModel &stock)
{
    if (!stock.securityName.isEmpty())
        return stock.securityName;
    if (!stock.companyName.isEmpty())
        return stock.companyName;
    return stock.symbol;
}

QString deskConditionWords(const QString &type)
{
    if (type == u"priceAbove")
        return QStringLiteral("Price above");
    if (type == u"priceBelow")
        return QStringLiteral("Price below");
    if (type == u"percentageChange")
        return QStringLiteral("Moves by");
    if (type == u"volumeChange")
        return QStringLiteral("Volume above");
    // An unknown or empty type is worded as having no alert.
    return QStringLiteral("No alert");
}

QString deskConditionValue(const QString &type, std::optional<Decimal> value)
{
    if (!value)
        return DeskFormat::placeholder;
    if (type == u"priceAbove" || type == u"priceBelow")
        return DeskFormat::price(value->toDouble());
    if (type == u"percentageChange")
        return movePercent(*value);
    if (type == u"volumeChange")
        return DeskFormat::compact(value->toDouble(), 1);
    return DeskFormat::placeholder;
}

// Gives the percentage still missing before the alert is met. Zero or less means it is met, and no
// value means it cannot be told; deskCloseness() reads the result by these rules.
std::optional<Decimal> deskStockAlertToGo(
    const QString &type, std::optional<Decimal> value, const StockAlertFigures &figures)
{
    if (!value)
        return std::nullopt;
    const auto fromDistance = [](const DeskDistance &distance) -> std::optional<Decimal> {
        // The flag travels inside the number: -1 falls under the "zero or less" rule.
        if (distance.reached)
            return Decimal::fromInt(-1);
        return distance.percent;
    };
    if (type == u"priceAbove")
        return fromDistance(DeskDistance::toAbove(figures.price, *value));
    if (type == u"priceBelow")
        return fromDistance(DeskDistance::toBelow(figures.price, *value));
    if (type == u"percentageChange") {
        if (!figures.change)
            return std::nullopt;
        // The direction of the move does not matter. With an alert at 5, a change of -3 leaves 2,
        // and a change of +6 gives -1, which is raised to 0.
        const Decimal moved = figures.change->isNegative() ? -*figures.change : *figures.change;
        return std::max(Decimal(), *value - moved);
    }
    if (type == u"volumeChange") {
        // The value is the divisor below, so zero has to be turned away first.
        if (!figures.volume || value->isNegative() || value->isZero())
            return std::nullopt;
        // The missing share of the wanted volume: 150000 traded of 200000 leaves 25 percent. With
        // 250000 traded the result is -25, which is raised to 0.
        const Decimal left = (*value - Decimal::fromInt(*figures.volume)) / *value * Decimal::fromInt(100);
        return std::max(Decimal(), left);
    }
    return std::nullopt;
}

QString deskCloseness(std::optional<Decimal> toGo)
{
    if (!toGo)
        return DeskFormat::placeholder;
    if (toGo->isNegative() || toGo->isZero())
        return QStringLiteral("Reached");
    return deskToGoPercent(*toGo);
}

// Picks the time for live data and the date otherwise. "Sun, Jan 5, 3:00 PM" gives "3:00 PM" when
// live and "Sun, Jan 5" when not. A text without a time gives nothing when live, and a bare time
// gives nothing when not.
std::optional<QString> deskFreshnessPart(const QString &asOf, bool live)
{
    static const QRegularExpression endsInTime(QStringLiteral("\\d{1,2}:\\d{2}\\s?(AM|PM)$"));
    const QString text = asOf.trimmed();
    if (text.isEmpty())
        return std::nullopt;
    const bool timed = endsInTime.match(text).hasMatch();
    // The last comma is the one before the time; earlier ones belong to the date.
    const qsizetype comma = text.lastIndexOf(QStringLiteral(", "));
    if (live) {
        if (!timed)
            return std::nullopt;
        return comma < 0 ? text : text.mid(comma + 2);
    }
    if (!timed)
        return text;
    if (comma < 0)
        return std::nullopt;
    return text.left(comma);
}

QString deskAlertWhen(const std::optional<QDateTime> &at, const QDateTime &now)
{
    if (!at || !at->isValid())
        return {};
    const QDateTime local = MarketTime::toNepal(*at);
    // Both moments are compared by their day in Nepal: 18:00 UTC is 23:45 there and 18:30 UTC is
    // 00:15 of the next day, so these two count as different days.
    if (local.date() == MarketTime::toNepal(now).date())
        return QLocale(QLocale::English, QLocale::UnitedStates).toString(local.time(), QStringLiteral("h:mm AP"));
    return QLocale(QLocale::English, QLocale::UnitedStates).toString(local.date(), QStringLiteral("MMM d"));
}

QString deskFilteredValue(const QString &typed)
{
    // Keeps the longest usable start of the text: "12.5.3" becomes "12.5" and "12a4" becomes "12".
    // Every part may be missing, so the pattern also accepts an unfinished "12." while the user
    // types.
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d*"));
    return leadingMatch(leading, typed);
}

QString deskFilteredLevel(const QString &typed)
{
    // As above, but cut after two decimals: "101.256" becomes "101.25".
    static const QRegularExpression leading(QStringLiteral("^\\d*\\.?\\d{0,2}"));
    return leadingMatch(leading, typed);
}

QString deskValueFieldText(std::optional<Decimal> value)
{
    return value ? value->toString() : QString();
}

// Gives the first problem found, or an empty text when there is none. A missing stock is named
// before anything about the number, and either an item or a stock is enough to pass that step.
QString deskPriceAlertError(bool hasItem, bool hasStock, const QString &text)
{
    if (!hasItem && !hasStock)
        return QStringLiteral("Pick a stock first");
    const QString trimmed = text.trimmed();
    const std::optional<Decimal> value = Decimal::fromString(trimmed);
    if (!value)
        return trimmed.isEmpty() ? QStringLiteral("Enter an alert value") : QStringLiteral("Enter a valid number");
    if (value->isNegative() || value->isZero())
        return QStringLiteral("Enter a number above 0");
    return {};
}

std::optional<Decimal> deskDecimalOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    if (value.typeId() == QMetaType::QString)
        return Decimal::fromString(value.toString());
    bool ok = false;
    const double number = value.toDouble(&ok);
    return ok ? Decimal::fromDouble(number) : std::nullopt;
}

DeskDistance DeskAlertKit::distanceAbove(const QVariant &price, const QVariant &level) const
{
    const std::optional<Decimal> at = deskDecimalOf(level);
    // A level that cannot be read makes the distance unknown at once; a missing price is handed on
    // for DeskDistance to deal with.
    return at ? DeskDistance::toAbove(deskDecimalOf(price), *at) : DeskDistance::unknown();
}

DeskDistance DeskAlertKit::distanceBelow(const QVariant &price, const QVariant &level) const
{
    const std::optional<Decimal> at = deskDecimalOf(level);
    return at ? DeskDistance::toBelow(deskDecimalOf(price), *at) : DeskDistance::unknown();
}

QString DeskAlertKit::conditionValue(const QString &type, const QVariant &value) const
{
    return deskConditionValue(type, deskDecimalOf(value));
}

QVariant DeskAlertKit::freshnessPart(const QString &asOf, bool live) const
{
    const std::optional<QString> part = deskFreshnessPart(asOf, live);
    // An invalid QVariant reaches QML as undefined, which keeps "no part" apart from an empty
    // text.
    return part ? QVariant(*part) : QVariant();
}

QString DeskAlertKit::valueFieldText(const QVariant &value) const
{
    return deskValueFieldText(deskDecimalOf(value));
}

QVariant DeskAlertKit::findStock(StockNotifier *stocks, const QString &symbol) const
{
    if (!stocks || symbol.isEmpty())
        return {};
    // Held in a local so that the pointer found below stays good until the stock has been copied
    // into the QVariant.
    const QList<StockModel> list = stocks->stocks();
    const StockModel *stock = deskFindStock(list, symbol);
    return stock ? QVariant::fromValue(*stock) : QVariant();
}

QString DeskAlertKit::stockName(const QVariant &stock) const
{
    return stock.canConvert<StockModel>() ? deskStockName(stock.value<StockModel>()) : QString();
}

void DeskAlertKit::logError(const QString &message, const QString &error) const
{
    AppLogger::e(message, error);
}

QVariant DeskAlertKit::number(const QString &text) const
{
    const std::optional<Decimal> value = Decimal::fromString(text.trimmed());
    // Unreadable text gives undefined in QML, so it can be told from a typed 0.
    return value ? QVariant(value->toDouble()) : QVariant();
}

} // namespace tessaron

#include "moc_deskalertkit.cpp"
