/*
 * Declares the object through which QML reads the scanner's texts, along with two free functions
 * that C++ can call without it. Its methods are const and it has no fields, so each result depends
 * only on the arguments and bindings need no change signal from it. Keys and kinds are passed as
 * plain strings, which spares QML from knowing the C++ enum.
 */
#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

// Forward declarations are enough because create only names pointers to these types and never uses
// them.
class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The page's texts by kind: title, subtitle and the explainer.
QString marketScannerSubtitle(const QString &kind);
QString marketScannerExplainer(const QString &kind);

// QML's MarketScanWords: the level scanner's wording (marketscannerwording.h)
// for the page's components.
class MarketScanWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    // The QML engine calls this to obtain the singleton. The object is made without a parent
    // because the engine takes ownership of what a singleton factory returns.
    static MarketScanWords *create(QQmlEngine *, QJSEngine *) { return new MarketScanWords; }

    Q_INVOKABLE QString title(const QString &kind) const;
    Q_INVOKABLE QString subtitle(const QString &kind) const { return marketScannerSubtitle(kind); }
    Q_INVOKABLE QString explainer(const QString &kind) const { return marketScannerExplainer(kind); }
    Q_INVOKABLE QString icon(const QString &kind) const;
    Q_INVOKABLE QString pct(double fraction) const;
    Q_INVOKABLE QString ratio(double value) const;
    Q_INVOKABLE QString pivotMethodLabel(const QString &method) const;
    Q_INVOKABLE QString periodLabel(const QString &period) const;
    Q_INVOKABLE QString deskTimeframeLabel(const QString &timeframe) const;
    Q_INVOKABLE QString pivotLevelTone(const QString &key) const;
    Q_INVOKABLE QString fibModeLabel(const QString &mode) const;
    Q_INVOKABLE QString deskFibModeLabel(const QString &mode) const;
    Q_INVOKABLE QString swingSizeLabel(const QString &key) const;
    Q_INVOKABLE QString deskSwingSizeLabel(const QString &key) const;
    Q_INVOKABLE QString tierLabel(const QString &tier) const;
    Q_INVOKABLE QString tierTone(const QString &tier) const;
    Q_INVOKABLE QString tierHint(const QString &tier) const;
    // The value is a QVariant, not a double, so that a missing one can be told apart from zero.
    Q_INVOKABLE QString fixedPct(const QVariant &value, int decimals) const;
    // The first fraction within 0.0001 of the current one; -1 when none is.
    Q_INVOKABLE int percentChoice(const QVariantList &fractions, double current) const;
};

} // namespace tessaron
