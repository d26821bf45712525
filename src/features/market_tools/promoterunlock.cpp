/*
 * Reads loosely typed unlock documents into PromoterUnlockModel and turns the model back into a
 * Firestore map, a JSON map, display texts and a hash. tryFromMap sends the counts and dates
 * through the tolerant unlockread readers: an unreadable count becomes 0, and only an unreadable
 * end date rejects the record. Dates that are read become UTC instants, while days are counted and
 * shown by the Nepal calendar. The type has separate spellings for storage, for JSON and for
 * people.
 */
#include "features/market_tools/promoterunlock.h"

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/fieldvalue.h"
#include "core/firebase/timestamp.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"

#include <QHashFunctions>
#include <QRegularExpression>

#include <cmath>
#include <limits>

namespace tessaron {

namespace unlocktype {

// The match is exact and case-sensitive; every other text, the empty one included, reads as
// promoter.
PromoterUnlockType fromString(const QString &stored)
{
    return stored == QLatin1String("mutual_fund") ? PromoterUnlockType::mutualFund : PromoterUnlockType::promoter;
}

QString stored(PromoterUnlockType type)
{
    return type == PromoterUnlockType::mutualFund ? QStringLiteral("mutual_fund") : QStringLiteral("promoter");
}

// Not the stored spelling: fromString would read "mutualFund" as promoter, so only stored() gives
// a text that reads back.
QString name(PromoterUnlockType type)
{
    return type == PromoterUnlockType::mutualFund ? QStringLiteral("mutualFund") : QStringLiteral("promoter");
}

QString label(PromoterUnlockType type)
{
    return type == PromoterUnlockType::mutualFund ? QStringLiteral("Mutual Fund") : QStringLiteral("Promoter");
}

} // namespace unlocktype

namespace unlockread {

qint64 readInt(const QVariant &value)
{
    // Chosen by the variant's own type, so a bool, a missing value or a map gives 0 instead of
    // whatever toLongLong() would make of it.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return value.toLongLong();
    case QMetaType::Double:
    case QMetaType::Float: {
        const double number = value.toDouble();
        // Truncated toward zero; a value beyond the 64-bit range reads as none.
        if (!std::isfinite(number) || std::fabs(number) >= 9.2e18)
            return 0;
        // 12.9 gives 12 and -12.9 gives -12. The range check above keeps this cast defined, as
        // 9.2e18 lies just under the 64-bit limit.
        return qint64(std::trunc(number));
    }
    case QMetaType::QString: {
        // Only an optional sign and digits count as a number: "1,000" and "12.5" both read as 0,
        // not as 1 or 12.
        static const QRegularExpression whole(QStringLiteral("^[+-]?\\d+$"));
        const QString text = value.toString();
        if (!whole.match(text).hasMatch())
            return 0;
        // A text of digits can still be too long for 64 bits; the conversion then fails and the
        // value reads as 0.
        bool ok = false;
        const qint64 number = text.toLongLong(&ok);
        return ok ? number : 0;
    }
    default: return 0;
    }
}

std::optional<QDateTime> readDate(const QVariant &value)
{
    // Checked first, so that a null held in an integer variant is not taken for the epoch.
    if (!value.isValid() || value.isNull())
        return std::nullopt;
    // Integers are milliseconds since the epoch: 86400000 is 2 January 1970, 00:00 UTC.
    switch (value.metaType().id()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong: return QDateTime::fromMSecsSinceEpoch(value.toLongLong(), Qt::UTC);
    case QMetaType::QString: {
        // "2025-03-01 10:00" reads as "2025-03-01T10:00".
        QString text = value.toString().trimmed();
        // Position 10 is the one right after "2025-03-01"; the size test keeps at(10) within the
        // text, so a bare date passes unchanged.
        if (text.size() > 10 && text.at(10) == QLatin1Char(' '))
            text[10] = QLatin1Char('T');
        const auto time = timestampToDateTime(QVariant(text));
        return time ? std::optional(time->toUTC()) : std::nullopt;
    }
    default: {
        const auto time = timestampToDateTime(value);
        return time ? std::optional(time->toUTC()) : std::nullopt;
    }
    }
}

// Nepal is 5 hours 45 minutes ahead of UTC, so the date can differ from the UTC one: 18:30 UTC on
// 1 March is 00:15 on 2 March there.
QDate nepalDate(const QDateTime &instant)
{
    return MarketTime::toNepal(instant).date();
}

} // namespace unlockread

