#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;
class DowSignal;
struct DowMetric;

// A row as QML hands it over: a DowSignal of a rows model, or a plain map.
DowSignal dowRowOf(const QVariant &row);
// Metrics as QML reads them: { label, value, tone }.
QVariantList dowMetricList(const QList<DowMetric> &metrics);

// QML's DowKit: the Dow pages' wording over a row (a DowSignal from the rows
// model) and a kind name ("level" ...). Metrics come as { label, value, tone }.
class DowKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ~DowKit() override;
    static DowKit *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QStringList kinds() const;
    Q_INVOKABLE QString kindLabel(const QString &kind) const;
    Q_INVOKABLE QString legend(const QString &kind) const;
    // What the kind's scan looks for, in a line.
    Q_INVOKABLE QStringList signalTypes(const QString &kind) const;
    Q_INVOKABLE QString signalLabel(const QString &type) const;
    Q_INVOKABLE QString signalBlurb(const QString &type) const;
    Q_INVOKABLE bool isBullish(const QString &type) const;
    Q_INVOKABLE bool isBreak(const QString &type) const;
    Q_INVOKABLE QString sortLabel(const QString &key) const;
    Q_INVOKABLE QString rs(double price) const;
    Q_INVOKABLE QString dateLabel(const QString &text) const;
    Q_INVOKABLE QString freshLabel(const QVariant &days) const;
    Q_INVOKABLE QString awayText(double distancePct) const;

    Q_INVOKABLE QVariantList rowMetrics(const QString &kind, const QVariant &row) const;
    Q_INVOKABLE QVariantMap thirdStat(const QString &kind, const QVariant &row) const;
    Q_INVOKABLE QVariantList detailStats(const QString &kind, const QVariant &row) const;
    // The row's parts as plain maps; null when the row has none.
    Q_INVOKABLE QVariant zone(const QVariant &row) const;
    Q_INVOKABLE QVariant anchor(const QVariant &row, const QString &which) const;
    Q_INVOKABLE QVariantList targets(const QVariant &row) const;
    Q_INVOKABLE QVariant stop(const QVariant &row) const;
    Q_INVOKABLE QVariant volumeConfirmed(const QVariant &row) const;

    Q_INVOKABLE QString deskTitle(const QString &kind, const QString &type, int count) const;
    Q_INVOKABLE QString when(const QVariant &row) const;
    // { id, title, width (-1: flexible), priority } of the columns that fit.
    Q_INVOKABLE QVariantList deskColumns(const QString &kind, const QString &type, double width) const;
    Q_INVOKABLE QVariantList deskFacts(const QString &kind, const QVariant &row) const;
    Q_INVOKABLE QVariantList deskTargets(const QString &kind, const QVariant &row) const;

private:
    explicit DowKit(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
