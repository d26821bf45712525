#include "market/models/stockdetail.h"

#include <QJsonArray>
#include <QJsonValue>

#include <cmath>

namespace tessaron {

namespace {

QJsonObject detailPart(const QJsonValue &value)
{
    return value.isObject() ? value.toObject() : QJsonObject();
}

std::optional<QString> detailText(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    if (value.isString())
        return value.toString();
    if (value.isDouble())
        return QString::number(value.toDouble(), 'g', 17);
    if (value.isBool())
        return value.toBool() ? QStringLiteral("true") : QStringLiteral("false");
    return std::nullopt;
}

std::optional<double> detailReal(const QJsonValue &value)
{
    if (value.isDouble())
        return value.toDouble();
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const double number = value.toString().trimmed().toDouble(&ok);
    return ok && std::isfinite(number) ? std::optional<double>(number) : std::nullopt;
}

// Whole numbers are taken, other numbers truncated; texts only as plain integers.
std::optional<qint64> detailInteger(const QJsonValue &value)
{
    if (value.isDouble()) {
        const double number = std::trunc(value.toDouble());
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            return std::nullopt;
        return qint64(number);
    }
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    const qint64 number = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(number) : std::nullopt;
}

} // namespace

std::optional<double> StockDetail::latestDividendPct() const
{
    return recentDividends.isEmpty() ? std::nullopt : recentDividends.front().totalDividendPct;
}

StockDetail StockDetail::fromJson(const QJsonObject &json)
{
    StockDetail d;
    d.symbol = detailText(json.value(u"symbol")).value_or(QString());
    d.totalTrades = detailInteger(detailPart(json.value(u"today")).value(u"totalTrades"));

    const QJsonObject performance = detailPart(json.value(u"performance"));
    d.performance = {detailReal(performance.value(u"oneYearYield")), detailReal(performance.value(u"eps")),
        detailReal(performance.value(u"peRatio")), detailReal(performance.value(u"bookValue")),
        detailReal(performance.value(u"pbv"))};

    const QJsonObject ownership = detailPart(json.value(u"ownership"));
    d.ownership = {detailReal(ownership.value(u"publicShares")), detailReal(ownership.value(u"promoterShares")),
        detailReal(ownership.value(u"totalListedShares")), detailReal(ownership.value(u"publicPercentage")),
        detailReal(ownership.value(u"promoterPercentage"))};

    const QJsonObject general = detailPart(json.value(u"general"));
    d.general.companyName = detailText(general.value(u"companyName"));
    d.general.sector = detailText(general.value(u"sector"));
    d.general.listingDate = detailText(general.value(u"listingDate"));
    d.general.paidUpCapital = detailReal(general.value(u"paidUpCapital"));
    d.general.faceValue = detailReal(general.value(u"faceValue"));
    d.general.marketCapitalization = detailReal(general.value(u"marketCapitalization"));
    d.general.fiftyTwoWeekHigh = detailReal(general.value(u"fiftyTwoWeekHigh"));
    d.general.fiftyTwoWeekLow = detailReal(general.value(u"fiftyTwoWeekLow"));
    d.general.average120Days = detailReal(general.value(u"average120Days"));
    d.general.average180Days = detailReal(general.value(u"average180Days"));

    for (const QJsonValue &item : json.value(u"recentDividends").toArray()) {
        if (!item.isObject())
            continue;
        const QJsonObject entry = item.toObject();
        d.recentDividends.append({detailText(entry.value(u"fiscalYearAd")), detailText(entry.value(u"fiscalYearBs")),
            detailText(entry.value(u"bookClosureDateAd")), detailReal(entry.value(u"bonusPct")),
            detailReal(entry.value(u"cashPct")), detailReal(entry.value(u"totalDividendPct"))});
    }
    return d;
}

} // namespace tessaron
