#pragma once

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// The lab's ready-made strategies, in the order of the hub's tabs.
enum class StrategyKind { alpha, lowVol, conservative, bookClosure, trendPullback, supportBounce };

struct StrategyKindInfo {
    QString key; // in links: "low-vol"
    QString path; // the REST path of its result
    QString shortName; // tab label and page title
    QString title; // banner and header heading
    QString description;
    QString icon;
    bool restsInWeakMarket = false;
    bool flagship = false;
};

QList<StrategyKind> strategyKinds();
const StrategyKindInfo &strategyKindInfo(StrategyKind kind);
// The kind whose key is the text trimmed and lower-cased; alpha for any other text.
StrategyKind strategyKindFromKey(const QString &text);
// The description with the most characters, the earlier kind's on a tie: the
// banner reserves its height so that switching tabs never moves the page.
const QString &strategyLongestDescription();
// The kind's texts as QML reads them.
QVariantMap strategyKindMap(StrategyKind kind);

// One position of the alpha plan.
struct AlphaSlot {
    QString slot; // "event" or "core"
    QString symbol;
    QString companyName;
    QString sector;
    double ltp = 0;
    double changePct = 0;
    std::optional<double> weightPct, totalDividendPct, bonusPct, cashPct;
    std::optional<QString> bookClosureDate;
    std::optional<qint64> daysToBookClose;
    std::optional<double> annVolPct, avgTurnover20;

    bool operator==(const AlphaSlot &) const = default;
    static AlphaSlot fromJson(const QJsonObject &json);
    // A dividend position, also when the server labelled it otherwise.
    bool isEvent() const { return slot == QLatin1String("event") || totalDividendPct.has_value(); }
    // Absent figures are null.
    QVariantMap toVariantMap() const;
};

// The alpha plan of "/api/strategies/alpha".
struct AlphaResponse {
    QList<AlphaSlot> event;
    QList<AlphaSlot> core;
    QList<AlphaSlot> exitNow;
    double cashPct = 0;

    bool operator==(const AlphaResponse &) const = default;
    static AlphaResponse fromJson(const QJsonObject &json);
    // What the page shows while no plan has loaded: nothing held, all in cash.
    static AlphaResponse empty();
    QList<AlphaSlot> holdings() const { return event + core; }
    bool isAllCash() const { return event.isEmpty() && core.isEmpty(); }
};

// The market breadth of "/api/strategies/breadth": how many stocks close above their average.
struct BreadthResponse {
    QString asOf;
    QString state = QStringLiteral("risk-off");
    double pctAbove = 0;
    QList<double> series; // one pctAbove a day, oldest first

    bool operator==(const BreadthResponse &) const = default;
    static BreadthResponse fromJson(const QJsonObject &json);
    bool isRiskOn() const { return state.toLower() == QLatin1String("risk-on"); }
};

// One stock row of a strategy's result, with every figure the cards may show.
struct StrategyRow {
    QString symbol;
    QString companyName;
    QString sector;
    double ltp = 0;
    double changePct = 0;
    std::optional<double> annVolPct, dailyVolPct, momPct, divYieldPct;
    std::optional<qint64> volRank, momRank, yieldRank;
    std::optional<double> avgTurnover20, totalDividendPct, bonusPct, cashPct;
    std::optional<QString> bookClosureDate;
    std::optional<qint64> daysToBookClose;
    std::optional<QString> phase, action;
    std::optional<double> ma, distanceToMaPct, maSlope20dPct, support;
    std::optional<qint64> touches;
    std::optional<QString> candle;
    std::optional<double> stop, target, rewardRisk;

    bool operator==(const StrategyRow &) const = default;
    static StrategyRow fromJson(const QJsonObject &json);
    // Every field by its JSON key; absent ones null.
    QVariantMap toVariantMap() const;
};

// The result of one strategy, read with the kind it was asked for.
struct StrategyResult {
    QString signal;
    QList<StrategyRow> rows;
    QList<StrategyRow> candidates;
    QString warning;
    bool resting = false; // a weak market: the kind rests and the server says why

    bool operator==(const StrategyResult &) const = default;
    static StrategyResult fromJson(const QJsonObject &json, StrategyKind kind);
    bool isCash() const { return signal.toLower() == QLatin1String("cash"); }
};

// What a strategy notifier publishes.
struct StrategyState {
    std::optional<StrategyResult> result;
    bool isLoading = true;
    bool isRefreshing = false;
    std::optional<QString> error;

    bool operator==(const StrategyState &) const = default;
    // An absent result or error keeps the old one; clearError drops the error whatever is given.
    StrategyState copyWith(bool loading, bool refreshing, std::optional<StrategyResult> newResult = std::nullopt,
        std::optional<QString> newError = std::nullopt, bool clearError = false) const;
};

} // namespace tessaron
