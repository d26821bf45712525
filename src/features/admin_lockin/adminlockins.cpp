/*
 * Presents the promoter unlock records to staff and carries out their adds, edits and deletes.
 * Reads and writes both go through the shared notifier; this class itself holds only the kind
 * filter, and a state change in the notifier is passed on as changed(), upon which rows are built
 * afresh. A save runs its checks first, then builds a complete record, and only then suspends on
 * the write. Failures come back as a result map with a message instead of an exception.
 */
#include "features/admin_lockin/adminlockins.h"

#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/base/typednumber.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"

#include <QPointer>
#include <QTimeZone>
#include <QUuid>

#include <optional>

namespace tessaron {

namespace {

// The one shape of a result: a general message for the whole sheet, and errors keyed by field for
// texts under single inputs.
QVariantMap outcome(bool ok, const QString &message, const QVariantMap &errors = {})
{
    return {{QStringLiteral("ok"), ok}, {QStringLiteral("message"), message}, {QStringLiteral("errors"), errors}};
}

// A picked day keeps the stored instant while it is still that instant's
// Nepal day, so an untouched edit rewrites nothing; another day starts at
// Nepal midnight.
std::optional<QDateTime> instantOf(const QString &day, const QDateTime &kept)
{
    if (kept.isValid() && MarketTime::dayKey(kept) == day)
        return kept;
    const QDate date = QDate::fromString(day, Qt::ISODate);
    if (!date.isValid())
        return std::nullopt;
    // The day is laid out at Nepal's fixed offset and then stored as UTC, so midnight there is
    // 18:15 UTC of the day before.
    return QDateTime(date, QTime(0, 0), QTimeZone(MarketTime::NepalOffsetSeconds)).toUTC();
}

// The count of a share field, or the text under it.
std::optional<qint64> readShares(const QString &text, const QString &field, QVariantMap &errors)
{
    // Emptiness is tested before the number reader is asked, so a blank field says "Required" and
    // not that it is no number.
    if (text.isEmpty()) {
        errors.insert(field, QStringLiteral("Required"));
        return std::nullopt;
    }
    std::optional<qint64> count = typednumber::readWhole(text);
    if (!count)
        errors.insert(field, typednumber::refusal(text, true));
    // An empty return always comes with an entry in `errors`, which lets saveTask use the counts
    // once that map is empty.
    return count;
}

} // namespace

AdminLockIns::AdminLockIns(PromoterUnlockNotifier &notifier, Clock &clock, QObject *parent)
    : QObject(parent), m_notifier(notifier), m_clock(clock)
{
    // Signal to signal: any change in the notifier makes the bound rows read again, so the writes
    // below need not emit changed() themselves.
    connect(&m_notifier, &StateNotifier::stateChanged, this, &AdminLockIns::changed);
}

void AdminLockIns::setKind(int kind)
{
    // Anything but 0 and 1 becomes -1, so 7 shows both kinds.
    kind = kind < 0 || kind > 1 ? -1 : kind;
    if (kind == m_kind)
        return;
    m_kind = kind;
    Q_EMIT changed();
}

QVariantList AdminLockIns::rows() const
{
    // Taken once, so the status and the unlocked flag of all rows are judged at the same moment.
    const QDateTime now = m_clock.now();
    QVariantList out;
    for (const PromoterUnlockModel &record : m_notifier.records()) {
        // The filter compares the enum's numeric value, so reordering PromoterUnlockType would
        // change what each filter shows.
        if (m_kind >= 0 && int(record.type) != m_kind)
            continue;
        out.append(QVariantMap {
            {QStringLiteral("id"), record.id},
            {QStringLiteral("symbol"), record.symbol},
            {QStringLiteral("name"), record.name},
            {QStringLiteral("type"), unlocktype::name(record.type)},
            {QStringLiteral("typeLabel"), unlocktype::label(record.type)},
            {QStringLiteral("totalShares"), FigureFormat::whole(double(record.totalShare))},
            {QStringLiteral("lockedShares"), FigureFormat::whole(double(record.lockedShare))},
            {QStringLiteral("status"), record.remainingDaysDisplay(now)},
            {QStringLiteral("unlocked"), record.isUnlocked(now)},
            {QStringLiteral("allotment"), QStringLiteral("Allotment: ") + record.allotmentDateDisplay()},
            {QStringLiteral("lockInEnd"), QStringLiteral("Lock-In End: ") + record.lockInEndDateDisplay()},
        });
    }
    return out;
}

// The result points at the notifier's own record, so it must not be used after a co_await or a
// change to the list.
const PromoterUnlockModel *AdminLockIns::find(const QString &id) const
{
    // The empty id means a new entry and never matches a record.
    if (id.isEmpty())
        return nullptr;
    for (const PromoterUnlockModel &record : m_notifier.records()) {
        if (record.id == id)
            return &record;
    }
    return nullptr;
}

QVariantMap AdminLockIns::formOf(const QString &id) const
{
    // An id that is no longer in the list falls through to the starting texts of a new entry.
    if (const PromoterUnlockModel *record = find(id)) {
        return {
            {QStringLiteral("symbol"), record->symbol},
            {QStringLiteral("name"), record->name},
            {QStringLiteral("totalShares"), QString::number(record->totalShare)},
            {QStringLiteral("lockedShares"), QString::number(record->lockedShare)},
            {QStringLiteral("allotmentDay"), MarketTime::dayKey(record->allotmentDate)},
            {QStringLiteral("lockInEndDay"), MarketTime::dayKey(record->lockInEndDate)},
            {QStringLiteral("type"), unlocktype::name(record->type)},
        };
    }
    const QDateTime now = m_clock.now();
    return {
        {QStringLiteral("symbol"), QString()},
        {QStringLiteral("name"), QString()},
        {QStringLiteral("totalShares"), QString()},
        {QStringLiteral("lockedShares"), QString()},
        {QStringLiteral("allotmentDay"), MarketTime::dayKey(now)},
        {QStringLiteral("lockInEndDay"), MarketTime::dayKey(now.addDays(365))},
        {QStringLiteral("type"), unlocktype::name(PromoterUnlockType::promoter)},
    };
}

QCoro::QmlTask AdminLockIns::save(const QVariantMap &fields, const QString &id)
{
    return QCoro::QmlTask(saveTask(fields, id));
}

QCoro::QmlTask AdminLockIns::remove(const QString &id)
{
    return QCoro::QmlTask(removeTask(id));
}

// Both parameters are taken by value because the coroutine can outlive the caller's arguments. The
// checks end at the first general failure, but the two share fields are read together so that both
// can show their messages.
QCoro::Task<QVariantMap> AdminLockIns::saveTask(QVariantMap fields, QString id)
{
    const QString symbol = fields.value(QStringLiteral("symbol")).toString().trimmed();
    if (symbol.isEmpty())
        co_return outcome(false, QStringLiteral("Please select a stock"));

    QVariantMap errors;
    const std::optional<qint64> total
        = readShares(fields.value(QStringLiteral("totalShares")).toString(), QStringLiteral("totalShares"), errors);
    const std::optional<qint64> locked
        = readShares(fields.value(QStringLiteral("lockedShares")).toString(), QStringLiteral("lockedShares"), errors);
    // Compared only when both counts were read: 1200 locked of 1000 total is refused, 1000 of 1000
    // passes.
    if (total && locked && *locked > *total)
        errors.insert(QStringLiteral("lockedShares"), QStringLiteral("Locked shares cannot be more than total shares"));
    if (!errors.isEmpty())
        co_return outcome(false, QString(), errors);

    const PromoterUnlockModel *existing = find(id);
    // The record may have been deleted while the sheet was open; without this check the edit would
    // be added as a new entry.
    if (!id.isEmpty() && !existing)
        co_return outcome(false, QStringLiteral("Error: this entry is no longer stored"));
    const QDateTime now = m_clock.now();
    // For a new entry the current time stands in as the kept instant: if the day is still today it
    // is stored with the present time of day, while another day starts at midnight.
    const std::optional<QDateTime> allotment
        = instantOf(fields.value(QStringLiteral("allotmentDay")).toString(), existing ? existing->allotmentDate : now);
    const std::optional<QDateTime> end = instantOf(
        fields.value(QStringLiteral("lockInEndDay")).toString(), existing ? existing->lockInEndDate : now.addDays(365));
    if (!allotment || !end)
        co_return outcome(false, QStringLiteral("Pick both dates"));
    // Day keys in year-month-day order sort as text just as they do as dates. Comparing days and
    // not instants lets an end on the allotment day pass whatever its hour.
    if (MarketTime::dayKey(*end) < MarketTime::dayKey(*allotment))
        co_return outcome(false, QStringLiteral("Lock-In End Date cannot be before Allotment Date"));

    // Built from scratch, unlike an edited copy: whatever an update has to keep from `existing`
    // needs its own line here.
    PromoterUnlockModel record;
    record.id = existing ? existing->id : QUuid::createUuid().toString(QUuid::WithoutBraces);
    record.symbol = symbol.toUpper();
    record.name = fields.value(QStringLiteral("name")).toString();
    record.totalShare = *total;
    record.lockedShare = *locked;
    record.allotmentDate = *allotment;
    record.lockInEndDate = *end;
    // Any other text, also a missing one, is stored as promoter.
    record.type = fields.value(QStringLiteral("type")).toString() == unlocktype::name(PromoterUnlockType::mutualFund)
        ? PromoterUnlockType::mutualFund
        : PromoterUnlockType::promoter;
    // An old record without a creation time gets the current one at its first edit.
    record.createdAt = existing && existing->createdAt ? existing->createdAt : std::optional<QDateTime>(now);
    record.updatedAt = now;
    record.createdBy = existing ? existing->createdBy : std::nullopt;

    // The object can be destroyed while the write is under way, so the result is kept in a local
    // and no member is touched after the wait.
    QPointer<AdminLockIns> self(this);
    QVariantMap result;
    try {
        // `existing` is tested before the suspension and not read after it, since the write may
        // change the list it points into.
        if (existing) {
            co_await m_notifier.updateItem(std::move(record));
            result = outcome(true, QStringLiteral("Updated successfully"));
        } else {
            co_await m_notifier.create(std::move(record));
            result = outcome(true, QStringLiteral("Added successfully"));
        }
    } catch (...) {
        result = outcome(false, QStringLiteral("Error: ") + errorText(std::current_exception()));
    }
    // With the object gone there is no sheet left to tell; the caller gets an empty map without an
    // "ok" key.
    if (!self)
        co_return QVariantMap();
    co_return result;
}

QCoro::Task<QVariantMap> AdminLockIns::removeTask(QString id)
{
    // Nothing is sent to the store for an empty id, and the map returned has no "ok" key.
    if (id.isEmpty())
        co_return QVariantMap();
    QPointer<AdminLockIns> self(this);
    QVariantMap result;
    try {
        co_await m_notifier.remove(id);
        // Success carries no message, so only a failure has a text to show.
        result = outcome(true, QString());
    } catch (...) {
        result = outcome(false, QStringLiteral("Error: ") + errorText(std::current_exception()));
    }
    if (!self)
        co_return QVariantMap();
    co_return result;
}

} // namespace tessaron

#include "moc_adminlockins.cpp"
