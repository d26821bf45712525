#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The crossover scanner's wording, shared by the phone and desktop layouts.
class EmaWords : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    static EmaWords *create(QQmlEngine *, QJSEngine *) { return new EmaWords; }

    // "—" for 0, two decimals below 1,000, grouped thousands from there.
    Q_INVOKABLE static QString price(const QVariant &value);
    // "+" for 0 and up, two decimals, "%".
    Q_INVOKABLE static QString signedPct(const QVariant &value);
    // 0: "1D"/"DAILY" and anything else, 1: "1W"/"WEEKLY", 2: "1M"/"MONTHLY".
    Q_INVOKABLE static int timeframeIndex(const QString &timeframe);
    Q_INVOKABLE static QString frameWord(const QString &timeframe);
    // The timeframe a query's one stands for: "1D", "1W" or "1M".
    Q_INVOKABLE static QString frameChoice(const QString &timeframe);
    // Whether the offered timeframes fit a segmented control: at most three,
    // the query's choice among them; otherwise they are an option list.
    Q_INVOKABLE static bool framesFitSegments(const QStringList &offered, const QString &timeframe);
    // The mobile badge: "Today", "1d ago", "5d ago", with "d MMM · " before it when dated.
    Q_INVOKABLE static QString crossBadge(const QVariant &days, const QVariant &date);
    // The desktop column: "-", "Today", "1 day ago", "5 days ago".
    Q_INVOKABLE static QString crossAge(const QVariant &days);
    // "Crossed today (bullish)", "Crossed 1 day ago (...)", "Crossed 5 days ago (...)".
    Q_INVOKABLE static QString crossedText(const QVariant &days, const QString &kind);
    // "12 bullish crossovers", "1 bearish crossover".
    Q_INVOKABLE static QString resultTitle(int count, const QString &direction);
    // "EMA 9/20 · bullish", with " · price filter on".
    Q_INVOKABLE static QString setupSummary(
        const QString &indicator, int fast, int slow, const QString &direction, bool priceFilter);
    // "Mar 5", or "Latest" without a date.
    Q_INVOKABLE static QString datePill(const QVariant &date);
    // The app bar's "About this scanner" text.
    Q_INVOKABLE static QString explainer();
};

} // namespace tessaron