namespace {

QString textOf(const QVariant &value)
{
    if (!value.isValid() || value.isNull())
        return QString();
    return value.toString();
}

// Month and day are padded to two digits, as in "2025-03-02", so these texts also sort by date
// within four-digit years.
QString dayText(const QDateTime &instant)
{
    const QDate day = unlockread::nepalDate(instant);
    return QStringLiteral("%1-%2-%3")
        .arg(day.year())
        .arg(day.month(), 2, 10, QLatin1Char('0'))
        .arg(day.day(), 2, 10, QLatin1Char('0'));
}

QString isoText(const std::optional<QDateTime> &time)
{
    return time ? time->toUTC().toString(Qt::ISODateWithMs) : QStringLiteral("null");
}

} // namespace

std::optional<PromoterUnlockModel> PromoterUnlockModel::tryFromFirestore(const DocumentSnapshot &snapshot)
{
    return tryFromMap(snapshot.id(), snapshot.data());
}

std::optional<PromoterUnlockModel> PromoterUnlockModel::tryFromMap(const QString &id, const QVariantMap &data)
{
    // The end date is the only required field, so it is read before anything else is filled in.
    const auto end = unlockread::readDate(data.value(QStringLiteral("lockInEndDate")));
    if (!end)
        return std::nullopt;
    PromoterUnlockModel m;
    m.id = id;
    m.symbol = textOf(data.value(QStringLiteral("symbol")));
    m.name = textOf(data.value(QStringLiteral("name")));
    m.totalShare = unlockread::readInt(data.value(QStringLiteral("totalShare")));
    m.lockedShare = unlockread::readInt(data.value(QStringLiteral("lockedShare")));
    // Without a readable allotment date the lock starts and ends at the same instant: its span is
    // 0 days, not an invalid date.
    m.allotmentDate = unlockread::readDate(data.value(QStringLiteral("allotmentDate"))).value_or(*end);
    m.lockInEndDate = *end;
    const QVariant type = data.value(QStringLiteral("type"));
    m.type = unlocktype::fromString(type.isNull() ? QString() : textOf(type));
    m.createdAt = unlockread::readDate(data.value(QStringLiteral("createdAt")));
    m.updatedAt = unlockread::readDate(data.value(QStringLiteral("updatedAt")));
    const QVariant createdBy = data.value(QStringLiteral("createdBy"));
    // An absent creator stays unset rather than becoming an empty text; toFirestore and toJson
    // then write null for it.
    if (createdBy.isValid() && !createdBy.isNull())
        m.createdBy = createdBy.toString();
    return m;
}

QVariantMap PromoterUnlockModel::toFirestore() const
{
    auto stamp = [](const QDateTime &time) { return QVariant::fromValue(Timestamp::fromDateTime(time)); };
    // The id is left out, since it names the document. A known createdAt is kept and a missing one
    // is filled by the server; updatedAt is the server's time on each write, so the model's own
    // value is never sent.
    return {
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("name"), name},
        {QStringLiteral("totalShare"), totalShare},
        {QStringLiteral("lockedShare"), lockedShare},
        {QStringLiteral("allotmentDate"), stamp(allotmentDate)},
        {QStringLiteral("lockInEndDate"), stamp(lockInEndDate)},
        {QStringLiteral("type"), unlocktype::stored(type)},
        {QStringLiteral("createdAt"), createdAt ? stamp(*createdAt) : FieldValue::serverTimestamp()},
        {QStringLiteral("updatedAt"), FieldValue::serverTimestamp()},
        {QStringLiteral("createdBy"), createdBy ? QVariant(*createdBy) : QVariant::fromValue(nullptr)},
    };
}

