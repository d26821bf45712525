#pragma once

#include "features/smc/smcconcept.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

// The price text of every smart-money screen: "—" for none and 0, else the
// shared price figure (two decimals, Indian grouping).
QString smcFmt(std::optional<double> value);
// A day's change or a distance: "+" above zero, "−" (U+2212) below, no sign at
// zero, by the unrounded value; one decimal and "%" (-0.04 gives "−0.0%").
QString smcSignedPct(double value);

enum class SmcBucketSide { bullish, bearish, neutral };
// By key alone, the same for every concept: "BOS", "bullish", "demand" and
// "buy" are bullish, "CHoCH", "bearish", "supply" and "sell" bearish.
SmcBucketSide smcBucketSide(const QString &key);
// The label of the concept's bucket with the key, else the key itself.
QString smcBucketLabel(SmcConcept kind, const QString &key);
// "gain", "loss" or "brand" (neutral keys).
QString smcBucketTone(const QString &key);
QString smcBucketIcon(const QString &key);

// QML's SmcKit: the concepts' constants, the bucket wording and colours, the
// price format and the teaching texts, shared by the mobile and desktop pages.
// A concept is named as SmcConcepts spells it ("orderBlocks"); an unknown
// name reads as structure.
class SmcKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // The concept names in tab order.
    Q_PROPERTY(QStringList concepts READ concepts CONSTANT)
    Q_PROPERTY(QString brandColor READ brandColor CONSTANT)
public:
    using QObject::QObject;

    static QStringList concepts();
    static QString brandColor() { return QStringLiteral("#009E72"); }

    // A number, or null/undefined for none.
    Q_INVOKABLE static QString fmt(const QVariant &value);
    Q_INVOKABLE static QString signedPct(double value) { return smcSignedPct(value); }
    Q_INVOKABLE static QString title(const QString &name);
    Q_INVOKABLE static QString tabLabel(const QString &name);
    Q_INVOKABLE static QString icon(const QString &name);
    Q_INVOKABLE static QString segment(const QString &name);
    // Empty: no freshness switch.
    Q_INVOKABLE static QString freshParam(const QString &name);
    // {key, label} in display order.
    Q_INVOKABLE static QVariantList sortOptions(const QString &name);
    Q_INVOKABLE static QString sortLabel(const QString &name, const QString &key);
    // {key, label, caption, tone, icon} in display order.
    Q_INVOKABLE static QVariantList buckets(const QString &name);
    Q_INVOKABLE static QString bucketLabel(const QString &name, const QString &key);
    // The caption of the concept's bucket with the key; empty when none has it.
    Q_INVOKABLE static QString bucketCaption(const QString &name, const QString &key);
    // "bullish", "bearish" or "neutral".
    Q_INVOKABLE static QString bucketSide(const QString &key);
    Q_INVOKABLE static QString bucketTone(const QString &key) { return smcBucketTone(key); }
    Q_INVOKABLE static QString bucketIcon(const QString &key) { return smcBucketIcon(key); }
    // The sum of the counts of the concept's bucket keys; null when the
    // counts are empty. `counts` maps keys to numbers.
    Q_INVOKABLE static QVariant bucketTotal(const QString &name, const QVariantMap &counts);
    // The teaching texts: {tagline, whatItIs, howToRead, newToThis, ifYouTrade, terms: [{term, meaning}]}.
    Q_INVOKABLE static QVariantMap education(const QString &name);
    // The row's chart overlay (an SmcRow or a map of its roles), for SmcCandleChart.
    Q_INVOKABLE static QVariant overlay(const QVariant &row);
    // The freshness switch's title and hint ("Fresh only", "Hide blocks ..."); empty for none.
    Q_INVOKABLE static QString freshTitle(const QString &name);
    Q_INVOKABLE static QString freshHint(const QString &name);
};

} // namespace tessaron
