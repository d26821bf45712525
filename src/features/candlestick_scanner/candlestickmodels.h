#pragma once

#include "core/errors/appexception.h"

#include <QColor>
#include <QDateTime>
#include <QJsonValue>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>

class QJsonObject;

namespace tessaron {

// Which way a candlestick pattern leans.
enum class CandlestickBias { bullish, bearish, indecision, neutral, unknown };

namespace candlestick {

QString biasLabel(CandlestickBias bias); // "Bullish", ...
QString biasWire(CandlestickBias bias); // "bullish", ...
// Any reply value: "bull"/"positive" are bullish, "doji"/"mixed" indecision; anything else unknown.
CandlestickBias biasFromWire(const QJsonValue &value);
// A wire word back; null or an unknown word gives none (QML's "All").
std::optional<CandlestickBias> biasFromName(const QString &name);
// The bias a pattern key implies (exact key), unknown for other keys.
CandlestickBias biasForPatternKey(const QString &key);
// "three_white_soldiers" gives "Three White Soldiers"; the empty key "Pattern".
QString formatPatternName(const QString &key);
// Dashes with their spaces become ", " (descriptions read as plain sentences).
QString stripEmDash(QString text);
// "Textbook" from 80, "Strong" from 60, "Fair" from 40, else "Loose".
QString strengthGrade(double strength);

} // namespace candlestick

// One pattern found on one stock on one day.
struct CandlestickPatternHit {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString patternKey MEMBER patternKey)
    Q_PROPERTY(QString patternName MEMBER patternName)
    Q_PROPERTY(QString bias READ biasName)
    Q_PROPERTY(QString biasLabel READ biasLabel)
    Q_PROPERTY(QString companyName READ companyNameText)
    Q_PROPERTY(QString sector READ sectorText)
    Q_PROPERTY(QString caption READ caption)
    Q_PROPERTY(QVariant date READ dateValue)
    Q_PROPERTY(QString dayKey READ dayKey)
    Q_PROPERTY(QVariant close READ closeValue)
    Q_PROPERTY(QVariant changePercent READ changeValue)
    Q_PROPERTY(QString imageUrl READ safeImageUrl)
    Q_PROPERTY(QVariant strength READ strengthValue)
    Q_PROPERTY(QVariant strengthFraction READ strengthFractionValue)
    Q_PROPERTY(QString grade READ grade)
    Q_PROPERTY(QString plainDescription READ plainDescriptionText)
    Q_PROPERTY(QStringList plainFactors READ plainFactors)
    Q_PROPERTY(QVariant volumeRatio READ volumeRatioValue)
    Q_PROPERTY(bool volumeConfirmed MEMBER volumeConfirmed)
    Q_PROPERTY(QVariant rangePosition READ rangePositionValue)
    Q_PROPERTY(bool atExtreme MEMBER atExtreme)
    Q_PROPERTY(QVariant priorTrendPct READ priorTrendValue)
    Q_PROPERTY(QVariant open READ openValue)
    Q_PROPERTY(QVariant high READ highValue)
    Q_PROPERTY(QVariant low READ lowValue)
    Q_PROPERTY(bool hasCandle READ hasCandle)
public:
    // What an enclosing group hands down to the items under it.
    struct HandDown {
        QString patternKey;
        std::optional<CandlestickBias> bias;
        QString symbol;
        std::optional<QString> companyName;
        std::optional<QString> sector;
        std::optional<QDateTime> date;
    };

    QString symbol;
    QString patternKey;
    QString patternName;
    CandlestickBias bias = CandlestickBias::unknown;
    std::optional<QString> companyName;
    std::optional<QString> sector;
    std::optional<QDateTime> date;
    std::optional<double> close;
    std::optional<double> changePercent;
    std::optional<QString> imageUrl;
    std::optional<QString> description;
    QStringList factors;
    std::optional<double> strength;
    std::optional<double> volumeRatio;
    bool volumeConfirmed = false;
    std::optional<double> rangePosition;
    bool atExtreme = false;
    std::optional<double> priorTrendPct;
    std::optional<double> open;
    std::optional<double> high;
    std::optional<double> low;

    static CandlestickPatternHit fromJson(const QJsonObject &json, const HandDown &handDown = {});

    // strength / 100 within 0..1; none without a strength.
    std::optional<double> strengthFraction() const;
    std::optional<QString> plainDescription() const;
    QStringList plainFactors() const;
    // Open, high, low and close all given with high above low: a candle to draw.
    bool hasCandle() const;
    // The image address only when it is https (other schemes are never fetched).
    QString safeImageUrl() const;

