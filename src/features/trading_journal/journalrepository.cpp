/*
 * Keeps each user's journals as Firestore documents and turns them into records and back. Except
 * for setAlertsPending, an operation runs as an inner coroutine passed to raisedAs, so that its
 * failure reaches the caller as a JournalException with the operation's prefix. The user id and
 * collection are settled before the first co_await, so a change of user does not redirect a
 * running operation. After that point the repository itself is no longer touched, and later
 * additions must keep to this, since it may be gone by then.
 */
#include "features/trading_journal/journalrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/errortext.h"
#include "core/firebase/cloudfailure.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "core/firebase/timestamp.h"

#include <QUuid>

namespace tessaron {

namespace {

const QString NotSignedIn = QStringLiteral("User not authenticated");

// The user's id names a document: anything but one plain segment is no user.
bool isPlainSegment(const QString &id)
{
    // A slash would add path segments: "a/b" would turn the three-segment collection path into
    // four segments, which in Firestore names a document. The names "." and ".." are not valid
    // document ids.
    return !id.isEmpty() && !id.contains(u'/') && id != u"." && id != u"..";
}

QVariant storedTime(const QDateTime &time)
{
    return QVariant::fromValue(Timestamp::fromDateTime(time));
}

} // namespace

// Only addresses are kept, so the three objects must outlive the repository, and the clock also
// any read still running.
TradingJournalRepository::TradingJournalRepository(Firestore &firestore, FirebaseAuth &auth, Clock &clock)
    : m_firestore(&firestore), m_auth(&auth), m_clock(&clock)
{
}

// Throws instead of answering an empty id, so no path is built without a user. Operations call it
// inside their guarded part, where the exception is handled like any other failure.
QString TradingJournalRepository::userId() const
{
    const auto user = m_auth->currentUser();
    if (!user || !isPlainSegment(user->uid))
        throw JournalException(NotSignedIn);
    return user->uid;
}

CollectionReference TradingJournalRepository::journals(const QString &uid) const
{
    return m_firestore->collection(QStringLiteral("users/") + uid + QStringLiteral("/trading_journals"));
}

// The document's name wins over a stored "id" field, so a record's id leads back to the document
// it came from.
TradingJournalModel TradingJournalRepository::fromDocument(const QString &id, QVariantMap fields, const QDateTime &now)
{
    fields.insert(QStringLiteral("id"), id);
    return TradingJournalModel::fromJson(fields, now);
}

// Firestore sorts mixed types by type before value, so dates left as text in some documents would
// break the newest-first order of getJournals.
QVariantMap TradingJournalRepository::documentOf(const TradingJournalModel &journal)
{
    QVariantMap map = journal.toJson();
    map.insert(QStringLiteral("createdAt"), storedTime(journal.createdAt));
    map.insert(QStringLiteral("updatedAt"), storedTime(journal.updatedAt));
    return map;
}

QCoro::Task<QList<TradingJournalModel>> TradingJournalRepository::getJournals()
{
    // The lambda captures nothing: self is a parameter, which the coroutine copies into its own
    // frame, while captures would stay in the lambda object.
    auto work = [](TradingJournalRepository *self) -> QCoro::Task<QList<TradingJournalModel>> {
        const QString uid = self->userId();
        // The repository may go with its page while the read runs; the clock stays.
        Clock *clock = self->m_clock;
        // Firestore leaves documents without the ordering field out of the result, so each write
        // of a whole journal must include updatedAt.
        const QuerySnapshot snapshot
            = co_await self->journals(uid).orderBy(QStringLiteral("updatedAt"), SortDirection::Descending).get();
        QList<TradingJournalModel> list;
        // One reading serves the whole list, so journals with unreadable dates get the same
        // instant. A document that fromDocument cannot read ends the fetch with an exception, not
        // a shorter list.
        const QDateTime now = clock->now();
        for (const DocumentSnapshot &document : snapshot.documents())
            list.append(fromDocument(document.id(), document.data(), now));
        AppLogger::i(QStringLiteral("Fetched %1 journals for user: %2").arg(list.size()).arg(uid));
        co_return list;
    };
    co_return co_await raisedAs<JournalException>(
        work(this), QStringLiteral("Error fetching journals"), QStringLiteral("Failed to fetch journals: "));
}

// Whatever id and dates the caller passes are replaced, so later calls must use the returned
// journal's id.
QCoro::Task<TradingJournalModel> TradingJournalRepository::addJournal(TradingJournalModel journal)
{
    auto work = [](TradingJournalRepository *self, TradingJournalModel journal) -> QCoro::Task<TradingJournalModel> {
        const QString uid = self->userId();
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QDateTime now = self->m_clock->now();
        journal.id = id;
        journal.createdAt = now;
        journal.updatedAt = now;
        co_await self->journals(uid).doc(id).set(documentOf(journal));
        AppLogger::i(QStringLiteral("Added journal with ID: %1 for user: %2").arg(id, uid));
        co_return journal;
    };
    co_return co_await raisedAs<JournalException>(work(this, std::move(journal)),
        QStringLiteral("Error adding journal"), QStringLiteral("Failed to add journal: "));
}

// Writes the caller's whole journal, createdAt and alertsPending included, so an outdated copy
// overwrites newer values in the store.
QCoro::Task<TradingJournalModel> TradingJournalRepository::updateJournal(TradingJournalModel journal)
{
    auto work = [](TradingJournalRepository *self, TradingJournalModel journal) -> QCoro::Task<TradingJournalModel> {
        const QString uid = self->userId();
        journal.updatedAt = self->m_clock->now();
        QVariantMap fields = documentOf(journal);
        fields.remove(QStringLiteral("id"));
        co_await self->journals(uid).doc(journal.id).update(fields);
        AppLogger::i(QStringLiteral("Updated journal with ID: %1 for user: %2").arg(journal.id, uid));
        co_return journal;
    };
    co_return co_await raisedAs<JournalException>(work(this, std::move(journal)),
        QStringLiteral("Error updating journal"), QStringLiteral("Failed to update journal: "));
}

// Reads first because the full journal is returned, then updates two fields. An edit made
// elsewhere between the two steps stays in the store but is missing from the returned journal.
QCoro::Task<TradingJournalModel> TradingJournalRepository::updateJournalStatus(QString id, JournalStatus status)
{
    auto work
        = [](TradingJournalRepository *self, QString id, JournalStatus status) -> QCoro::Task<TradingJournalModel> {
        const QString uid = self->userId();
        Clock *clock = self->m_clock;
        const DocumentReference document = self->journals(uid).doc(id);
        const DocumentSnapshot snapshot = co_await document.get();
        // Gives a message naming the id, where parsing an absent document's fields would complain
        // about a key.
        if (!snapshot.exists())
            throw JournalException(QStringLiteral("Journal not found with ID: ") + id);
        TradingJournalModel journal = fromDocument(id, snapshot.data(), clock->now());
        journal.status = status;
        journal.updatedAt = clock->now();
        const QVariantMap fields {{QStringLiteral("status"), storedText(status)},
            {QStringLiteral("updatedAt"), storedTime(journal.updatedAt)}};
        co_await document.update(fields);
        AppLogger::i(
            QStringLiteral("Updated status for journal ID: %1 to %2 for user: %3").arg(id, storedText(status), uid));
        co_return journal;
    };
    co_return co_await raisedAs<JournalException>(work(this, std::move(id), status),
        QStringLiteral("Error updating journal status"), QStringLiteral("Failed to update journal status: "));
}

// Firestore counts deleting an absent document as success, so repeating a delete does no harm.
QCoro::Task<> TradingJournalRepository::deleteJournal(QString id)
{
    auto work = [](TradingJournalRepository *self, QString id) -> QCoro::Task<> {
        const QString uid = self->userId();
        co_await self->journals(uid).doc(id).remove();
        AppLogger::i(QStringLiteral("Deleted journal with ID: %1 for user: %2").arg(id, uid));
    };
    co_await raisedAs<JournalException>(work(this, std::move(id)), QStringLiteral("Error deleting journal"),
        QStringLiteral("Failed to delete journal: "));
}

// Leaves updatedAt alone, so recording the alert state does not move the journal in the list.
QCoro::Task<> TradingJournalRepository::setAlertsPending(QString id, bool pending)
{
    try {
        // Inside the try, so that being signed out is logged like a failed write and does not
        // reach the caller.
        const QString uid = userId();
        const QVariantMap fields {{QStringLiteral("alertsPending"), pending}};
        co_await journals(uid).doc(id).update(fields);
    } catch (const FirebaseException &error) {
        AppLogger::e(QStringLiteral("Error updating alertsPending for ") + id, error.message());
    } catch (const std::exception &error) {
        AppLogger::e(QStringLiteral("Error updating alertsPending for ") + id, errorText(error));
    }
}

} // namespace tessaron
