#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// The kind of an item's alert; the wire value is the enumerator's name.
enum class AlertType { priceAbove, priceBelow, percentageChange, volumeChange, none };

QString alertTypeWire(AlertType type);
QString alertTypeLabel(AlertType type);
// Exact (case-sensitive) wire values only.
std::optional<AlertType> alertTypeFromWire(const QString &wire);

enum class WatchlistSortColumn { symbol, ltp, high, low, ch, chPercent, none };
enum class WatchlistSortOrder { ascending, descending };

// One of the user's named watchlists.
struct Watchlist {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(bool isDefault MEMBER isDefault)
public:
    QString id;
    QString name;
    bool isDefault = false;
    int position = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // Throws std::invalid_argument when "id" or "name" is not text.
    static Watchlist fromJson(const QJsonObject &json);
    QJsonObject toJson() const;
    bool operator==(const Watchlist &) const = default;
};

// One stock of one watchlist with its alert. The price fields are the
// server's snapshot; pages show the live quote instead.
struct WatchlistItem {
    Q_GADGET
    Q_PROPERTY(QString key READ key)
    Q_PROPERTY(QString watchlistId MEMBER watchlistId)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(bool alertEnabled MEMBER alertEnabled)
    Q_PROPERTY(QString alertType READ alertTypeName)
    Q_PROPERTY(QString alertTypeLabel READ alertLabel)
    Q_PROPERTY(bool hasAlertValue READ hasAlertValue)
    Q_PROPERTY(double alertValue READ alertValueNumber)
    Q_PROPERTY(bool alertTriggered MEMBER alertTriggered)
    Q_PROPERTY(bool isFavorite MEMBER isFavorite)
public:
    QString watchlistId;
    QString symbol;
    QString stockName;
    std::optional<QString> sector;
    std::optional<double> lastTradedPrice;
    std::optional<double> previousClose;
    std::optional<double> high;
    std::optional<double> low;
    std::optional<double> change;
    std::optional<double> changePercent;
    bool alertEnabled = false;
    AlertType alertType = AlertType::none;
    // A threshold, so exact.
    std::optional<Decimal> alertValue;
    bool alertTriggered = false;
    std::optional<QDateTime> lastTriggeredAt;
    bool isFavorite = false;
    int position = 0;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    static WatchlistItem of(QString watchlistId, QString symbol, QString stockName);
    // Throws std::invalid_argument when a required key is missing, a value
    // has the wrong type or "alertType" is not a wire value.
    static WatchlistItem fromJson(const QJsonObject &json);
    QJsonObject toJson() const;

    // The item's identity in lists: watchlist id, "_", symbol.
    QString key() const { return watchlistId + u'_' + symbol; }
    QString alertTypeName() const { return alertTypeWire(alertType); }
    QString alertLabel() const { return alertTypeLabel(alertType); }
    bool hasAlertValue() const { return alertValue.has_value(); }
    double alertValueNumber() const { return alertValue ? alertValue->toDouble() : 0.0; }
    bool operator==(const WatchlistItem &) const = default;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::Watchlist)
Q_DECLARE_METATYPE(tessaron::WatchlistItem)
