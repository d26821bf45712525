#pragma once

#include "core/network/rest/restrequest.h"

#include <QByteArrayView>
#include <QDate>
#include <QHash>
#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

class QJsonObject;

namespace tessaron {

// The MACD periods the server uses.
struct MacdConfig {
    int fast = 12;
    int slow = 26;
    int signal = 9;

    // "12 / 26 / 9".
    QString label() const;
    bool operator==(const MacdConfig &) const = default;
};

// One MACD event a scan can look for.
struct MacdSignalOption {
    QString key;
    QString label;
    QString description;
    bool operator==(const MacdSignalOption &) const = default;
};

// One divergence or confirmation between price and MACD.
struct MacdDivergence {
    QString key;
    QString label;
    QString signal; // a short reading, "Bounce incoming"
    bool operator==(const MacdDivergence &) const = default;
};

// The filter document of "/api/macd/list".
struct MacdDiscovery {
    MacdConfig config;
    QStringList timeframes;
    QList<MacdSignalOption> options; // "signals" of the reply
    QList<MacdDivergence> divergence;
    QStringList sectors;

    static MacdDiscovery fromJson(const QJsonObject &json);
    // The copy the tool works on when the server's cannot be had.
    static MacdDiscovery builtIn();
    // Each list the server left empty comes from the built-in copy.
    MacdDiscovery mergedWithBuiltIn() const;
    std::optional<MacdSignalOption> signalByKey(const QString &key) const;
    std::optional<MacdDivergence> divergenceByKey(const QString &key) const;
    bool operator==(const MacdDiscovery &) const = default;
};

// The filter of one scan.
struct MacdScanQuery {
    QString signalKey = QStringLiteral("bullish_crossover");
    QString timeframe = QStringLiteral("daily");
    std::optional<QString> divergenceKey; // none: any divergence
    std::optional<QString> sector; // none: every sector

    // "signal", "timeframe", then "divergence" and "sector" when set and not empty.
    RestQuery toQueryParameters() const;
    // The query moved onto what the discovery offers: an unknown signal
    // becomes the first offered, an unlisted timeframe the first listed.
    MacdScanQuery fittedTo(const MacdDiscovery &discovery) const;
    bool operator==(const MacdScanQuery &) const = default;
};

// One matching stock of a scan; values the reply lacks read 0.
struct MacdStockResult {
    QString symbol;
    QString companyName;
    QString sector;
    double macd = 0;
    double signal = 0;
    double histogram = 0;
    std::optional<QString> divergence;

    static MacdStockResult fromJson(const QJsonObject &json);
    bool operator==(const MacdStockResult &) const = default;
};

// The reply of "/api/macd/scan".
struct MacdScanResponse {
    std::optional<QDate> date; // the trading day read
    QList<MacdStockResult> results;

    static MacdScanResponse fromJson(const QJsonObject &json);
    bool operator==(const MacdScanResponse &) const = default;
};

// One stock's MACD now, with the signals that hold for it.
struct MacdSymbolSnapshot {
    QString symbol;
    QString timeframe;
    std::optional<double> macd, signal, histogram;
    QList<std::pair<QString, bool>> flags; // "signals" of the reply, by key
    std::optional<QString> divergence;

    // `reply` is the text `json` was read from: the flags' order comes from
    // it, as the object keeps its keys sorted.
    static MacdSymbolSnapshot fromJson(const QJsonObject &json, QByteArrayView reply);
    // The keys whose flag is set, in reply order.
    QStringList activeSignals() const;
    bool operator==(const MacdSymbolSnapshot &) const = default;
};

// Optional text: blank and "null" in any case read as none.
std::optional<QString> macdNullableText(const QJsonValue &value);
// A failed reply's sentence: "message" (else "error") or a text body, its
// machine code worded; none when the body names nothing.
std::optional<QString> macdMessageFromBody(const QJsonValue &body);

} // namespace tessaron
