#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The figures of the research pages. Every rounding goes through Decimal,
// halfway away from zero, so a level shows the digits it was typed with.
namespace research {

// Exactly `decimals` places, no grouping; "NaN" for a value that is not finite.
QString fixed(double value, int decimals);
// A full amount in the shared money style with two decimals: "Rs 1,234.50",
// "-Rs 0.10"; with `decimals` 0, whole rupees: "Rs 5,000".
QString rupees(double value, int decimals = 2);
// "+" from zero up, "-" below; `decimals` places, then "%".
QString signedPercent(double value, int decimals = 2);
// "Mar 7, 2025" from the time's own (Nepal) fields.
QString dayText(const QDateTime &time);
// A weekly turnover in the market's one compact rule: "Rs 345.00 Cr".
QString turnover(double value);

// A level against a reference price: its distance in percent of the price
// (0 without a price), the text ("-" without a price) and whether the
// price has reached it.
struct LevelMeasure {
    double distance = 0;
    QString text;
    bool reached = false;
};
LevelMeasure measureLevel(double level, double reference, bool support);

} // namespace research

// The same figures for QML: ResearchFormat.rupees(value), ...
class ResearchFormat : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit ResearchFormat(QObject *parent = nullptr) : QObject(parent) { }

    Q_INVOKABLE QString fixed(double value, int decimals) const { return research::fixed(value, decimals); }
    Q_INVOKABLE QString rupees(double value, int decimals = 2) const { return research::rupees(value, decimals); }
    Q_INVOKABLE QString signedPercent(double value, int decimals = 2) const
    {
        return research::signedPercent(value, decimals);
    }
    Q_INVOKABLE QString turnover(double value) const { return research::turnover(value); }
    // {distance, text, reached}
    Q_INVOKABLE QVariantMap measure(double level, double reference, bool support) const;
};

} // namespace tessaron