    QString biasName() const { return candlestick::biasWire(bias); }
    QString biasLabel() const { return candlestick::biasLabel(bias); }
    QString companyNameText() const { return companyName.value_or(QString()); }
    QString sectorText() const { return sector.value_or(QString()); }
    // The company, else the sector, else the pattern's name.
    QString caption() const;
    QVariant dateValue() const { return date ? QVariant(*date) : QVariant(); }
    // The Nepal day "yyyy-MM-dd"; empty without a date.
    QString dayKey() const;
    QVariant closeValue() const { return close ? QVariant(*close) : QVariant(); }
    QVariant changeValue() const { return changePercent ? QVariant(*changePercent) : QVariant(); }
    QVariant strengthValue() const { return strength ? QVariant(*strength) : QVariant(); }
    QVariant strengthFractionValue() const;
    QString grade() const { return strength ? candlestick::strengthGrade(*strength) : QString(); }
    QString plainDescriptionText() const { return plainDescription().value_or(QString()); }
    QVariant volumeRatioValue() const { return volumeRatio ? QVariant(*volumeRatio) : QVariant(); }
    QVariant rangePositionValue() const { return rangePosition ? QVariant(*rangePosition) : QVariant(); }
    QVariant priorTrendValue() const { return priorTrendPct ? QVariant(*priorTrendPct) : QVariant(); }
    QVariant openValue() const { return open ? QVariant(*open) : QVariant(); }
    QVariant highValue() const { return high ? QVariant(*high) : QVariant(); }
    QVariant lowValue() const { return low ? QVariant(*low) : QVariant(); }

    bool operator==(const CandlestickPatternHit &) const = default;
};

// One entry of the pattern catalogue.
struct CandlestickPatternDefinition {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString bias READ biasName)
public:
    QString key;
    QString name;
    CandlestickBias bias = CandlestickBias::unknown;
    std::optional<QString> description;
    std::optional<int> candles;

    static CandlestickPatternDefinition fromJson(const QJsonObject &json);
    // For a key the catalogue does not hold.
    static CandlestickPatternDefinition fromKey(const QString &key);
    QString biasName() const { return candlestick::biasWire(bias); }

    bool operator==(const CandlestickPatternDefinition &) const = default;
};

// The day's list of hits, live or of the last settled session.
struct CandlestickTodayResponse {
    std::optional<QDateTime> date;
    QList<CandlestickPatternHit> hits;
    bool live = false;
    std::optional<QDateTime> fetchedAt;
    std::optional<double> sessionProgress;
    bool forming = false;

    // Throws CandlestickPatternException when "sessionProgress" is there but no number.
    static CandlestickTodayResponse fromJson(const QJsonValue &reply);
    // "46% of the session" while a live session is under way; none otherwise.
    std::optional<QString> sessionProgressLabel() const;

    bool operator==(const CandlestickTodayResponse &) const = default;
};

// The scanner's one error: the sentence users read.
class CandlestickPatternException : public AppException {
public:
    explicit CandlestickPatternException(
        QString message, AppExceptionKind kind = AppExceptionKind::unknown, std::optional<int> status = std::nullopt)
        : AppException(kind, std::move(message), status)
    {
    }
};

namespace candlestick {

// Every hit of a reply of any shape: flat, per pattern, per stock, by bias or
// in keyed groups. Items without a symbol are dropped; a map reply keeps the
// first of hits equal in symbol, pattern key and date. Throws
// CandlestickPatternException when a top-level symbol, company or sector is
// not text.
QList<CandlestickPatternHit> extractHits(const QJsonValue &reply, const std::optional<QString> &fallbackPatternKey = {},
    std::optional<CandlestickBias> fallbackBias = {});

// The catalogue of a "/list" reply, definitions without a key dropped.
QList<CandlestickPatternDefinition> readDefinitions(const QJsonValue &reply);

// The reply's own day: "date", "asOfDate", "asOf", "tradingDate" or "latestDate".
std::optional<QDateTime> readDate(const QJsonValue &reply);

// The server's sentence of a failed reply: "message" (else "error") when not
// blank, else a text body that is not blank.
std::optional<QString> messageFromBody(const QJsonValue &body);

// Newest first; a hit without a date counts as the epoch.
void sortNewestFirst(QList<CandlestickPatternHit> &hits);

} // namespace candlestick

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::CandlestickPatternHit)
