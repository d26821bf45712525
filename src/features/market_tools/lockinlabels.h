#pragma once

#include "features/market_tools/promoterunlock.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// How near a lock's end is, by its remaining Nepal days.
enum class LockInUrgency { later, thisMonth, thisWeek, recent, earlier };

namespace lockin {
// above 30 later, 8-30 this month, 1-7 this week, -30..0 recent, below -30 earlier.
LockInUrgency urgencyOf(int remainingDays);
QString urgencyName(LockInUrgency urgency);
// "LockInUrgency.thisWeek"
QString urgencyText(LockInUrgency urgency);
// Whole days of the lock in months below 330 days (1 to 11), else in years.
QString lockLength(const PromoterUnlockModel &record);
// The locked part of all shares, 0 to 1; 0 without a total.
double lockedShareOfCompany(const PromoterUnlockModel &record);
// "12%", or "Under 1%" for a part that is above 0 but below one percent.
QString percentLabel(const PromoterUnlockModel &record);
// "Today", "1 day", "5 days", "1 day ago", "5 days ago".
QString pillLabel(int remainingDays);
// "today", "tomorrow", "in 5 days", "yesterday", "5 days ago".
QString whenLabel(int remainingDays);
// "the promoters" or "the mutual funds".
QString holders(PromoterUnlockType type);
// The sheet's one-sentence summary.
QString summary(const PromoterUnlockModel &record, int remainingDays);
// "Mar 2, 2025" of the Nepal date.
QString dateLabel(const QDateTime &instant);
} // namespace lockin

// One lock-in as its card, sheet and desktop rows word it on one day.
struct LockInRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(int remainingDays MEMBER remainingDays)
    Q_PROPERTY(bool unlocked MEMBER unlocked)
    Q_PROPERTY(QString urgency MEMBER urgency)
    Q_PROPERTY(QString pillLabel MEMBER pillLabel)
    Q_PROPERTY(QString percentLabel MEMBER percentLabel)
    Q_PROPERTY(QString lockLength MEMBER lockLength)
    Q_PROPERTY(QString endDate MEMBER endDate)
    Q_PROPERTY(QString allotmentDate MEMBER allotmentDate)
    Q_PROPERTY(QString lockedShares MEMBER lockedShares)
    Q_PROPERTY(QString totalShares MEMBER totalShares)
    Q_PROPERTY(QString lockedSharesShort MEMBER lockedSharesShort)
    Q_PROPERTY(QString summary MEMBER summary)
    // The desk table's figures and sort values.
    Q_PROPERTY(double lockedShare MEMBER lockedShare)
    Q_PROPERTY(double totalShare MEMBER totalShare)
    Q_PROPERTY(double shareOfCompany MEMBER shareOfCompany)
    Q_PROPERTY(int lockDays MEMBER lockDays)
    Q_PROPERTY(QDateTime endAt MEMBER endAt)
    Q_PROPERTY(QDateTime allotmentAt MEMBER allotmentAt)
public:
    QString id;
    QString symbol;
    QString name;
    QString type;
    int remainingDays = 0;
    bool unlocked = false;
    QString urgency;
    QString pillLabel;
    QString percentLabel;
    QString lockLength;
    QString endDate;
    QString allotmentDate;
    QString lockedShares;
    QString totalShares;
    QString lockedSharesShort;
    QString summary;
    double lockedShare = 0;
    double totalShare = 0;
    double shareOfCompany = 0;
    int lockDays = 0;
    QDateTime endAt;
    QDateTime allotmentAt;

    static LockInRow of(const PromoterUnlockModel &record, const QDateTime &now);
    bool operator==(const LockInRow &) const = default;
};

// QML: LockInTones.tones[row.urgency], the colour of each urgency in the
// current theme.
class LockInTones : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QVariantMap tones READ tones NOTIFY tonesChanged)
public:
    explicit LockInTones(QObject *parent = nullptr);
    QVariantMap tones() const;
    static QColor toneOf(LockInUrgency urgency);

Q_SIGNALS:
    void tonesChanged();
};

} // namespace tessaron
