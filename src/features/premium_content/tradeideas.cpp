/*
 * Carries market news and breakout alerts between Firestore documents, JSON maps, typed records
 * and display text. On the way in, fromFirestore() prepares the document's map and leaves the
 * reading to fromJson(); on the way out, toFirestore() and toString() both start from toJson(), so
 * a field missing there is missing from both. Enums travel as names, each with a default. The
 * alert's percentages all measure from buyLevel, and figures() gathers them as finished texts.
 */
#include "features/premium_content/tradeideas.h"

#include "core/firebase/documentsnapshot.h"
#include "features/premium_content/researchfields.h"
#include "features/premium_content/researchformat.h"

namespace tessaron {

// ---- Market news

const QStringList &impactTypeNames()
{
    // The names are matched to ImpactType by position, so their order must follow the enumerators;
    // inserting one in the middle would shift the meaning of those after it.
    static const QStringList names {QStringLiteral("positive"), QStringLiteral("negative"), QStringLiteral("neutral")};
    return names;
}

ImpactType impactTypeFromString(const QString &text)
{
    return ImpactType(memberFromString(text, impactTypeNames(), int(ImpactType::neutral)));
}

NepseNewsModel NepseNewsModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "NepseNewsModel");
    NepseNewsModel m;
    m.id = r.text("id");
    m.title = r.text("title");
    m.content = r.text("content");
    m.marketImpact = r.text("marketImpact");
    m.impactType = ImpactType(r.member("impactType", impactTypeNames(), int(ImpactType::neutral)));
    m.affectedSectors = r.texts("affectedSectors");
    m.affectedStocks = r.texts("affectedStocks");
    m.sourceUrl = r.optionalText("sourceUrl");
    m.publishedDate = r.date("publishedDate");
    readPublishing(m, r);
    return m;
}

NepseNewsModel NepseNewsModel::fromFirestore(const DocumentSnapshot &document)
{
    QVariantMap map = researchDocumentMap(document, {"publishedDate", "createdAt", "updatedAt"});
    // Has to run before fromJson(), so that the reader meets an impactType already settled, with
    // neutral as the default.
    normaliseMember(map, "impactType", impactTypeNames(), int(ImpactType::neutral));
    return fromJson(map);
}

namespace {

// Copies the texts into a list of variants, so the JSON map holds a generic QVariantList instead
// of a QStringList. An empty input gives an empty list, not a null value.
QVariantList textValues(const QStringList &texts)
{
    QVariantList out;
    for (const QString &text : texts)
        out.append(text);
    return out;
}

} // namespace

QVariantMap NepseNewsModel::toJson() const
{
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("title"), title},
        {QStringLiteral("content"), content}, {QStringLiteral("marketImpact"), marketImpact},
        {QStringLiteral("impactType"), impactName()}, {QStringLiteral("affectedSectors"), textValues(affectedSectors)},
        {QStringLiteral("affectedStocks"), textValues(affectedStocks)},
        {QStringLiteral("sourceUrl"), optionalText(sourceUrl)},
        {QStringLiteral("publishedDate"), isoText(publishedDate)}};
    putPublishing(json, *this);
    return json;
}

QVariantMap NepseNewsModel::toFirestore() const
{
    // The two groups together name the same date keys that fromFirestore() passes, so a new date
    // field has to be added in both methods.
    return researchDocumentFields(toJson(), {"publishedDate", "createdAt"}, {"updatedAt"});
}

QString NepseNewsModel::toString() const
{
    // A QVariantMap is sorted by key, so the reading order of the text comes from this list. A
    // field added to toJson() must be named here as well.
    static const QStringList keys {QStringLiteral("id"), QStringLiteral("title"), QStringLiteral("content"),
        QStringLiteral("marketImpact"), QStringLiteral("impactType"), QStringLiteral("affectedSectors"),
        QStringLiteral("affectedStocks"), QStringLiteral("sourceUrl"), QStringLiteral("publishedDate"),
        QStringLiteral("isPublished"), QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
        QStringLiteral("createdBy")};
    QVariantMap json = toJson();
    // Replaces the plain name in this local copy only, giving for example "ImpactType.positive";
    // the stored form stays "positive".
    json.insert(QStringLiteral("impactType"), QStringLiteral("ImpactType.") + impactName());
    return researchText("NepseNewsModel", json, keys);
}

