/*
 * Value types for the two answers the comparable pages use: a picked stock with its peers, and the
 * day's gainers and losers with their patterns. Types built on MapView wrap one JSON object and
 * read a field by key on each call, while the plain structs group such views into a whole answer.
 * Figures that may be absent are optionals in C++, with a QVariant twin for QML, which cannot read
 * std::optional. Other numbers fall back to 0, so for those a missing field and a true zero look
 * the same.
 */
#pragma once

#include "core/errors/appexception.h"
#include "market/models/mapview.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>

#include <optional>

namespace tessaron {

// A comparison or movers read failed; the message is the sentence users read.
class ComparableException : public AppException {
public:
    // Without a status code the failure did not supply one; callers must not assume that it is
    // set.
    explicit ComparableException(QString message, AppExceptionKind kind = AppExceptionKind::unknown,
        std::optional<int> statusCode = std::nullopt)
        : AppException(kind, std::move(message), statusCode)
    {
    }
};

// The six figures a peer is compared on, in the order the sheets list them.
const QStringList &comparableMetricKeys();
// "EPS", "PE", "BV", "P/B", "Cap", "Float"; any other key in capitals.
QString comparableMetricLabel(const QString &key);

// One figure of a peer against the picked stock, as the server judged it.
class ComparableMetric : public MapView {
public:
    using MapView::MapView;

    QString key() const { return text(QStringLiteral("key")); }
    // "higher", "lower", "equal" or "na": where the peer's value lies.
    QString direction() const { return text(QStringLiteral("direction")); }
    // Not the opposite of isLower: both are false for "equal", "na" and a missing direction, which
    // caption relies on.
    bool isHigher() const { return direction() == QLatin1String("higher"); }
    bool isLower() const { return direction() == QLatin1String("lower"); }
    // Lower is better for these.
    bool isValuation() const;
    // A missing closeness reads as 0, the same as a reported 0.
    double closeness() const { return numberOr(QStringLiteral("closeness"), 0); }
    // "cheaper"/"richer" for valuations, "higher"/"lower" otherwise; none
    // for "na" and "equal". A missing direction reads as the worse word.
    std::optional<QString> caption() const;
    // "gain" or "loss" with the caption.
    std::optional<QString> captionTone() const;

    // For QML: { key, label, direction, closeness, caption, tone } ("" for none).
    QVariantMap toVariant() const;
};

// One stock's figures: the picked stock, and the base of each peer.
class StockFundamentals : public MapView {
    // Makes the properties below readable from QML on a plain value that is copied around, with no
    // QObject behind it. Such a value has no change signals, hence CONSTANT; a new answer brings
    // new values.
    Q_GADGET
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(QVariant eps READ epsValue CONSTANT)
    Q_PROPERTY(QVariant pe READ peValue CONSTANT)
    Q_PROPERTY(QVariant bv READ bvValue CONSTANT)
    Q_PROPERTY(QVariant pb READ pbValue CONSTANT)
    Q_PROPERTY(QVariant mcap READ mcapValue CONSTANT)
    Q_PROPERTY(QVariant publicShares READ publicSharesValue CONSTANT)
public:
    using MapView::MapView;

    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    // A missing price reads as 0, unlike the optional figures that follow.
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    // The optionals keep "not reported" apart from 0, which is a possible value for earnings.
    std::optional<double> eps() const { return number(QStringLiteral("eps")); }
    std::optional<double> pe() const { return number(QStringLiteral("pe")); }
    std::optional<double> bv() const { return number(QStringLiteral("bv")); }
    std::optional<double> pb() const { return number(QStringLiteral("pb")); }
    std::optional<double> mcap() const { return number(QStringLiteral("mcap")); }
    std::optional<double> publicShares() const { return number(QStringLiteral("publicShares")); }
    // One of the six metric keys; none for any other key.
    std::optional<double> metric(const QString &key) const;

    // The QVariant twins back the properties above. A new optional figure needs both its reader
    // and its twin to reach QML.
    QVariant epsValue() const { return variantOf(eps()); }
    QVariant peValue() const { return variantOf(pe()); }
    QVariant bvValue() const { return variantOf(bv()); }
    QVariant pbValue() const { return variantOf(pb()); }
    QVariant mcapValue() const { return variantOf(mcap()); }
    QVariant publicSharesValue() const { return variantOf(publicShares()); }
};

// A peer is a stock with the same figures as the picked one, plus how it compares with it. The
// inherited properties stay readable from QML.
class ComparablePeer : public StockFundamentals {
    // Needed again here: without its own Q_GADGET the class would expose only the properties of
    // its base.
    Q_GADGET
    Q_PROPERTY(double similarity READ similarity CONSTANT)
    Q_PROPERTY(qint64 metricsCompared READ metricsCompared CONSTANT)
    Q_PROPERTY(QVariantList metrics READ metricsValue CONSTANT)
public:
    using StockFundamentals::StockFundamentals;

