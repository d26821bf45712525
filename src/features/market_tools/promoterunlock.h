#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron {

class DocumentSnapshot;

// Who holds the locked shares.
enum class PromoterUnlockType { promoter, mutualFund };

namespace unlocktype {
// "mutual_fund" is a mutual fund; anything else (null, "mutualFund") a promoter.
PromoterUnlockType fromString(const QString &stored);
// The stored text, the JSON name and the label ("Mutual Fund").
QString stored(PromoterUnlockType type);
QString name(PromoterUnlockType type);
QString label(PromoterUnlockType type);
} // namespace unlocktype

// One lock-in of "promoter_unlocks". Every day count is in whole Nepal
// calendar days, whatever the device's zone.
struct PromoterUnlockModel {
    QString id;
    QString symbol;
    QString name;
    qint64 totalShare = 0;
    qint64 lockedShare = 0;
    QDateTime allotmentDate;
    QDateTime lockInEndDate;
    PromoterUnlockType type = PromoterUnlockType::promoter;
    std::optional<QDateTime> createdAt;
    std::optional<QDateTime> updatedAt;
    std::optional<QString> createdBy;

    // Nothing when "lockInEndDate" cannot be read; every other field falls back.
    static std::optional<PromoterUnlockModel> tryFromFirestore(const DocumentSnapshot &snapshot);
    static std::optional<PromoterUnlockModel> tryFromMap(const QString &id, const QVariantMap &data);
    // The stored document: times as timestamps, "createdAt" the server's time
    // when absent, "updatedAt" always the server's.
    QVariantMap toFirestore() const;
    QVariantMap toJson() const;

    // Calendar days from today's Nepal date to the end's: 0 on the end date,
    // negative after it.
    int remainingDays(const QDateTime &now) const;
    // Ended, the end date itself included.
    bool isUnlocked(const QDateTime &now) const { return remainingDays(now) < 1; }
    QString lockInEndDateDisplay() const;
    QString allotmentDateDisplay() const;
    QString remainingDaysDisplay(const QDateTime &now) const;
    QString lockedShareDisplay() const;
    QString totalShareDisplay() const;

    QString toString() const;
    bool operator==(const PromoterUnlockModel &) const = default;
};

size_t qHash(const PromoterUnlockModel &model, size_t seed = 0);

namespace unlockread {
// A whole number: a number's integer part, a text that holds a whole number,
// else 0 ("1,000" and "12.5" too).
qint64 readInt(const QVariant &value);
// A timestamp, a date-time, an ISO-8601 text (bare texts are Nepal time) or
// milliseconds since the epoch; nothing for anything else.
std::optional<QDateTime> readDate(const QVariant &value);
// The Nepal calendar date of an instant.
QDate nepalDate(const QDateTime &instant);
} // namespace unlockread

} // namespace tessaron