QString NepseNewsModel::publishedDateDisplay() const
{
    return research::dayText(publishedDate);
}

// ---- Breakout alerts

const QStringList &riskLevelNames()
{
    static const QStringList names {QStringLiteral("low"), QStringLiteral("medium"), QStringLiteral("high")};
    return names;
}

const QStringList &alertStatusNames()
{
    // As with the other name lists, the position is what ties a name to its AlertStatus
    // enumerator.
    static const QStringList names {
        QStringLiteral("active"), QStringLiteral("targetHit"), QStringLiteral("stoppedOut"), QStringLiteral("expired")};
    return names;
}

RiskLevel riskLevelFromString(const QString &text)
{
    return RiskLevel(memberFromString(text, riskLevelNames(), int(RiskLevel::medium)));
}

AlertStatus alertStatusFromString(const QString &text)
{
    return AlertStatus(memberFromString(text, alertStatusNames(), int(AlertStatus::active)));
}

BreakoutAlertModel BreakoutAlertModel::fromJson(const QVariantMap &json)
{
    const ResearchReader r(json, "BreakoutAlertModel");
    BreakoutAlertModel m;
    m.id = r.text("id");
    m.symbol = r.text("symbol");
    m.stockName = r.text("stockName");
    m.pattern = r.text("pattern");
    m.buyLevel = r.number("buyLevel");
    m.stopLoss = r.number("stopLoss");
    m.targets = r.numbers("targets");
    m.riskLevel = RiskLevel(r.member("riskLevel", riskLevelNames(), int(RiskLevel::medium)));
    m.reasoning = r.text("reasoning");
    m.technicalAnalysis = r.optionalText("technicalAnalysis");
    m.status = AlertStatus(r.member("status", alertStatusNames(), int(AlertStatus::active)));
    m.expiresAt = r.optionalDate("expiresAt");
    readPublishing(m, r);
    return m;
}

BreakoutAlertModel BreakoutAlertModel::fromFirestore(const DocumentSnapshot &document)
{
    // Four date keys here: an alert has an optional publishedAt and expiresAt where a news item
    // has its publishedDate.
    QVariantMap map = researchDocumentMap(document, {"publishedAt", "expiresAt", "createdAt", "updatedAt"});
    // Both enum fields are settled before the shared reader sees them, with medium risk and active
    // status as defaults, the same ones fromJson() uses.
    normaliseMember(map, "riskLevel", riskLevelNames(), int(RiskLevel::medium));
    normaliseMember(map, "status", alertStatusNames(), int(AlertStatus::active));
    return fromJson(map);
}

QVariantMap BreakoutAlertModel::toJson() const
{
    QVariantMap json {{QStringLiteral("id"), id}, {QStringLiteral("symbol"), symbol},
        {QStringLiteral("stockName"), stockName}, {QStringLiteral("pattern"), pattern},
        {QStringLiteral("buyLevel"), buyLevel}, {QStringLiteral("stopLoss"), stopLoss},
        {QStringLiteral("targets"), numberValues(targets)}, {QStringLiteral("riskLevel"), riskName()},
        {QStringLiteral("reasoning"), reasoning},
        {QStringLiteral("technicalAnalysis"), optionalText(technicalAnalysis)},
        {QStringLiteral("status"), statusName()}, {QStringLiteral("expiresAt"), optionalTime(expiresAt)}};
    putPublishing(json, *this);
    return json;
}

QVariantMap BreakoutAlertModel::toFirestore() const
{
    // publishedAt and expiresAt may be unset, and they are passed in the second group with
    // updatedAt, apart from createdAt.
    return researchDocumentFields(toJson(), {"createdAt"}, {"publishedAt", "expiresAt", "updatedAt"});
}

