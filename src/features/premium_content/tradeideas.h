/*
 * Declares two value records, a news item and a trade idea, that convert to and from plain maps
 * and Firestore documents and show themselves to QML through properties. Enum fields reach QML as
 * text: each has a list of names that the inline getters index with the enum's integer value.
 * Optional text reaches QML as an empty string when unset, while the C++ side can still tell unset
 * from empty. The records hold no link to the document they came from, so changing a field changes
 * that copy alone.
 */
#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Used by reference in this header, so the declaration is enough; code that reads a document needs
// the full type.
class DocumentSnapshot;

// The order must match impactTypeNames(), since impactName() uses the value as an index: neutral
// is 2 and reads the third name.
enum class ImpactType { positive, negative, neutral };
const QStringList &impactTypeNames();
ImpactType impactTypeFromString(const QString &text);

// One piece of research on a market event, read by its id.
struct NepseNewsModel {
    // Gives the struct a meta-object without making it a QObject, so it stays copyable but has no
    // change signals. The macro ends in private access, hence the public label before the fields.
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString marketImpact MEMBER marketImpact)
    Q_PROPERTY(QString impact READ impactName)
    Q_PROPERTY(QStringList affectedSectors MEMBER affectedSectors)
    Q_PROPERTY(QStringList affectedStocks MEMBER affectedStocks)
    Q_PROPERTY(QString sourceUrl READ sourceUrlText)
    Q_PROPERTY(QString publishedDateDisplay READ publishedDateDisplay)
    Q_PROPERTY(bool isPublished MEMBER isPublished)
public:
    QString id;
    QString title;
    QString content;
    QString marketImpact;
    ImpactType impactType = ImpactType::neutral;
    QStringList affectedSectors;
    QStringList affectedStocks;
    // Unset and empty text are different values here and to operator==, though sourceUrlText()
    // returns an empty string for both.
    std::optional<QString> sourceUrl;
    QDateTime publishedDate;
    bool isPublished = false;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;

    static NepseNewsModel fromJson(const QVariantMap &json);
    static NepseNewsModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    QString impactName() const { return impactTypeNames()[int(impactType)]; }
    QString sourceUrlText() const { return sourceUrl.value_or(QString()); }
    QString publishedDateDisplay() const;

    // Compares every field, not just the id, so two readings of one item differ as soon as
    // updatedAt does.
    bool operator==(const NepseNewsModel &) const = default;
};

enum class RiskLevel { low, medium, high };
// The position is the index into alertStatusNames(): targetHit is 1 and must be the second name
// there. RiskLevel depends on riskLevelNames() in the same way.
enum class AlertStatus { active, targetHit, stoppedOut, expired };
const QStringList &riskLevelNames();
const QStringList &alertStatusNames();
RiskLevel riskLevelFromString(const QString &text);
AlertStatus alertStatusFromString(const QString &text);

// A trade idea on one stock, read by its id.
struct BreakoutAlertModel {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString stockName MEMBER stockName)
    Q_PROPERTY(QString pattern MEMBER pattern)
    Q_PROPERTY(double buyLevel MEMBER buyLevel)
    Q_PROPERTY(double stopLoss MEMBER stopLoss)
    Q_PROPERTY(QList<double> targets MEMBER targets)
    Q_PROPERTY(QString risk READ riskName)
    Q_PROPERTY(QString status READ statusName)
    Q_PROPERTY(QString reasoning MEMBER reasoning)
    Q_PROPERTY(QString technicalAnalysis READ technicalAnalysisText)
    Q_PROPERTY(bool isPublished MEMBER isPublished)
    Q_PROPERTY(bool hasPublishedAt READ hasPublishedAt)
    Q_PROPERTY(QString publishedDateDisplay READ publishedDateDisplay)
    Q_PROPERTY(QString firstTargetDisplay READ firstTargetDisplay)
    Q_PROPERTY(QVariantMap figures READ figures)
public:
    QString id;
    QString symbol;
    QString stockName;
    QString pattern;
    // A level left at 0 counts as no buy level for the percentages below.
    double buyLevel = 0;
    double stopLoss = 0;
    QList<double> targets;
    RiskLevel riskLevel = RiskLevel::medium;
    QString reasoning;
    std::optional<QString> technicalAnalysis;
    AlertStatus status = AlertStatus::active;
    bool isPublished = false;
    // Held apart from isPublished: nothing in this struct ties the two, and hasPublishedAt() looks
    // at this date alone.
    std::optional<QDateTime> publishedAt;
    std::optional<QDateTime> expiresAt;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;

    static BreakoutAlertModel fromJson(const QVariantMap &json);
    static BreakoutAlertModel fromFirestore(const DocumentSnapshot &document);
    QVariantMap toJson() const;
    QVariantMap toFirestore() const;
    QString toString() const;

    // Percentages of the buy level; none while the buy level is not above 0,
    // since they divide by it.
    std::optional<double> targetPercent(double target) const;
    std::optional<double> riskPercent() const;
    // This and the ratio return a bare double, which has no empty state, unlike the optional
    // percentages above.
    double potentialProfit() const;
    double riskRewardRatio() const;
    QString firstTargetDisplay() const;
    QString publishedDateDisplay() const;
    bool hasPublishedAt() const { return publishedAt.has_value(); }
    QString riskName() const { return riskLevelNames()[int(riskLevel)]; }
    QString statusName() const { return alertStatusNames()[int(status)]; }
    QString technicalAnalysisText() const { return technicalAnalysis.value_or(QString()); }
    // The page's texts: "buy", "stop", "profit", "loss", "ratio" and
    // "targets" ({label, price, percent}); "-" for each figure that divides
    // by a buy level of 0.
    QVariantMap figures() const;

    bool operator==(const BreakoutAlertModel &) const = default;
};

} // namespace tessaron

// Must stand outside the namespace, with the full name and after the complete type, because the
// macro specialises a global Qt template.
Q_DECLARE_METATYPE(tessaron::NepseNewsModel)
Q_DECLARE_METATYPE(tessaron::BreakoutAlertModel)
