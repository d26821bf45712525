#pragma once

#include "core/base/decimal.h"

#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class DocumentSnapshot;

enum class IpoPipelineType { ipo, ipoLocal, ipoForeignEmployee, rightShare, fpo, mutualFund, debentures };

namespace ipotype {
// Every type in tab order.
const QList<IpoPipelineType> &all();
// The stored name ("ipoLocal"); the tab label ("IPO Local").
QString name(IpoPipelineType type);
QString label(IpoPipelineType type);
// A stored name, or ipo for one not known.
IpoPipelineType fromName(const QString &name);
} // namespace ipotype

// One issue of "ipo_pipeline". Prices are exact; days and "today" are Nepal
// calendar days, whatever the device's zone.
struct IpoPipelineModel {
    QString id;
    QString symbol;
    QString company;
    QString sector;
    int units = 0;
    Decimal amount;
    std::optional<QDateTime> applicationDate;
    std::optional<QDateTime> dateOfSebon;
    QString issueManager;
    IpoPipelineType type = IpoPipelineType::ipo;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;
    std::optional<QDateTime> openingDate;
    std::optional<QDateTime> closingDate;
    Decimal issuePrice;
    Decimal priceMax;
    int minApplyUnits = 0;
    int maxApplyUnits = 0;
    double subscriptionPercent = 0;
    double eps = 0;
    double bookValue = 0;
    double promoterPercent = 0;
    double publicPercent = 0;
    QString exchange;
    QString registrar;
    std::optional<QDateTime> allotmentDate;
    std::optional<QDateTime> listingDate;
    std::optional<QVariantMap> categories;

    static IpoPipelineModel fromFirestore(const DocumentSnapshot &snapshot);
    static IpoPipelineModel fromMap(const QString &id, const QVariantMap &data);

    // "Rs 100" or "-".
    QString issuePriceDisplay() const;
    // "Rs 1,000" or "-".
    QString tenUnitsCostDisplay() const;
    // "12.3K", "1.5M", "999" or "-".
    QString totalUnitsDisplay() const;
    // "Mon, 5 Jan 2026" in Nepal time; empty when absent.
    QString openingDateLongDisplay() const;
    QString closingDateLongDisplay() const;
    // Whole days from now, truncated toward zero; 0 without the date.
    int daysLeft(const QDateTime &now) const;
    int daysToOpen(const QDateTime &now) const;
    // Nepal calendar days from the close's day to today's; 0 without it.
    int daysSinceClose(const QDateTime &now) const;
    // The listing day is today (Nepal) or earlier.
    bool isAlreadyListed(const QDateTime &now) const;
    // Open now: opened on or before today and closing today or later.
    bool isOpenOn(const QDateTime &now) const;

    QString toString() const;
    bool operator==(const IpoPipelineModel &) const = default;
};

size_t qHash(const IpoPipelineModel &model, size_t seed = 0);

namespace ipodisplay {
// "EEE, d MMM yyyy" of the Nepal date; empty when absent.
QString longDate(const std::optional<QDateTime> &instant);
// The Nepal calendar date of an instant.
QDate nepalDate(const QDateTime &instant);
// "Oversubscribed by 2.50 times".
QString subscriptionText(double subscriptionPercent);
// The card's subtitle for the tab's status word.
QString subtitle(const IpoPipelineModel &issue, const QString &status, const QDateTime &now);
} // namespace ipodisplay

} // namespace tessaron
