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

// QML's StrongKit: the strong trend pages' wording over a row (a StrongRow
// of the rows model) and the query's proximity kind (null for none).
// Metrics come as { label, value, tone }.
class StrongKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ~StrongKit() override;
    static StrongKit *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QString classLabel(const QString &cls) const;
    Q_INVOKABLE QString proximityLabel(const QString &kind) const;
    Q_INVOKABLE QString proximityShort(const QString &kind) const;
    Q_INVOKABLE QStringList sortKeys() const;
    Q_INVOKABLE QString sortLabel(const QString &key) const;
    Q_INVOKABLE QString deskSortLabel(const QString &key) const;
    Q_INVOKABLE QString statValue(const QVariant &value) const;
    Q_INVOKABLE QString proximityCaption(const QVariant &row, const QVariant &kind) const;
    Q_INVOKABLE QString footer(const QVariant &row) const;
    Q_INVOKABLE int segments(const QVariant &row) const;
    Q_INVOKABLE QString emptyTitle(const QString &cls, const QVariant &kind) const;
    Q_INVOKABLE QString emptyMessage(const QVariant &kind) const;
    Q_INVOKABLE QString countWords(int count) const;

    Q_INVOKABLE QVariantList detailStats(const QVariant &row) const;
    Q_INVOKABLE QString subtitle(const QVariant &row) const;
    // { label, text, tone } of every swing, oldest first.
    Q_INVOKABLE QVariantList swings(const QVariant &row) const;

    Q_INVOKABLE QString deskTitle(int count, bool isUp) const;
    Q_INVOKABLE QString deskEmptyTitle(const QString &cls, const QVariant &kind) const;
    Q_INVOKABLE QString calloutBody(const QVariant &row) const;
    Q_INVOKABLE QString classSentence(const QString &cls) const;
    Q_INVOKABLE QString moveTone(double move) const;
    Q_INVOKABLE QVariantList deskFacts(const QVariant &row, const QVariant &kind) const;
    Q_INVOKABLE QVariantList deskSwings(const QVariant &row) const;
    // { id, title, width (-1: flexible), priority, tooltip } of the columns that fit.
    Q_INVOKABLE QVariantList deskColumns(const QVariant &kind, bool isUp, double width) const;
    // The row's distance for the kind, sign dropped; undefined without one.
    Q_INVOKABLE QVariant distance(const QVariant &row, const QVariant &kind) const;

private:
    explicit StrongKit(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
