#pragma once

#include "core/network/rest/restrequest.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class QJsonObject;

namespace tessaron {

// One named crossover setup of the filter document.
struct EmaPreset {
    QString key;
    QString label;
    QString indicator; // "ema" or "sma"
    int fast = 0;
    int slow = 0;
    QString direction; // "bullish" or "bearish"

    static EmaPreset fromJson(const QJsonObject &json);
    bool operator==(const EmaPreset &) const = default;
};

// The limits of the period inputs.
struct EmaBounds {
    int fastMin = 2;
    int fastMax = 200;
    int slowMin = 2;
    int slowMax = 500;

    static EmaBounds fromJson(const QJsonObject &json);
    bool operator==(const EmaBounds &) const = default;
};

// The filter document of "/api/ema/list".
struct EmaDiscovery {
    QList<EmaPreset> presets;
    QStringList indicators;
    QStringList timeframes;
    QStringList sectors;
    EmaBounds bounds;

    static EmaDiscovery fromJson(const QJsonObject &json);
    // The built-in document: five presets, EMA and SMA, three timeframes, thirteen sectors.
    static EmaDiscovery fallback();
    std::optional<EmaPreset> presetByKey(const std::optional<QString> &key) const;
    bool operator==(const EmaDiscovery &) const = default;
};

// Whole days from the cross to the end day (both cut to their Nepal day);
// none without a cross, 0 for a cross after the end.
std::optional<int> emaDaysSinceCross(
    const std::optional<QDateTime> &cross, const std::optional<QDateTime> &end, const QDateTime &now);

// One stock whose fast average crossed the slow one.
struct EmaStockResult {
    QString symbol;
    QString companyName;
    QString sector;
    double close = 0;
    double fast = 0;
    double slow = 0;
    double gapPct = 0;
    QString direction;
    std::optional<QString> crossKind;
    std::optional<QDateTime> recentCrossDate;
    std::optional<double> signalPrice;
    std::optional<double> fromSignalPct;
    std::optional<QDateTime> lastBarDate;

    static EmaStockResult fromJson(const QJsonObject &json);
    std::optional<int> daysSinceCross(const QDateTime &now) const
    {
        return emaDaysSinceCross(recentCrossDate, lastBarDate, now);
    }
    bool operator==(const EmaStockResult &) const = default;
};

// The reply of "/api/ema/scan".
struct EmaScanResponse {
    std::optional<QDateTime> date;
    QString indicator;
    int fast = 0;
    int slow = 0;
    QString timeframe;
    QString direction;
    QList<EmaStockResult> results;

    static EmaScanResponse fromJson(const QJsonObject &json);
    bool operator==(const EmaScanResponse &) const = default;
};

// One stock's moving averages now under one setup.
struct EmaSymbolSnapshot {
    QString symbol;
    QString indicator;
    int fast = 0;
    int slow = 0;
    QString timeframe;
    std::optional<QDateTime> date;
    std::optional<double> close;
    std::optional<double> fastValue;
    std::optional<double> slowValue;
    QString direction;
    std::optional<QString> crossKind;
    std::optional<QDateTime> recentCrossDate;

    static EmaSymbolSnapshot fromJson(const QJsonObject &json);
    std::optional<int> daysSinceCross(const QDateTime &now) const
    {
        return emaDaysSinceCross(recentCrossDate, date, now);
    }
    bool operator==(const EmaSymbolSnapshot &) const = default;
};

// Where the last price must stand against an average.
enum class EmaPriceCondition { off, above, below };

// A crossover scan: a preset, or a custom setup.
struct EmaScanQuery {
    std::optional<QString> presetKey = QStringLiteral("bullish_9_20");
    QString indicator = QStringLiteral("ema");
    int fast = 9;
    int slow = 20;
    QString direction = QStringLiteral("bullish");
    QString timeframe = QStringLiteral("1D");
    EmaPriceCondition priceVsFast = EmaPriceCondition::off;
    EmaPriceCondition priceVsSlow = EmaPriceCondition::off;
    std::optional<QString> sector;

    // The query of "/api/ema/scan": a preset sends only its key.
    RestQuery toQueryParameters() const;
    bool operator==(const EmaScanQuery &) const = default;
};

// A crossover scanner failure's sentence for a server machine code; other text as it came.
QString emaFriendlyMessage(const QString &text);

} // namespace tessaron