QString BreakoutAlertModel::toString() const
{
    static const QStringList keys {QStringLiteral("id"), QStringLiteral("symbol"), QStringLiteral("stockName"),
        QStringLiteral("pattern"), QStringLiteral("buyLevel"), QStringLiteral("stopLoss"), QStringLiteral("targets"),
        QStringLiteral("riskLevel"), QStringLiteral("reasoning"), QStringLiteral("technicalAnalysis"),
        QStringLiteral("status"), QStringLiteral("isPublished"), QStringLiteral("publishedAt"),
        QStringLiteral("expiresAt"), QStringLiteral("createdAt"), QStringLiteral("updatedAt"),
        QStringLiteral("createdBy")};
    QVariantMap json = toJson();
    // Both enum values get their type as a prefix, such as "RiskLevel.high", in the copy made for
    // the text.
    json.insert(QStringLiteral("riskLevel"), QStringLiteral("RiskLevel.") + riskName());
    json.insert(QStringLiteral("status"), QStringLiteral("AlertStatus.") + statusName());
    return researchText("BreakoutAlertModel", json, keys);
}

std::optional<double> BreakoutAlertModel::targetPercent(double target) const
{
    // Without a positive buy level there is nothing to divide by; the negated test also turns away
    // NaN. Otherwise a buy level of 100 and a target of 120 give 20.
    if (!(buyLevel > 0))
        return std::nullopt;
    return (target - buyLevel) / buyLevel * 100;
}

std::optional<double> BreakoutAlertModel::riskPercent() const
{
    if (!(buyLevel > 0))
        return std::nullopt;
    // Counted downwards, so a stop below the buy level gives a positive risk: buying at 100 with a
    // stop at 90 gives 10. A stop above the buy level gives a negative one.
    return (buyLevel - stopLoss) / buyLevel * 100;
}

double BreakoutAlertModel::potentialProfit() const
{
    // Only the first target counts, whatever the later ones promise. Zero stands both for no
    // targets and for no usable buy level, so callers that must tell these apart have to check
    // buyLevel themselves, as figures() does.
    return targets.isEmpty() ? 0 : targetPercent(targets.first()).value_or(0);
}

double BreakoutAlertModel::riskRewardRatio() const
{
    const double risk = riskPercent().value_or(0);
    // A gain of 20 percent against a risk of 10 gives 2. A zero risk, from a stop equal to the buy
    // level or from a missing buy level, gives 0 instead of a division by zero.
    return risk == 0 ? 0 : potentialProfit() / risk;
}

QString BreakoutAlertModel::firstTargetDisplay() const
{
    return targets.isEmpty() ? QStringLiteral("N/A") : research::rupees(targets.first());
}

QString BreakoutAlertModel::publishedDateDisplay() const
{
    return publishedAt ? research::dayText(*publishedAt) : QStringLiteral("Not published");
}

QVariantMap BreakoutAlertModel::figures() const
{
    // The same test that targetPercent() and riskPercent() make, which is why riskPercent() can be
    // dereferenced below without a check of its own. The two conditions must be changed together.
    const bool measurable = buyLevel > 0;
    const QString none = QStringLiteral("-");
    QVariantList rows;
    for (qsizetype i = 0; i < targets.size(); ++i) {
        const auto percent = targetPercent(targets[i]);
        // Labels count from 1 while the index counts from 0. The price is shown even when no
        // percentage can be worked out, in which case the percent is a dash.
        rows.append(QVariantMap {{QStringLiteral("label"), QStringLiteral("Target %1").arg(i + 1)},
            {QStringLiteral("price"), research::rupees(targets[i])},
            {QStringLiteral("percent"),
                percent ? QStringLiteral("+") + research::fixed(*percent, 1) + QLatin1Char('%') : none}});
    }
    // Buying at 100 with a stop at 90 and a first target of 120 gives "+20.0%", "-10.0%" and
    // "1:2.0". The signs are put on as fixed text, since fixed() adds none to a positive number.
    // Without a usable buy level these three are dashes, while the buy and stop prices are still
    // formatted.
    return {{QStringLiteral("buy"), research::rupees(buyLevel)}, {QStringLiteral("stop"), research::rupees(stopLoss)},
        {QStringLiteral("profit"),
            measurable ? QStringLiteral("+") + research::fixed(potentialProfit(), 1) + QLatin1Char('%') : none},
        {QStringLiteral("loss"),
            measurable ? QStringLiteral("-") + research::fixed(*riskPercent(), 1) + QLatin1Char('%') : none},
        {QStringLiteral("ratio"), measurable ? QStringLiteral("1:") + research::fixed(riskRewardRatio(), 1) : none},
        {QStringLiteral("targets"), rows}};
}

} // namespace tessaron

#include "moc_tradeideas.cpp"
