/*
 * Words one unlock record for display on a given day. LockInRow::of takes the day count from the
 * record once and hands that number to the urgency, the pill and the summary, so they cannot
 * disagree about the day. A positive count lies ahead, 0 is the end day itself and a negative one
 * is past; from 0 down the lock counts as ended. LockInTones keys its colours by the same urgency
 * names that a row carries.
 */
#include "features/market_tools/lockinlabels.h"

#include "core/theme/appcolors.h"
#include "features/broker_flow/brokerflow.h"

#include <QLocale>

#include <cmath>

namespace tessaron {

namespace lockin {

namespace {

// Halves away from zero.
qint64 roundedHalfAway(double value)
{
    return qint64(std::round(value));
}

QString plural(qint64 count, const char *unit)
{
    return QString::number(count) + QLatin1Char(' ') + QLatin1String(unit) + (count == 1 ? "" : "s");
}

} // namespace

LockInUrgency urgencyOf(int n)
{
    if (n < 1)
        return n < -30 ? LockInUrgency::earlier : LockInUrgency::recent;
    if (n <= 7)
        return LockInUrgency::thisWeek;
    return n <= 30 ? LockInUrgency::thisMonth : LockInUrgency::later;
}

// These texts are also the keys of LockInTones::tones, so QML that looks up a colour by
// row.urgency depends on their spelling.
QString urgencyName(LockInUrgency urgency)
{
    switch (urgency) {
    case LockInUrgency::later: return QStringLiteral("later");
    case LockInUrgency::thisMonth: return QStringLiteral("thisMonth");
    case LockInUrgency::thisWeek: return QStringLiteral("thisWeek");
    case LockInUrgency::recent: return QStringLiteral("recent");
    case LockInUrgency::earlier: return QStringLiteral("earlier");
    }
    // Reached only by a value outside the enumerators.
    return QStringLiteral("later");
}

QString urgencyText(LockInUrgency urgency)
{
    return QStringLiteral("LockInUrgency.") + urgencyName(urgency);
}

QString lockLength(const PromoterUnlockModel &record)
{
    // The exact span in whole days, truncated toward zero.
    const qint64 days = record.allotmentDate.msecsTo(record.lockInEndDate) / 86'400'000LL;
    // Rounded, not truncated: 45 days are 1.5 and read "2 months", 329 days read "11 months". The
    // lower bound lifts spans under 15 days, zero and negative ones included, to "1 month".
    if (days < 330)
        return plural(qBound(qint64(1), roundedHalfAway(double(days) / 30.0), qint64(11)), "month");
    // At least 330 days here, and 330 / 365 is 0.9, so the count never falls below "1 year"; 547
    // days still read "1 year" and 548 "2 years".
    return plural(roundedHalfAway(double(days) / 365.0), "year");
}

double lockedShareOfCompany(const PromoterUnlockModel &record)
{
    // Keeps a zero or negative total out of the division below.
    if (record.totalShare < 1)
        return 0;
    // The clamp covers records whose figures do not fit together: 120 locked of 100 gives 1, a
    // negative locked count 0.
    return qBound(0.0, double(record.lockedShare) / double(record.totalShare), 1.0);
}

QString percentLabel(const PromoterUnlockModel &record)
{
    const double percent = lockedShareOfCompany(record) * 100;
    // Rounding alone would show 0.4 as "0%", as if nothing were locked. From 1 up the figure is
    // rounded: 125 of 1,000 shares are 12.5 and read "13%".
    if (percent > 0 && percent < 1)
        return QStringLiteral("Under 1%");
    return QString::number(roundedHalfAway(percent)) + QLatin1Char('%');
}

QString pillLabel(int n)
{
    if (n == 0)
        return QStringLiteral("Today");
    if (n == 1)
        return QStringLiteral("1 day");
    if (n > 1)
        return QString::number(n) + QStringLiteral(" days");
    if (n == -1)
        return QStringLiteral("1 day ago");
    // Widened to 64 bits before the sign is turned, since negating the lowest int would overflow.
    return QString::number(-qint64(n)) + QStringLiteral(" days ago");
}

QString whenLabel(int n)
{
    if (n == 0)
        return QStringLiteral("today");
    if (n == 1)
        return QStringLiteral("tomorrow");
    if (n == -1)
        return QStringLiteral("yesterday");
    if (n < -1)
        return QString::number(-qint64(n)) + QStringLiteral(" days ago");
    return QStringLiteral("in ") + QString::number(n) + QStringLiteral(" days");
}

QString holders(PromoterUnlockType type)
{
    return type == PromoterUnlockType::mutualFund ? QStringLiteral("the mutual funds")
                                                  : QStringLiteral("the promoters");
}

QString summary(const PromoterUnlockModel &record, int n)
{
    // Ends in a comma and a space because both sentences below continue straight after it.
    const QString shares = brokerflow::brokerShares(record.lockedShare) + QStringLiteral(" shares held by ")
        + holders(record.type) + QStringLiteral(", ") + percentLabel(record) + QStringLiteral(" of the company, ");
    // With n below 1, whenLabel can only answer "today", "yesterday" or "N days ago", so the
    // sentence stays in the past tense.
    if (n < 1)
        return QStringLiteral("The lock ended ") + whenLabel(n) + QStringLiteral(". ") + shares
            + QStringLiteral("can now be sold.");
    const QString in = n == 1 ? QStringLiteral("1 day") : QString::number(n) + QStringLiteral(" days");
    return QStringLiteral("In ") + in + QStringLiteral(", ") + shares
        + QStringLiteral("become free to sell. Holders may or may not sell, but prices often move around the "
                         "unlock date.");
}

QString dateLabel(const QDateTime &instant)
{
    // English month names whatever the device's language.
    return QLocale::c().toString(unlockread::nepalDate(instant), QStringLiteral("MMM d, yyyy"));
}

} // namespace lockin

LockInRow LockInRow::of(const PromoterUnlockModel &record, const QDateTime &now)
{
    LockInRow row;
    const int days = record.remainingDays(now);
    row.id = record.id;
    row.symbol = record.symbol;
    row.name = record.name;
    row.type = unlocktype::name(record.type);
    row.remainingDays = days;
    // The end day itself already counts as unlocked, in step with urgencyOf and summary.
    row.unlocked = days < 1;
    row.urgency = lockin::urgencyName(lockin::urgencyOf(days));
    row.pillLabel = lockin::pillLabel(days);
    row.percentLabel = lockin::percentLabel(record);
    row.lockLength = lockin::lockLength(record);
    row.endDate = lockin::dateLabel(record.lockInEndDate);
    row.allotmentDate = lockin::dateLabel(record.allotmentDate);
    row.lockedShares = record.lockedShareDisplay();
    row.totalShares = record.totalShareDisplay();
    row.lockedSharesShort = brokerflow::brokerShares(record.lockedShare);
    row.summary = lockin::summary(record, days);
    row.lockedShare = double(record.lockedShare);
    row.totalShare = double(record.totalShare);
    row.shareOfCompany = lockin::lockedShareOfCompany(record);
    // The same whole-day division as in lockLength, so sorting by this value agrees with the
    // label; change both together. It measures elapsed time, while remainingDays counts calendar
    // dates.
    row.lockDays = int(record.allotmentDate.msecsTo(record.lockInEndDate) / 86'400'000LL);
    row.endAt = record.lockInEndDate;
    row.allotmentAt = record.allotmentDate;
    return row;
}

LockInTones::LockInTones(QObject *parent) : QObject(parent)
{
    // tones() builds its map anew on each read, so passing on the palette's signal is enough for
    // QML bindings to fetch the new colours.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &LockInTones::tonesChanged);
}

QColor LockInTones::toneOf(LockInUrgency urgency)
{
    const AppColors &colors = AppColors::instance();
    switch (urgency) {
    case LockInUrgency::later: return colors.info();
    // The one fixed tone; the others come from the palette and change with the theme.
    case LockInUrgency::thisMonth: return QColor::fromRgba(0xFFC98F0A);
    case LockInUrgency::thisWeek: return colors.loss();
    case LockInUrgency::recent: return colors.gain();
    case LockInUrgency::earlier: return colors.textTertiary();
    }
    return colors.textSecondary();
}

QVariantMap LockInTones::tones() const
{
    QVariantMap out;
    // A new urgency has to be added to this list too, or its name has no entry in the map.
    for (LockInUrgency urgency : {LockInUrgency::later, LockInUrgency::thisMonth, LockInUrgency::thisWeek,
             LockInUrgency::recent, LockInUrgency::earlier})
        out.insert(lockin::urgencyName(urgency), toneOf(urgency));
    return out;
}

} // namespace tessaron

#include "moc_lockinlabels.cpp"
