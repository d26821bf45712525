#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The desktop watchlist's liquidity fields: the minimum price in rupees
// (0 to 500) and the minimum turnover typed in lakhs (0 to 1 crore stored).
namespace watchlistdesk {
inline constexpr double maxMinPrice = 500;
inline constexpr double lakh = 100000;
inline constexpr double maxMinTurnover = 10000000;

double minPriceOf(double typed);
double minTurnoverOf(double typedLakhs);
// The stored turnover as the field shows it, in lakhs.
double turnoverField(double minTurnover);
// A whole number as itself (20, not 20.0), any other rounded to 2 decimals.
double plain(double value);
} // namespace watchlistdesk

class WatchlistDesk : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static WatchlistDesk *create(QQmlEngine *, QJSEngine *) { return new WatchlistDesk; }

    Q_INVOKABLE static double minPriceOf(double typed) { return watchlistdesk::minPriceOf(typed); }
    Q_INVOKABLE static double minTurnoverOf(double typedLakhs) { return watchlistdesk::minTurnoverOf(typedLakhs); }
    Q_INVOKABLE static double turnoverField(double minTurnover) { return watchlistdesk::turnoverField(minTurnover); }
    Q_INVOKABLE static double plain(double value) { return watchlistdesk::plain(value); }
};

} // namespace tessaron
