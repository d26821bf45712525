#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtCore/qobjectdefs.h>

#include <optional>
#include <stdexcept>

namespace tessaron {

// Above the levels (target) or below them (stop-loss).
enum class TargetAlertType { target, stoploss };

// "target" / "stoploss"; the same text in replies and request bodies.
QString targetAlertTypeWire(TargetAlertType type);
// "Target" / "Stoploss".
QString targetAlertTypeLabel(TargetAlertType type);
// Exactly one of the two wire values; nothing else, not even in capitals.
std::optional<TargetAlertType> targetAlertTypeFromWire(const QString &text);

// A reply object that does not read; the message names the key.
class TargetAlertFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// One level of an alert. The price is exact so that the same level typed
// again is found again; the triggered state is the server's alone.
struct PriceLevel {
    Decimal price;
    bool triggered = false;
    std::optional<QDateTime> triggeredAt;

    // Throws TargetAlertFormatError.
    static PriceLevel fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    QString toString() const;
    bool operator==(const PriceLevel &) const = default;
};

// One alert of the user: a stock, a direction and its levels.
struct TargetAlert {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(QString alertType READ alertTypeWire)
    Q_PROPERTY(QString typeLabel READ typeLabel)
    Q_PROPERTY(bool enabled MEMBER enabled)
    Q_PROPERTY(int triggeredCount READ triggeredCount)
    Q_PROPERTY(int totalLevels READ totalLevels)
    Q_PROPERTY(bool allTriggered READ allTriggered)
    // sortedLevels as maps of price (double), triggered and label ("1st Target").
    Q_PROPERTY(QVariantList levels READ qmlLevels)
public:
    QString id;
    QString symbol;
    QString stockName;
    TargetAlertType alertType = TargetAlertType::target;
    QList<PriceLevel> priceLevels;
    bool enabled = true;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;

    // Throws TargetAlertFormatError.
    static TargetAlert fromJson(const QJsonObject &object);
    QJsonObject toJson() const;
    QString toString() const;

    TargetAlert withEnabled(bool on) const;
    TargetAlert withLevels(QList<PriceLevel> levels) const;

    // Ascending for a target alert, descending for a stop-loss one.
    QList<PriceLevel> sortedLevels() const;
    int triggeredCount() const;
    int totalLevels() const { return int(priceLevels.size()); }
    // At least one level, every one triggered.
    bool allTriggered() const;

    QString alertTypeWire() const { return targetAlertTypeWire(alertType); }
    QString typeLabel() const { return targetAlertTypeLabel(alertType); }
    QVariantList qmlLevels() const;

    bool operator==(const TargetAlert &) const = default;
};

size_t qHash(const PriceLevel &level, size_t seed = 0) noexcept;
size_t qHash(const TargetAlert &alert, size_t seed = 0) noexcept;

// The alerts of one symbol, in list order; headed by its first alert's name.
struct TargetAlertGroup {
    QString symbol;
    QString stockName;
    QList<TargetAlert> alerts;
    bool operator==(const TargetAlertGroup &) const = default;
};

// Groups by exact symbol in order of first appearance; nothing is sorted.
QList<TargetAlertGroup> groupTargetAlerts(const QList<TargetAlert> &alerts);
// 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st...
QString ordinalOf(int position);
// A level's price in the one money style: "Rs 12,34,567.50".
QString targetAlertPrice(Decimal price);
// "2nd SL" / "1st Target" for a level at `position` (from 1).
QString targetLevelLabel(TargetAlertType type, int position);

} // namespace tessaron
