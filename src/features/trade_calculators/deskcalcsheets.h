#pragma once

#include "core/base/decimal.h"
#include "features/trade_calculators/deskcalcmath.h"

#include <QAbstractListModel>
#include <QObject>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class StockNotifier;

// The desktop calculators' results, worked out on every keystroke from what
// the boxes hold (a number, or null for an empty or unparsable box). Each
// gives {ready, hero, subtitle, subtitleTone, pill, message, lines}; a line is
// {label, value, tone, note, emphasis} with tone "text", "gain", "loss" or
// "neutral". Amounts stay exact decimals until they are text.
class DeskCalcSheets : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskCalc)
    QML_SINGLETON
    // The fee boxes' starting values, also used while a fee box is empty.
    Q_PROPERTY(double brokerDefault READ brokerDefault CONSTANT)
    Q_PROPERTY(double sebonDefault READ sebonDefault CONSTANT)
    Q_PROPERTY(double dpDefault READ dpDefault CONSTANT)
public:
    explicit DeskCalcSheets(QObject *parent = nullptr) : QObject(parent) { }
    static DeskCalcSheets *create(QQmlEngine *, QJSEngine *) { return new DeskCalcSheets; }

    static double brokerDefault() { return 0.33; }
    static double sebonDefault() { return 0.015; }
    static double dpDefault() { return 25; }

    Q_INVOKABLE QVariantMap buy(const QVariant &units, const QVariant &price, const QVariant &brokerPct,
        const QVariant &sebonPct, const QVariant &dpFee) const;
    Q_INVOKABLE QVariantMap sell(const QVariant &units, const QVariant &buyPrice, const QVariant &sellPrice,
        bool institutional, bool overYear, const QVariant &brokerPct, const QVariant &sebonPct,
        const QVariant &dpFee) const;
    // type "Bonus Share" or "Right Share" (a right share subscribed at Rs 100).
    Q_INVOKABLE QVariantMap adjustment(const QString &type, const QVariant &price, const QVariant &percent) const;
    // Adds chart: {value, invested} (reals for drawing); DeskSipMonths lists the months.
    Q_INVOKABLE QVariantMap sip(const QVariant &monthly, const QVariant &yearlyPct, const QVariant &years) const;
    Q_INVOKABLE QVariantMap graham(const QVariant &eps, const QVariant &bookValue) const;
    // buys: [{units, price}].
    Q_INVOKABLE QVariantMap average(const QVariantList &buys) const;
    // The risk-reward planner: the check message, or the result with its
    // rating, warnings, summary lines, position and fees lines and the map.
    Q_INVOKABLE QVariantMap riskReward(
        const QVariant &capital, const QVariant &entry, const QVariant &stop, const QVariant &target) const;
    // "-5.00%  ·  Rs 5.00" for a level below (stop side) or above the entry; "" otherwise.
    Q_INVOKABLE QString gap(const QVariant &entry, const QVariant &level, bool stopSide) const;
    Q_INVOKABLE QString rs(const QVariant &value) const;
    // The live stock of a symbol (letter case ignored), or null.
    Q_INVOKABLE QVariant liveStock(tessaron::StockNotifier *stocks, const QString &symbol) const;

    // A box's value: none for null, undefined, not-a-number or anything else.
    static std::optional<Decimal> boxValue(const QVariant &value);
};

// A SIP's months for the month table, each row {month, invested, earned,
// balance} formatted only when the table shows it, so a 50-year plan costs
// its arithmetic and the visible rows' text.
class DeskSipMonths : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    // [monthly, yearly per cent, years], each a number or null.
    Q_PROPERTY(QVariantList inputs READ inputs WRITE setInputs NOTIFY inputsChanged)
public:
    explicit DeskSipMonths(QObject *parent = nullptr);

    const QVariantList &inputs() const { return m_inputs; }
    void setInputs(const QVariantList &inputs);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void inputsChanged();

private:
    QVariantList m_inputs;
    QList<DeskCalcMath::SipMonth> m_months;
};

} // namespace tessaron
