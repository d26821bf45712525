#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// QML's EdgeKit: the technical edge tab's formats and the Dow tiles'
// wording. A kind is named by its key ("level" ...); a row is a Dow row as
// the document's dowRows() hands it over.
class EdgeKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EdgeKit *create(QQmlEngine *, QJSEngine *);

    Q_INVOKABLE QString rs(double price) const;
    Q_INVOKABLE QString signedPct(double value) const;
    Q_INVOKABLE QString dateLabel(const QString &day) const;
    Q_INVOKABLE QString dowTitle(const QString &kind) const;
    Q_INVOKABLE QString dowLabel(const QString &code) const;
    Q_INVOKABLE bool dowBullish(const QString &code) const;
    // { label, value } three times.
    Q_INVOKABLE QVariantList dowMetrics(const QString &kind, const QVariant &row) const;
    // The swing kind's targets: { label, price, upside } texts; none for the other kinds.
    Q_INVOKABLE QVariantList dowTargets(const QString &kind, const QVariant &row) const;

    // The verdict card's figures over a technicalSummary section: score,
    // sweep, tone, word, sentence, confidence, bullCount, bearCount, tugBull,
    // tugBear, votes, components, hasContext, rangeText, rangePct, low, high,
    // swingText.
    Q_INVOKABLE QVariantMap verdict(const QVariant &summary) const;

    // The next-session odds card's figures over a candlePredict section.
    Q_INVOKABLE QVariantMap odds(const QVariant &candlePredict) const;
    // The seasonality brief card's words over a seasonality section (edgeSeasonality).
    Q_INVOKABLE QVariantMap seasonality(const QVariant &brief) const;
    // The levels card's figures over a document (edgeLevels).
    Q_INVOKABLE QVariantMap levels(const QVariant &document) const;
    // The live card's figures over a live section (edgeLive).
    Q_INVOKABLE QVariantMap live(const QVariant &live) const;
    // The proof chart's levels of a document: { price, label, tone, short }.
    Q_INVOKABLE QVariantList proofLevels(const QVariant &document) const;
    Q_INVOKABLE QString shortPrice(double value) const;

private:
    explicit EdgeKit(QObject *parent = nullptr) : QObject(parent) { }
};

} // namespace tessaron