    // The score comes from the server and is not worked out from `metrics`. A missing one reads as
    // 0, like no similarity at all.
    double similarity() const { return numberOr(QStringLiteral("similarity"), 0); }
    qint64 metricsCompared() const { return wholeOr(QStringLiteral("metricsCompared"), 0); }
    // Returns a list by value on each call, so keep it in a local when it is needed more than
    // once.
    QList<ComparableMetric> metrics() const { return sections<ComparableMetric>(QStringLiteral("metrics")); }
    std::optional<ComparableMetric> metricFor(const QString &key) const;

    // The metrics as maps, in the same order as metrics(), ready for ComparableKit::metricOf.
    QVariantList metricsValue() const;
};

// One whole answer to a pick. `sector` is the answer's own field, separate from the sector inside
// `target`.
struct ComparableResult {
    QString sector;
    StockFundamentals target;
    QList<ComparablePeer> peers;

    static ComparableResult fromJson(const QJsonObject &json);
};

// One row of the gainers or losers. It shares several field names with StockFundamentals but is
// not derived from it, so a change to a common field has to be made in both.
class Mover : public MapView {
    Q_GADGET
    Q_PROPERTY(qint64 rank READ rank CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString companyName READ companyName CONSTANT)
    Q_PROPERTY(QString sector READ sector CONSTANT)
    Q_PROPERTY(double ltp READ ltp CONSTANT)
    Q_PROPERTY(double changePct READ changePct CONSTANT)
    Q_PROPERTY(QVariant volume READ volumeValue CONSTANT)
    Q_PROPERTY(QVariant mcap READ mcapValue CONSTANT)
    Q_PROPERTY(QVariant eps READ epsValue CONSTANT)
    Q_PROPERTY(QVariant pe READ peValue CONSTANT)
    Q_PROPERTY(QVariant listingAgeDays READ listingAgeValue CONSTANT)
public:
    using MapView::MapView;

    // 0 when the server sent no rank.
    qint64 rank() const { return wholeOr(QStringLiteral("rank"), 0); }
    QString symbol() const { return text(QStringLiteral("symbol")); }
    QString companyName() const { return text(QStringLiteral("companyName")); }
    QString sector() const { return text(QStringLiteral("sector")); }
    double ltp() const { return numberOr(QStringLiteral("ltp"), 0); }
    double changePct() const { return numberOr(QStringLiteral("changePct"), 0); }
    std::optional<double> volume() const { return number(QStringLiteral("volume")); }
    std::optional<double> mcap() const { return number(QStringLiteral("mcap")); }
    std::optional<double> eps() const { return number(QStringLiteral("eps")); }
    std::optional<double> pe() const { return number(QStringLiteral("pe")); }
    // A whole number of days, or none when the age is not reported, so that an unknown age does
    // not pass for a listing made today.
    std::optional<qint64> listingAgeDays() const { return whole(QStringLiteral("listingAgeDays")); }

    QVariant volumeValue() const { return variantOf(volume()); }
    QVariant mcapValue() const { return variantOf(mcap()); }
    QVariant epsValue() const { return variantOf(eps()); }
    QVariant peValue() const { return variantOf(pe()); }
    QVariant listingAgeValue() const { return variantOf(listingAgeDays()); }
};

// A trait that the server found among the movers of one side. MoversNotifier and MoverRows pick a
// pattern by its key, and its symbols tell which movers belong to it.
class MoverPattern : public MapView {
    Q_GADGET
    Q_PROPERTY(QString key READ key CONSTANT)
    Q_PROPERTY(QString label READ label CONSTANT)
    Q_PROPERTY(qint64 total READ total CONSTANT)
    Q_PROPERTY(qint64 matched READ matched CONSTANT)
    Q_PROPERTY(double fraction READ fraction CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QStringList symbols READ symbols CONSTANT)
public:
    using MapView::MapView;

    QString key() const { return text(QStringLiteral("key")); }
    QString label() const { return text(QStringLiteral("label")); }
    qint64 total() const { return wholeOr(QStringLiteral("total"), 0); }
    qint64 matched() const { return wholeOr(QStringLiteral("matched"), 0); }
    // Read from the answer, not computed from the two counts: with `matched` 6, `total` 8 and no
    // fraction sent, this is 0 and not 0.75.
    double fraction() const { return numberOr(QStringLiteral("fraction"), 0); }
    QString description() const { return text(QStringLiteral("description")); }
    // Trimmed; empty ones dropped.
    QStringList symbols() const;
};

// One direction of the day's movers. A default-made one has empty lists and an empty text, which
// MoversNotifier hands out before the first answer.
struct MoversSide {
    QList<Mover> movers;
    QList<MoverPattern> patterns;
    QString read;

    static MoversSide fromJson(const QJsonObject &json);
    // The patterns whose symbols hold the given one, in their order.
    QList<MoverPattern> patternsOf(const QString &symbol) const;
};

// Both sides of one answer, replaced as a whole when a newer answer arrives.
struct MoversResult {
    QString asOfDate;
    // The server's figure, not the length of either list: a count of 10 stays 10 even if a side
    // holds 8 movers.
    qint64 count = 0;
    MoversSide gainers;
    MoversSide losers;

    static MoversResult fromJson(const QJsonObject &json);
};

} // namespace tessaron
