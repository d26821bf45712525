#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace tessaron {

struct AlphaSlot;

// What the alpha plan's cards say and show, decided here once.
namespace alphawords {

struct Today {
    QString headline;
    QString sentence;
    bool operator==(const Today &) const = default;
};
// The today card from the exit and holding counts, the cash share and the
// market; without a market reading the words that rest on it are left out.
Today today(qsizetype exits, qsizetype holdings, double cashPct, std::optional<bool> riskOn);

// The money split: cash within 0..100, the rest in stocks.
struct Split {
    double cash = 0;
    double stocks = 0;
};
Split split(double cashPct);

// "+0.00% today", "-1.23% today".
QString change(double changePct);
// "3 days left to act", "1 day left to act"; "Deadline today" from 0 down.
QString deadline(qint64 days);
// The fold-out's label and value rows, each only when its value is there.
QList<std::pair<QString, QString>> details(const AlphaSlot &slot);

// The market trend card: shown from two days of breadth on, rising when the
// last day is at least the first.
struct Trend {
    bool shown = false;
    bool rising = false;
    QString since; // "30 days ago"
};
Trend trend(const QList<double> &series);

} // namespace alphawords

// QML: AlphaWords.split(cashPct) {cash, stocks}; .price(ltp) "Rs 1,234.5";
// .change(pct); .deadline(days); .details(slot) [{label, value}];
// .trend(series) {shown, rising, since}. The today card's words are the plan
// notifier's own (StrategiesNotifier.today).
class AlphaWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;
    Q_INVOKABLE QVariantMap split(double cashPct) const;
    Q_INVOKABLE QString price(double ltp) const;
    Q_INVOKABLE QString change(double changePct) const { return alphawords::change(changePct); }
    Q_INVOKABLE QString deadline(int days) const { return alphawords::deadline(days); }
    // The slot as the plan notifier hands it over.
    Q_INVOKABLE QVariantList details(const QVariantMap &slot) const;
    Q_INVOKABLE QVariantMap trend(const QVariantList &series) const;
};

} // namespace tessaron
