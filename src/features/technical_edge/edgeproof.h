#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class StockSignals;
class StateNotifier;

// A price the tab's words lean on, drawn over the chart. Its tone names the
// colour: "loss", "brand" or "amber".
struct EdgeProofLevel {
    double price = 0;
    QString label;
    QString tone;
    bool operator==(const EdgeProofLevel &) const = default;
};

// At most four: the nearest resistance ("R"), the nearest support ("S"), the
// Fibonacci level under test and the latest Dow break ("Broke").
QList<EdgeProofLevel> edgeProofLevels(const StockSignals &doc);

// What the proof chart shows of its daily series (a FeatureChartSeriesWatch's
// notifier): "loading", "error", "short" (under four valued points) or
// "chart", with the points' values and the first and last days.
class EdgeProofSeries : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::StateNotifier *source READ source WRITE setSource NOTIFY changed)
    Q_PROPERTY(QString body READ body NOTIFY changed)
    Q_PROPERTY(QVariantList values READ values NOTIFY changed)
    Q_PROPERTY(QString firstDay READ firstDay NOTIFY changed)
    Q_PROPERTY(QString lastDay READ lastDay NOTIFY changed)
public:
    explicit EdgeProofSeries(QObject *parent = nullptr) : QObject(parent) { }

    // Out of line: the notifier is only declared here.
    StateNotifier *source() const;
    void setSource(StateNotifier *source);
    QString body() const;
    const QVariantList &values() const { return m_values; }
    const QString &firstDay() const { return m_firstDay; }
    const QString &lastDay() const { return m_lastDay; }

Q_SIGNALS:
    void changed();

private:
    void read();

    QPointer<StateNotifier> m_source;
    QMetaObject::Connection m_connection;
    QVariantList m_values;
    QString m_firstDay;
    QString m_lastDay;
};

} // namespace tessaron
