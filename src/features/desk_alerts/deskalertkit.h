#pragma once

#include "core/base/decimal.h"
#include "features/desk_alerts/deskdistance.h"
#include "market/models/stockmodel.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;
Q_MOC_INCLUDE("market/notifiers/stocknotifier.h")

namespace tessaron {

class StockNotifier;

// The live stock of a symbol, any letter case; none without one.
const StockModel *deskFindStock(const QList<StockModel> &stocks, const QString &symbol);
// A stock's name as the desktop shows it: the security name, else the
// company name, else the symbol.
QString deskStockName(const StockModel &stock);

// The words of a stock alert's kind, as wire names ("priceAbove", ...):
// "Price above", "Price below", "Moves by", "Volume above", "No alert".
QString deskConditionWords(const QString &type);
// The condition's value: a price, a move in percent (no decimals when whole)
// or a compact volume; "-" without a value or for no alert.
QString deskConditionValue(const QString &type, std::optional<Decimal> value);

// How far a stock alert is from firing, in percent; none when it cannot be
// told. Price kinds: the distance's sort key (-1 once reached). A move:
// percentage points left to the value. Volume: the share of the value still
// to trade, with the live stock only.
struct StockAlertFigures {
    std::optional<Decimal> price; // the reference price
    std::optional<Decimal> change; // percent
    std::optional<qint64> volume; // shares traded today; none without a live stock
};
std::optional<Decimal> deskStockAlertToGo(
    const QString &type, std::optional<Decimal> value, const StockAlertFigures &figures);
// "-", "Reached" (0 or less) or the percent left.
QString deskCloseness(std::optional<Decimal> toGo);

// The freshness chip's text from an as-of text such as "Mon, Jan 5, 2:55 PM":
// the clock time while the market is live, the day while it is not, the
// whole text when it ends in no time and the market is shut; none otherwise.
std::optional<QString> deskFreshnessPart(const QString &asOf, bool live);

// When an alert fired, in Nepal time: "2:15 PM" on the day of `now`, else
// "Jan 5"; empty without a time.
QString deskAlertWhen(const std::optional<QDateTime> &at, const QDateTime &now);

// A value field keeps the leading digits with at most one point; a level
// field also at most two decimals. So "nan" or "1e5" never reach a parser.
QString deskFilteredValue(const QString &typed);
QString deskFilteredLevel(const QString &typed);
// The value field's text when editing: 500 as "500", 512.5 as "512.5".
QString deskValueFieldText(std::optional<Decimal> value);

// The price alert dialog's check of a save, first failing rule wins: no
// stock picked for a new alert, then the value. Empty when it may save.
QString deskPriceAlertError(bool hasItem, bool hasStock, const QString &text);

// QML's DeskAlertKit: the functions above, values as numbers or null.
class DeskAlertKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static DeskAlertKit *create(QQmlEngine *, QJSEngine *) { return new DeskAlertKit; }

    Q_INVOKABLE tessaron::DeskDistance distanceAbove(const QVariant &price, const QVariant &level) const;
    Q_INVOKABLE tessaron::DeskDistance distanceBelow(const QVariant &price, const QVariant &level) const;
    Q_INVOKABLE tessaron::DeskDistance reachedAbove() const { return DeskDistance::reachedAbove(); }
    Q_INVOKABLE QString conditionWords(const QString &type) const { return deskConditionWords(type); }
    Q_INVOKABLE QString conditionValue(const QString &type, const QVariant &value) const;
    Q_INVOKABLE QVariant freshnessPart(const QString &asOf, bool live) const;
    Q_INVOKABLE QString filteredValue(const QString &typed) const { return deskFilteredValue(typed); }
    Q_INVOKABLE QString filteredLevel(const QString &typed) const { return deskFilteredLevel(typed); }
    Q_INVOKABLE QString valueFieldText(const QVariant &value) const;
    Q_INVOKABLE QString priceAlertError(bool hasItem, bool hasStock, const QString &text) const
    {
        return deskPriceAlertError(hasItem, hasStock, text);
    }
    // The stock (a StockModel) of the symbol in the live list, or null.
    Q_INVOKABLE QVariant findStock(tessaron::StockNotifier *stocks, const QString &symbol) const;
    Q_INVOKABLE QString stockName(const QVariant &stock) const;
    // A page's failed load, in the application log at error level.
    Q_INVOKABLE void logError(const QString &message, const QString &error) const;
    // The trimmed text as a number, or null when it is none.
    Q_INVOKABLE QVariant number(const QString &text) const;
};

// A QML number, or none for null, undefined, NaN and the infinities.
std::optional<Decimal> deskDecimalOf(const QVariant &value);

} // namespace tessaron