QVariantMap PromoterUnlockModel::toJson() const
{
    // Taking an optional lets the two plain dates and the two optional times share one conversion;
    // an unset time becomes null.
    auto iso = [](const std::optional<QDateTime> &time) {
        return time ? QVariant(time->toUTC().toString(Qt::ISODateWithMs)) : QVariant::fromValue(nullptr);
    };
    // Unlike the Firestore map, this one carries the id, the model's own updatedAt and the type by
    // its name() spelling.
    return {
        {QStringLiteral("id"), id},
        {QStringLiteral("symbol"), symbol},
        {QStringLiteral("name"), name},
        {QStringLiteral("totalShare"), totalShare},
        {QStringLiteral("lockedShare"), lockedShare},
        {QStringLiteral("allotmentDate"), iso(allotmentDate)},
        {QStringLiteral("lockInEndDate"), iso(lockInEndDate)},
        {QStringLiteral("type"), unlocktype::name(type)},
        {QStringLiteral("createdAt"), iso(createdAt)},
        {QStringLiteral("updatedAt"), iso(updatedAt)},
        {QStringLiteral("createdBy"), createdBy ? QVariant(*createdBy) : QVariant::fromValue(nullptr)},
    };
}

int PromoterUnlockModel::remainingDays(const QDateTime &now) const
{
    // Counts date changes, not spans of 24 hours: from 23:45 to 00:15 Nepal time is 1 day though
    // only 30 minutes pass, and any two times on one date are 0 apart. Past ends come out
    // negative.
    return int(unlockread::nepalDate(now).daysTo(unlockread::nepalDate(lockInEndDate)));
}

QString PromoterUnlockModel::lockInEndDateDisplay() const
{
    return dayText(lockInEndDate);
}

QString PromoterUnlockModel::allotmentDateDisplay() const
{
    return dayText(allotmentDate);
}

QString PromoterUnlockModel::remainingDaysDisplay(const QDateTime &now) const
{
    const int days = remainingDays(now);
    if (days == 0)
        return QStringLiteral("Today");
    if (days > 0)
        return QString::number(days) + QStringLiteral(" days");
    return QString::number(-qint64(days)) + QStringLiteral(" days ago");
}

QString PromoterUnlockModel::lockedShareDisplay() const
{
    return FigureFormat::whole(double(lockedShare));
}

QString PromoterUnlockModel::totalShareDisplay() const
{
    return FigureFormat::whole(double(totalShare));
}

QString PromoterUnlockModel::toString() const
{
    // The first arg() call fills %1 to %9 in one pass and leaves %10 and %11 for the second, so a
    // new field must keep the numbering and the split in step.
    return QStringLiteral("PromoterUnlockModel(id: %1, symbol: %2, name: %3, totalShare: %4, lockedShare: %5, "
                          "allotmentDate: %6, lockInEndDate: %7, type: PromoterUnlockType.%8, createdAt: %9, "
                          "updatedAt: %10, createdBy: %11)")
        .arg(id, symbol, name, QString::number(totalShare), QString::number(lockedShare), isoText(allotmentDate),
            isoText(lockInEndDate), unlocktype::name(type), isoText(createdAt))
        .arg(isoText(updatedAt), createdBy.value_or(QStringLiteral("null")));
}

size_t qHash(const PromoterUnlockModel &m, size_t seed)
{
    // Hashing milliseconds makes one instant hash alike whatever its time zone. An unset time
    // shares -1 with the instant just before the epoch, which costs at most a collision.
    auto time = [](const std::optional<QDateTime> &t) { return t ? t->toMSecsSinceEpoch() : qint64(-1); };
    QtPrivate::QHashCombine combine;
    size_t h = seed;
    h = combine(h, m.id);
    h = combine(h, m.symbol);
    h = combine(h, m.name);
    h = combine(h, m.totalShare);
    h = combine(h, m.lockedShare);
    h = combine(h, time(m.allotmentDate));
    h = combine(h, time(m.lockInEndDate));
    h = combine(h, int(m.type));
    h = combine(h, time(m.createdAt));
    h = combine(h, time(m.updatedAt));
    // The marker text keeps an unset creator apart from an empty one in the hash.
    h = combine(h, m.createdBy.value_or(QStringLiteral("\x1fnull")));
    return h;
}

} // namespace tessaron
