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

// QML's ConsolidationKit: the box scanner's wording over a band key, a score
// or a row (a ConsolidationRow from the rows model, or a table row's roles).
class ConsolidationKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    ~ConsolidationKit() override;
    static ConsolidationKit *create(QQmlEngine *engine, QJSEngine *);

    Q_INVOKABLE QStringList bands() const;
    Q_INVOKABLE QString bandLabel(const QString &band) const;
    Q_INVOKABLE QString bandSentence(const QString &band) const;
    Q_INVOKABLE QString bandWord(const QString &band) const;
    // "tight", "good", "loose", and the word users read.
    Q_INVOKABLE QString tier(int score) const;
    Q_INVOKABLE QString tierWord(int score) const;
    Q_INVOKABLE QString tightFace(double maxWidthPct) const;
    Q_INVOKABLE QString lengthFace(int window) const;
    Q_INVOKABLE QString sortFace(const QString &key) const;
    Q_INVOKABLE QString sortLabel(const QString &key) const;
    Q_INVOKABLE QString lengthTab(int window) const;
    // total: a number, or undefined without an answer.
    Q_INVOKABLE QString overviewTitle(bool scanning, const QVariant &total) const;
    Q_INVOKABLE QString meaning(const QVariant &row) const;
    Q_INVOKABLE QString deskTitle(int count, const QString &band) const;
    Q_INVOKABLE QString emptyTitle(const QString &band) const;
    Q_INVOKABLE QString toCeiling(double distanceToBreakoutPct) const;
    Q_INVOKABLE QString toFloor(double distanceToBreakdownPct) const;
    // The desk columns: { id, title, width (-1: flexible), priority }, so that
    // the table and its fitting read one table.
    Q_INVOKABLE QVariantList deskColumns() const;
    Q_INVOKABLE QVariantList facts(const QVariant &row) const;

private:
    explicit ConsolidationKit(std::shared_ptr<Clock> clock);
    std::shared_ptr<Clock> m_clock;
};

} // namespace tessaron
