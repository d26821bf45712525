#pragma once

#include "core/errors/appexception.h"

#include <QByteArrayView>
#include <QDateTime>
#include <QJsonObject>
#include <QJsonValue>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtCore/qobjectdefs.h>

#include <optional>

namespace tessaron {

// A volume read failed; the message is the sentence users read.
class VolumeScannerException : public AppException {
public:
    explicit VolumeScannerException(QString message, std::optional<int> statusCode = std::nullopt)
        : AppException(AppExceptionKind::unknown, std::move(message), statusCode)
    {
    }
};

// A real as the server reads it: always with its point ("2.0", "2.5").
QString volumeReal(double value);

// What the user asks of a settled scan (and, without the timeframe, of the live list).
struct VolumeScanQuery {
    QString timeframe = QStringLiteral("1D");
    int period = 20;
    double threshold = 2.0;
    QString direction = QStringLiteral("all");
    std::optional<QString> sector;

    QList<QPair<QString, QString>> toQueryParameters() const;
    // Tells queries apart for the trend it answers: "1D|20|2.0|all|".
    QString cacheKey() const;

    bool operator==(const VolumeScanQuery &) const = default;
};

enum class VolumeViewMode { live, timeframe1D, timeframe1W, timeframe1M };
enum class VolumeQuickScan { active, big, bullish, bearish };

QString volumeViewModeKey(VolumeViewMode mode);
std::optional<VolumeViewMode> volumeViewModeFromKey(const QString &key);
QString volumeQuickScanKey(VolumeQuickScan scan);
std::optional<VolumeQuickScan> volumeQuickScanFromKey(const QString &key);
double volumeQuickScanThreshold(VolumeQuickScan scan);
QString volumeQuickScanDirection(VolumeQuickScan scan);
// The quick scan the query's threshold (within 0.0001) and direction name.
std::optional<VolumeQuickScan> volumeMatchQuickScan(const VolumeScanQuery &query);

struct VolumeDirectionOption {
    QString key;
    QString label;

    // A text (the key) or an object of "key" and "label"; none otherwise.
    static std::optional<VolumeDirectionOption> fromAny(const QJsonValue &value);
    static QString derivedLabel(const QString &key);
    bool operator==(const VolumeDirectionOption &) const = default;
};

struct VolumeBounds {
    qint64 periodMin = 5;
    qint64 periodMax = 100;
    qint64 periodDefault = 20;
    double thresholdMin = 1.5;
    double thresholdMax = 20.0;
    double thresholdDefault = 2.0;

    static VolumeBounds fromJson(const QJsonObject &object);
    bool operator==(const VolumeBounds &) const = default;
};

struct VolumeDiscovery {
    QStringList timeframes;
    QList<VolumeDirectionOption> directions;
    QList<qint64> periodPresets;
    QList<double> thresholdPresets;
    VolumeBounds bounds;
    QStringList sectors;

    static VolumeDiscovery fromJson(const QJsonObject &object);
    // What the filters offer when the server's discovery fails or leaves a list empty.
    static VolumeDiscovery fallback();
    bool operator==(const VolumeDiscovery &) const = default;
};

// One stock of the live list or of a settled scan.
struct VolumeStockResult {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(double volume MEMBER volume)
    Q_PROPERTY(double avgVolume MEMBER avgVolume)
    Q_PROPERTY(double ratio MEMBER ratio)
    Q_PROPERTY(double close MEMBER close)
    Q_PROPERTY(double prevClose MEMBER prevClose)
    Q_PROPERTY(double changePercent READ changePercent)
    Q_PROPERTY(QString direction MEMBER direction)
public:
    QString symbol;
    QString companyName;
    QString sector;
    double volume = 0;
    double avgVolume = 0;
    double ratio = 0;
    double close = 0;
    double prevClose = 0;
    QString direction = QStringLiteral("flat");

    // The day's move against the previous close; 0 without one.
    double changePercent() const;
    static VolumeStockResult fromJson(const QJsonObject &object);
    bool operator==(const VolumeStockResult &) const = default;
};

// The reply of a settled scan or of the live list: the same three fields.
struct VolumeScanResponse {
    std::optional<QDateTime> date;
    std::optional<QDateTime> updatedAt;
    QList<VolumeStockResult> results;

    static VolumeScanResponse fromJson(const QJsonObject &object);
    // The same from the reply's text in one pass, without a JSON document:
    // the live list's refresh decodes a few hundred rows a minute. None when
    // the text is not a JSON object in UTF-8 or its list is too long; such a
    // reply is read with fromJson, which fails it as it always did.
    static std::optional<VolumeScanResponse> read(QByteArrayView utf8);
    bool operator==(const VolumeScanResponse &) const = default;
};
using VolumeTodayResponse = VolumeScanResponse;

struct VolumeTrendCell {
    std::optional<QDateTime> date;
    std::optional<double> ratio;
    std::optional<QString> direction;
    bool operator==(const VolumeTrendCell &) const = default;
};

struct VolumeTrendRow {
    QString symbol;
    QString companyName;
    QString sector;
    qint64 daysSeen = 0;
    double totalRatio = 0;
    QList<VolumeTrendCell> cells;
    bool operator==(const VolumeTrendRow &) const = default;
};

struct VolumeTrendResponse {
    QList<QDateTime> days;
    QList<VolumeTrendRow> results;

    static VolumeTrendResponse fromJson(const QJsonObject &object);
    bool operator==(const VolumeTrendResponse &) const = default;
};

struct VolumeSeriesPoint {
    QDateTime date;
    std::optional<double> volume;
    std::optional<double> avgVolume;
    QString direction = QStringLiteral("flat");
    bool operator==(const VolumeSeriesPoint &) const = default;
};

struct VolumeSeriesResponse {
    QString symbol;
    QString timeframe;
    qint64 period = 20;
    QList<VolumeSeriesPoint> series;

    static VolumeSeriesResponse fromJson(const QJsonObject &object);
    bool operator==(const VolumeSeriesResponse &) const = default;
};

// One stock's current reading against its own average.
struct VolumeSymbolSnapshot {
    QString symbol;
    QString timeframe;
    qint64 period = 20;
    double threshold = 2.0;
    std::optional<double> volume;
    std::optional<double> avgVolume;
    std::optional<double> ratio;
    std::optional<double> close;
    bool isSpiking = false;

    static VolumeSymbolSnapshot fromJson(const QJsonObject &object);
    bool operator==(const VolumeSymbolSnapshot &) const = default;
};

// The stock a trend row opens when no spike list holds it: the first cell
// with a ratio gives its ratio and direction; no prices or volumes.
VolumeStockResult volumeStockFromTrendRow(const VolumeTrendRow &row);

// The sentence for a server's machine code, else the text as received.
QString volumeFriendlyMessage(const QString &text);
// The sentence of a failed reply's body, or none.
std::optional<QString> volumeMessageFromBody(const QJsonValue &body);

} // namespace tessaron
