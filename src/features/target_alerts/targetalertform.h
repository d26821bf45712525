#pragma once

#include "core/base/decimal.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The most levels one alert takes.
inline constexpr int maxTargetLevels = 10;

// What typing leaves in a level field: the leading digits, at most one
// point and at most two decimals ("12.345" -> "12.34", "12a" -> "12").
QString filteredLevelText(const QString &typed);

// One save's check of the sheet's level fields.
struct TargetLevelCheck {
    QList<int> invalid; // fields that show "Invalid price"
    QString error; // the snack bar's sentence; empty when it may save
    QList<Decimal> prices; // in field order, empty fields left out
    bool missingStock = false; // the error is the missing stock's
};

// Blank fields pass and are left out; anything else must read as a number
// above 0. Then: no price at all, two equal prices (10 and 10.00) and a new
// alert without a stock stop the save, in that order.
TargetLevelCheck checkTargetLevels(const QStringList &fields, bool hasStock);

// The add / edit sheet's rules for QML.
class TargetAlertForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(int maxLevels READ maxLevels CONSTANT)
public:
    static TargetAlertForm *create(QQmlEngine *, QJSEngine *) { return new TargetAlertForm; }

    int maxLevels() const { return maxTargetLevels; }
    Q_INVOKABLE QString filtered(const QString &typed) const { return filteredLevelText(typed); }
    // {invalid: [field indices], error: sentence, prices: [texts]}.
    Q_INVOKABLE QVariantMap check(const QStringList &fields, bool hasStock) const;
    // The desktop dialog's check: {levelErrors: {index: "Invalid price"},
    // error, stockError, prices: [texts]}; a new alert needs a stock.
    Q_INVOKABLE QVariantMap deskCheck(const QStringList &fields, bool isNew, bool hasStock) const;
    // Two decimals, as a field shows a price at opening.
    Q_INVOKABLE QString fieldText(double price) const;
    // "Remove stoploss alert for XYZ?"
    Q_INVOKABLE QString deleteQuestion(const QString &alertType, const QString &symbol) const;
};

} // namespace tessaron
