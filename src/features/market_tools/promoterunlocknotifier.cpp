/*
 * Reads and writes the lock-in documents through Firestore and holds the list that rows and counts
 * are drawn from. A load runs the repository's query, decodes the reply document by document and
 * then swaps the held list in one step. Rows and counts are filtered afresh from that list,
 * against the clock, at each call. Writes go to the repository and show up in the list only
 * through the reload that follows. A failed repository call is logged and raised again with a
 * prefix: a write's caller gets the exception, while a load hands its outcome to finish().
 */
#include "features/market_tools/promoterunlocknotifier.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/firebase/firestore.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <stdexcept>

namespace tessaron {

namespace {

const QString UnlockCollection = QStringLiteral("promoter_unlocks");

// Logs the failure and raises it again as "<prefix><its text>".
[[noreturn]] void rethrowAs(const QString &logLine, const QString &prefix)
{
    // std::current_exception() is set only while a handler runs, so this must be called from
    // inside a catch block.
    const QString text = errorText(std::current_exception());
    AppLogger::e(logLine, text);
    // The original exception type is lost here, so callers can tell failures apart by text alone.
    throw std::runtime_error((prefix + text).toStdString());
}

// Any index but 1, such as 2 or -1, counts as promoter instead of failing.
PromoterUnlockType holderAt(int index)
{
    return index == 1 ? PromoterUnlockType::mutualFund : PromoterUnlockType::promoter;
}

} // namespace

PromoterUnlockRepository::PromoterUnlockRepository(std::shared_ptr<Firestore> firestore)
    : m_firestore(std::move(firestore))
{
}

PromoterUnlockRepository::~PromoterUnlockRepository() = default;

QCoro::Task<QList<PromoterUnlockModel>> PromoterUnlockRepository::getAll()
{
    QList<PromoterUnlockModel> records;
    try {
        // Firestore leaves documents without the ordering field out of the result, so those are
        // neither listed nor counted as skipped.
        const QuerySnapshot snapshot
            = co_await m_firestore->collection(UnlockCollection).orderBy(QStringLiteral("lockInEndDate")).get();
        int skipped = 0;
        for (const DocumentSnapshot &doc : snapshot.documents()) {
            if (auto record = PromoterUnlockModel::tryFromFirestore(doc))
                records.append(*record);
            else
                ++skipped;
        }
        // With 10 documents of which 2 are unreadable, this warns of 2 out of 10 and the next line
        // reports 8.
        if (skipped > 0)
            AppLogger::w(QStringLiteral("Skipped %1 unreadable promoter unlock record(s) out of %2")
                             .arg(skipped)
                             .arg(snapshot.documents().size()));
        AppLogger::i(QStringLiteral("Fetched %1 promoter unlock records").arg(records.size()));
    } catch (...) {
        rethrowAs(QStringLiteral("Error fetching promoter unlock records"),
            QStringLiteral("Failed to fetch promoter unlock records: "));
    }
    co_return records;
}

QCoro::Task<PromoterUnlockModel> PromoterUnlockRepository::create(PromoterUnlockModel record)
{
    try {
        record.id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        co_await m_firestore->doc(UnlockCollection, record.id).set(record.toFirestore());
        AppLogger::i(QStringLiteral("Created promoter unlock record: ") + record.id);
    } catch (...) {
        rethrowAs(QStringLiteral("Error creating promoter unlock record"),
            QStringLiteral("Failed to create promoter unlock record: "));
    }
    // toFirestore() does not change the record, so the copy handed back has the new id but not the
    // times the server fills in.
    co_return record;
}

QCoro::Task<> PromoterUnlockRepository::update(PromoterUnlockModel record)
{
    try {
        co_await m_firestore->doc(UnlockCollection, record.id).update(record.toFirestore());
        AppLogger::i(QStringLiteral("Updated promoter unlock record: ") + record.id);
    } catch (...) {
        rethrowAs(QStringLiteral("Error updating promoter unlock record"),
            QStringLiteral("Failed to update promoter unlock record: "));
    }
}

// The id is taken by value because the log line still needs it after the suspension, when a
// caller's reference could be dangling.
QCoro::Task<> PromoterUnlockRepository::remove(QString id)
{
    try {
        co_await m_firestore->doc(UnlockCollection, id).remove();
        AppLogger::i(QStringLiteral("Deleted promoter unlock record: ") + id);
    } catch (...) {
        rethrowAs(QStringLiteral("Error deleting promoter unlock record"),
            QStringLiteral("Failed to delete promoter unlock record: "));
    }
}

PromoterUnlockNotifier::PromoterUnlockNotifier(PromoterUnlockRepository &repository, Clock &clock, QObject *parent)
    : StateNotifier(parent), m_repository(repository), m_clock(clock)
{
    // Called here and not in the base constructor: load() is virtual, and this override is
    // reachable only once the base part is built.
    reload();
}

QCoro::Task<> PromoterUnlockNotifier::load()
{
    auto result = co_await m_call.run(this, m_repository.getAll());
    if (!result)
        co_return; // a newer load runs, or the notifier is gone
    if (result->ok())
        m_records = result->value();
    else
        m_records.clear(); // the error takes the list's place
    // Comes last, so anything that reads the list from within finish() finds it already settled.
    finish(*result);
}

// The two tests are exact opposites, so a record of the asked type falls into one list or the
// other, never both. For day counts 5, 0, -3 and 2, upcoming gives 2, 5 and unlocked gives 0, -3.
QList<PromoterUnlockModel> PromoterUnlockNotifier::filterItems(
    const QList<PromoterUnlockModel> &records, PromoterUnlockType type, bool upcoming, const QDateTime &now)
{
    QList<std::pair<int, PromoterUnlockModel>> kept;
    for (const PromoterUnlockModel &record : records) {
        const int days = record.remainingDays(now);
        if (record.type == type && (upcoming ? days > 0 : days < 1))
            kept.append({days, record});
    }
    // Stable: records of one day keep the end-date order they came in.
    std::stable_sort(kept.begin(), kept.end(),
        [upcoming](const auto &a, const auto &b) { return upcoming ? a.first < b.first : a.first > b.first; });
    QList<PromoterUnlockModel> out;
    out.reserve(kept.size());
    for (const auto &entry : kept)
        out.append(entry.second);
    return out;
}

QVariantList PromoterUnlockNotifier::rowsOf(int holderType, bool upcoming) const
{
    // One instant serves both the filter and the row, so a record cannot be picked on one day and
    // labelled on the next when midnight passes in between.
    const QDateTime now = m_clock.now();
    QVariantList out;
    for (const PromoterUnlockModel &record : filterItems(m_records, holderAt(holderType), upcoming, now))
        out.append(QVariant::fromValue(LockInRow::of(record, now)));
    return out;
}

int PromoterUnlockNotifier::countOf(int holderType, bool upcoming) const
{
    return int(filterItems(m_records, holderAt(holderType), upcoming, m_clock.now()).size());
}

QCoro::Task<> PromoterUnlockNotifier::create(PromoterUnlockModel record)
{
    // The notifier may be destroyed while the write is pending, so after the co_await it is
    // reached only through this guarded pointer. If the write throws, the reload is skipped and
    // the list stays as it was.
    QPointer<PromoterUnlockNotifier> self(this);
    co_await m_repository.create(std::move(record));
    if (self)
        self->reload();
}

QCoro::Task<> PromoterUnlockNotifier::updateItem(PromoterUnlockModel record)
{
    QPointer<PromoterUnlockNotifier> self(this);
    co_await m_repository.update(std::move(record));
    if (self)
        self->reload();
}

QCoro::Task<> PromoterUnlockNotifier::remove(QString id)
{
    QPointer<PromoterUnlockNotifier> self(this);
    co_await m_repository.remove(std::move(id));
    if (self)
        self->reload();
}

} // namespace tessaron

#include "moc_promoterunlocknotifier.cpp"
