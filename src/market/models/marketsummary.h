#pragma once

#include <QDateTime>
#include <QJsonObject>
#include <QMetaType>
#include <QString>

#include <optional>

namespace tessaron {

// The one market-wide record: totals, advances and declines, the market
// status ("open" or "closed") and the as-of text shown beside live data.
struct MarketSummary {
    Q_GADGET
    Q_PROPERTY(double totalTurnover MEMBER totalTurnover)
    Q_PROPERTY(qint64 totalTradedShares MEMBER totalTradedShares)
    Q_PROPERTY(qint64 totalTransactions MEMBER totalTransactions)
    Q_PROPERTY(qint64 totalScriptsTraded MEMBER totalScriptsTraded)
    Q_PROPERTY(qint64 increased MEMBER increased)
    Q_PROPERTY(qint64 declined MEMBER declined)
    Q_PROPERTY(qint64 unchanged MEMBER unchanged)
    Q_PROPERTY(qint64 positiveCircuit MEMBER positiveCircuit)
    Q_PROPERTY(qint64 negativeCircuit MEMBER negativeCircuit)
    Q_PROPERTY(QString marketStatus MEMBER marketStatus)
    Q_PROPERTY(QString marketStatusMessage MEMBER marketStatusMessage)
    Q_PROPERTY(bool isTradingDay MEMBER isTradingDay)
    Q_PROPERTY(bool isOpen READ isOpen)
    Q_PROPERTY(QString lastUpdatedFormatted READ lastUpdatedFormattedText)
    Q_PROPERTY(QString asOf READ asOfText)

public:
    double totalTurnover = 0;
    qint64 totalTradedShares = 0;
    qint64 totalTransactions = 0;
    qint64 totalScriptsTraded = 0;
    qint64 increased = 0;
    qint64 declined = 0;
    qint64 unchanged = 0;
    qint64 positiveCircuit = 0;
    qint64 negativeCircuit = 0;
    QString marketStatus = QStringLiteral("closed");
    QString marketStatusMessage = QStringLiteral("Market Closed");
    bool isTradingDay = false;
    std::optional<QString> lastUpdatedFormatted;
    std::optional<QString> asOf;
    std::optional<QDateTime> updatedAt; // UTC

    // Totals 0, closed, not a trading day, nothing dated: what a status event
    // applies to when no summary has come yet.
    static MarketSummary empty() { return {}; }

    // The nine numeric keys are required numbers; throws JsonReadError naming
    // the key otherwise (also for an "updatedAt" that is not an ISO-8601 time).
    static MarketSummary fromJson(const QJsonObject &json);
    // All fifteen keys; absent values as null, "updatedAt" as ISO-8601 UTC.
    QJsonObject toJson() const;
    // "MarketSummary(totalTurnover: 1.0, ...)" for log lines.
    QString toString() const;
    static const char *typeName() { return "MarketSummary"; }

    // The key that caches of market-dependent data use: the UTC ISO-8601 text
    // of updatedAt when known, else asOf.
    std::optional<QString> freshnessKey() const;

    bool isOpen() const { return marketStatus == QLatin1String("open"); }
    QString lastUpdatedFormattedText() const { return lastUpdatedFormatted.value_or(QString()); }
    QString asOfText() const { return asOf.value_or(QString()); }

    // Out of line, with the comparison: a record this wide costs every unit
    // that copies, moves or compares one a good deal of code otherwise.
    MarketSummary();
    MarketSummary(const MarketSummary &);
    MarketSummary(MarketSummary &&) noexcept;
    MarketSummary &operator=(const MarketSummary &);
    MarketSummary &operator=(MarketSummary &&) noexcept;
    ~MarketSummary();

    bool operator==(const MarketSummary &) const;
};

size_t qHash(const MarketSummary &summary, size_t seed = 0);

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::MarketSummary)
