#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

namespace smkit {
// The broker as a row names it: the short name, else "Broker " and the id,
// else "Unknown broker".
QString brokerLabel(const QString &brokerId, const QString &brokerName);
// "1D" -> "1 day", "3M" -> "3 months"; empty for a code no period has.
QString periodLabel(const QString &duration);
// The empty table's text for a query: No match for "nabil".
QString noMatchText(const QString &query);
// How much of a share bar a share fills on a scale (both in percent), 0 to 1;
// nothing on a scale that is not above 0.
double shareFill(double share, double scale);
} // namespace smkit

// QML face of the smart-money kit's wording:
//   SmKit.brokerLabel("58", "  ") -> "Broker 58"
//   SmKit.periodOptions(["1D", "1W"]) -> [{value: "1D", label: "1 day"}, {value: "1W", label: "1 week"}]
class SmKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    Q_INVOKABLE static QString brokerLabel(const QString &brokerId, const QString &brokerName)
    {
        return smkit::brokerLabel(brokerId, brokerName);
    }
    Q_INVOKABLE static QVariantList periodOptions(const QStringList &durations);
    // Every period the server serves, "1D" to "1Y".
    Q_INVOKABLE static QStringList allPeriods();
    Q_INVOKABLE static QString noMatchText(const QString &query) { return smkit::noMatchText(query); }
    Q_INVOKABLE static double shareFill(double share, double scale) { return smkit::shareFill(share, scale); }
};

} // namespace tessaron
