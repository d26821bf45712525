#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

class Clock;

// QML's TrendlineKit: the trendline pages' wording over a row (a DowSignal
// of the rows model). Metrics come as { label, value, tone }.
class TrendlineKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ~TrendlineKit() override;
    static TrendlineKit *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QStringList signalTypes() const;
    Q_INVOKABLE QString sortLabel(const QString &key) const;
    Q_INVOKABLE QString badge(const QString &type) const;
    Q_INVOKABLE QString lineWord(const QVariant &row) const;
    Q_INVOKABLE QString brokeLine(const QVariant &row) const;
    Q_INVOKABLE QVariantList cardStats(const QVariant &row) const;
    Q_INVOKABLE QVariantList footerStats(const QVariant &row) const;
    Q_INVOKABLE QVariantList sheetStats(const QVariant &row) const;

    Q_INVOKABLE QString deskTitle(const QString &type, int count) const;
    // { id, title, width (-1: flexible), priority }, before fitting.
    Q_INVOKABLE QVariantList deskColumns(const QString &type) const;
    Q_INVOKABLE QVariantList deskFacts(const QVariant &row) const;

private:
    explicit TrendlineKit(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
