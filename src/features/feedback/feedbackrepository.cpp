/*
 * Sends feedback to Firestore, with its picture in storage, and lists, counts and updates what is
 * stored there. A send uploads the picture first, since the record carries its address, and then
 * writes the record under a time limit. What earlier attempts did is remembered by feedback id and
 * by path, so a retry must reuse the same id to profit from it. Errors reach callers as
 * FeedbackException with a readable prefix, except that a send lets the signed-out and upload
 * exceptions through as they are.
 */
#include "features/feedback/feedbackrepository.h"

#include "core/base/applogger.h"
#include "core/base/clock.h"
#include "core/base/detached.h"
#include "core/base/errortext.h"
#include "core/base/timelimit.h"
#include "core/firebase/firebaseauth.h"
#include "core/firebase/firebaseexception.h"
#include "core/firebase/firestore.h"
#include "core/firebase/storage/firebasestorage.h"
#include "core/firebase/storage/storageexception.h"
#include "core/firebase/timestamp.h"
#include "core/services/analyticsservice.h"

#include <QCoreApplication>

namespace tessaron {

namespace {

const QString FeedbackCollection = QStringLiteral("feedback");

// Whether the write was given up on after its time limit: its late failure
// is then only logged and reported.
struct WriteWatch {
    // Shared by submit, which sets it on a timeout, and watchedWrite, which reads it when the
    // write fails.
    bool abandoned = false;
};

// Parameters are taken by value because the write can outlast the submit call that started it; the
// coroutine frame then owns all it needs.
QCoro::Task<> watchedWrite(DocumentReference document, QVariantMap data, std::shared_ptr<WriteWatch> watch,
    std::function<void(QString)> lateFailure)
{
    try {
        co_await document.set(data);
    } catch (...) {
        // Tested at the moment of failure. Before the time limit submit is still waiting and must
        // get the exception; afterwards no one is, so the failure goes to the callback and the
        // task ends normally.
        if (!watch->abandoned)
            throw;
        lateFailure(errorText(std::current_exception()));
    }
}

// The address often comes with the upload's answer; a second request is made when that is empty.
// The path is copied into the upload because that request needs it again.
QCoro::Task<QString> uploadAndAddress(FirebaseStorage *storage, QString path, QByteArray bytes)
{
    QCoro::Task<StorageMetadata> uploading = storage->upload(path, std::move(bytes), QStringLiteral("image/jpeg"));
    const StorageMetadata metadata = co_await std::move(uploading);
    if (!metadata.downloadUrl.isEmpty())
        co_return metadata.downloadUrl.toString();
    QCoro::Task<QUrl> asking = storage->downloadUrl(path);
    const QUrl address = co_await std::move(asking);
    co_return address.toString();
}

// Lets a storage error pass unchanged, because upload reads its code to tell a missing object from
// other failures.
QCoro::Task<QString> addressOf(FirebaseStorage *storage, QString path)
{
    QCoro::Task<QUrl> asking = storage->downloadUrl(std::move(path));
    const QUrl address = co_await std::move(asking);
    co_return address.toString();
}

// Runs a task and turns whatever it throws into one logged FeedbackException, so callers of the
// reading and updating methods have a single type to catch. The message is the prefix followed by
// the cause.
template <typename T> QCoro::Task<T> guarded(QCoro::Task<T> work, QString logLine, QString prefix)
{
    QString cause;
    try {
        // A void result can't be held in a variable, so that case needs its own branch.
        if constexpr (std::is_void_v<T>) {
            co_await std::move(work);
            co_return;
        } else {
            T result = co_await std::move(work);
            co_return result;
        }
    } catch (...) {
        cause = errorText(std::current_exception());
    }
    AppLogger::e(logLine, cause);
    throw FeedbackException(prefix + cause);
}

} // namespace

// Keeps plain pointers to the services and the clock, so these must outlive the repository.
FeedbackRepository::FeedbackRepository(Firestore &firestore, FirebaseAuth &auth, FirebaseStorage &storage, Clock &clock,
    std::shared_ptr<AnalyticsService> analytics, std::function<QString()> appVersion)
    : m_firestore(&firestore),
      m_auth(&auth),
      m_storage(&storage),
      m_clock(&clock),
      m_analytics(std::move(analytics)),
      m_appVersion(std::move(appVersion))
{
    // Calling an empty std::function throws, which would make every submission fail; the
    // application's own version fills the gap.
    if (!m_appVersion)
        m_appVersion = [] { return QCoreApplication::applicationVersion(); };
}

// The id is made before anything is sent, so the caller can hold on to it and pass it again when
// retrying.
QString FeedbackRepository::newFeedbackId()
{
    return Firestore::autoId();
}

// The outer layer of a send: submit does the work and this decides what the caller sees. The two
// specific handlers must stand before the catch-all, or being signed out and a failed upload would
// be flattened into the general message. A FeedbackException from submit itself also lands in the
// catch-all and gains the prefix.
QCoro::Task<> FeedbackRepository::submitFeedback(FeedbackSubmission submission)
{
    QString cause;
    try {
        // Named tasks throughout: GCC 12 may destroy an awaited call's arguments twice.
        QCoro::Task<> sending = submit(std::move(submission));
        co_await std::move(sending);
        co_return;
    } catch (const FeedbackSignedOutException &) {
        throw;
    } catch (const FeedbackUploadException &) {
        throw;
    } catch (...) {
        cause = errorText(std::current_exception());
    }
    AppLogger::e(QStringLiteral("Error submitting feedback"), cause);
    throw FeedbackException(QStringLiteral("Failed to submit feedback: ") + cause);
}

QCoro::Task<> FeedbackRepository::submit(FeedbackSubmission submission)
{
    const DocumentReference document = m_firestore->doc(FeedbackCollection, submission.feedbackId);
    // Read before the first wait, so createdAt is the moment of sending and not the end of a slow
    // upload.
    const QDateTime now = m_clock->now();
    const QString version = m_appVersion();
    const std::optional<FirebaseUser> account = m_auth->currentUser();
    if (!account || account->uid.isEmpty())
        throw FeedbackSignedOutException();
    // The same copy serves the storage path, the record and the ownership check below, even if the
    // signed-in account changes during a wait.
    const QString uid = account->uid;
    const QString id = submission.feedbackId;

    std::optional<Upload> shot;
    if (submission.image) {
        // Present when the picture went up but the write after it failed. The retry then goes
        // straight to the write with the remembered address.
        if (m_uploads.contains(id)) {
            shot = m_uploads.value(id);
        } else {
            // For uid "u1", id "f7" and extension "jpg" this is "feedback/u1/f7.jpg"; the
            // extension comes without its dot. The same id has to give the same path, because
            // upload recognises an earlier attempt by it.
            const QString path = QStringLiteral("feedback/") + uid + QLatin1Char('/') + id + QLatin1Char('.')
                + submission.image->extension;
            QCoro::Task<QString> uploading = upload(path, submission.image->bytes);
            const QString url = co_await std::move(uploading);
            shot = Upload {path, url};
            // Reached once the upload has succeeded; a failed one throws above and leaves no
            // entry.
            m_uploads.insert(id, *shot);
        }
    }

    const std::optional<UserModel> &profile = submission.user;
    // The profile's value wins when it has one; an empty email or name falls back to the
    // account's.
    const QString email = profile && !profile->email.isEmpty() ? profile->email : account->email;
    const QString name = profile && !profile->fullName.isEmpty() ? profile->fullName : account->displayName;

    UserFeedbackModel record;
    record.id = id;
    record.userId = uid;
    record.userEmail = clipFeedbackText(email, UserFeedbackModel::EmailLimit);
    record.userName = clipFeedbackText(name, UserFeedbackModel::NameLimit);
    record.type = submission.type;
    // Trimmed before clipping, so surrounding spaces don't use up the limit: 3 spaces and 119
    // letters keep all the letters.
    record.title = clipFeedbackText(submission.title.trimmed(), UserFeedbackModel::TitleLimit);
    record.message = clipFeedbackText(submission.message.trimmed(), UserFeedbackModel::MessageLimit);
    record.status = UserFeedbackStatus::open;
    record.createdAt = now;
    record.updatedAt = now;
    record.appVersion = clipFeedbackText(version, UserFeedbackModel::VersionLimit);
    record.platform = QStringLiteral("windows");
    record.engagement = submission.engagement;
    record.rating = submission.rating;
    if (submission.screen)
        record.screen = clipFeedbackText(*submission.screen, UserFeedbackModel::ScreenLimit);
    record.source = submission.source;
    if (shot) {
        record.imageUrl = shot->url;
        record.imagePath = shot->path;
    }

    auto watch = std::make_shared<WriteWatch>();
    const bool hadImage = shot.has_value();
    // Holds `this`, so the repository must still exist if a write fails after its time limit.
    auto lateFailure = [this, id, hadImage](QString cause) { reportLateRejection(id, hadImage, cause); };
    // A document may be created, never replaced: when an earlier attempt's
    // write landed but its answer was lost, this one is refused.
    const bool triedBefore = m_triedWrites.contains(id);
    // Noted before the write starts, because its outcome may stay unknown. The lookup above has to
    // come first, or every attempt would look like a retry.
    m_triedWrites.insert(id);
    bool refused = false;
    try {
        QCoro::Task<> writing = watchedWrite(document, record.toFirestore(), watch, std::move(lateFailure));
        QCoro::Task<> limited = withTimeLimit(*m_clock, WriteLimit, std::move(writing));
        co_await std::move(limited);
    } catch (const TimeoutError &) {
        // From here a failure belongs to the late report. The method then carries on as for a
        // success, so the caller sees a timed-out write as sent.
        watch->abandoned = true;
        AppLogger::w(QStringLiteral("Feedback ") + id + QStringLiteral(" queued offline; it will sync later"));
    } catch (const FirebaseException &error) {
        // On a first attempt a denial is genuine and is passed on. On a retry the same code may
        // mean the document already exists, which the read below settles; other codes are passed
        // on either way.
        if (!triedBefore || error.code() != QLatin1String("permission-denied"))
            throw;
        refused = true;
    }
    // The read sits outside the handler because co_await isn't allowed inside a catch block.
    if (refused) {
        QCoro::Task<DocumentSnapshot> reading = document.get();
        const DocumentSnapshot landed = co_await std::move(reading);
        // Existing isn't enough: the document must carry this account's uid to count as the
        // earlier write. Otherwise the send fails, and the remembered upload stays for another
        // try.
        if (!landed.exists() || landed.data().value(QStringLiteral("userId")).toString() != uid)
            throw FeedbackException(QStringLiteral("the feedback could not be stored"));
        AppLogger::i(QStringLiteral("Feedback ") + id + QStringLiteral(" was stored by an earlier attempt"));
    }
    // All three good endings arrive here: stored now, timed out, or found from an earlier attempt.
    // The picture's address is then no longer needed.
    m_uploads.remove(id);
    AppLogger::i(QStringLiteral("Feedback submitted: ") + id);
}

// Called after submit has already returned, so there is no caller left to tell; the log and the
// optional analytics event are the whole outcome. The event is started without waiting for it.
void FeedbackRepository::reportLateRejection(const QString &id, bool hadImage, const QString &cause)
{
    AppLogger::e(QStringLiteral("Queued feedback ") + id + QStringLiteral(" was rejected"), cause);
    try {
        if (m_analytics)
            startDetached(m_analytics->logFeedbackSendFailed(hadImage, QStringLiteral("late_rejected")));
    } catch (...) {
        // A report that fails changes nothing.
    }
}

// Gives the address of the object at this path, sending the bytes if need be. Storage errors and
// timeouts both become FeedbackUploadException, which submitFeedback passes on unchanged; other
// exceptions get its general message.
QCoro::Task<QString> FeedbackRepository::upload(QString path, QByteArray bytes)
{
    // An earlier attempt may have finished after its time limit, so the path is looked up first.
    // If the object is there, its address is returned and nothing is sent again.
    if (m_startedPaths.contains(path)) {
        bool missing = false;
        try {
            QCoro::Task<QString> asking = withTimeLimit(*m_clock, LookupLimit, addressOf(m_storage, path));
            const QString url = co_await std::move(asking);
            co_return url;
        } catch (const StorageException &error) {
            // A missing object is the one answer that leads on to a new upload. Any other error
            // leaves it unknown whether the picture is there, so the attempt ends.
            if (error.code() != QLatin1String("object-not-found"))
                throw FeedbackUploadException();
            missing = true;
        } catch (const TimeoutError &) {
            throw FeedbackUploadException();
        }
        Q_UNUSED(missing);
    }
    // Noted before sending, so that an attempt that times out is also looked up next time.
    m_startedPaths.insert(path);
    try {
        QCoro::Task<QString> uploading
            = withTimeLimit(*m_clock, UploadLimit, uploadAndAddress(m_storage, path, std::move(bytes)));
        const QString url = co_await std::move(uploading);
        co_return url;
    } catch (const StorageException &) {
        throw FeedbackUploadException();
    } catch (const TimeoutError &) {
        // The storage client has no cancel: the late upload lands at the same
        // path, which the next attempt asks for first.
        throw FeedbackUploadException();
    }
}

// Reads one page, newest first. To go on, the caller passes back the lastDocument of the previous
// page with the same status.
QCoro::Task<FeedbackPageResult> FeedbackRepository::fetchFeedbackPage(
    std::optional<DocumentSnapshot> startAfter, std::optional<UserFeedbackStatus> status)
{
    // The repository is a parameter rather than a capture: a coroutine copies its parameters into
    // its frame, while captures stay in the lambda object.
    auto work = [](FeedbackRepository *self, std::optional<DocumentSnapshot> startAfter,
                    std::optional<UserFeedbackStatus> status) -> QCoro::Task<FeedbackPageResult> {
        Query query = self->m_firestore->collection(FeedbackCollection)
                          .orderBy(QStringLiteral("createdAt"), SortDirection::Descending);
        // Compares the stored text, so a document with no status isn't matched by the open filter,
        // although reading it gives open.
        if (status)
            query = query.where(QStringLiteral("status"), FilterOperator::Equal, feedbackStatusName(*status));
        if (startAfter)
            query = query.startAfter(*startAfter);
        const Query page20 = query.limit(FeedbackPageResult::PageSize);
        QCoro::Task<QuerySnapshot> reading = page20.get();
        const QuerySnapshot snapshot = co_await std::move(reading);
        FeedbackPageResult page;
        // Taken once, so all documents on the page that lack a date get the same one.
        const QDateTime now = self->m_clock->now();
        for (const DocumentSnapshot &document : snapshot.documents())
            page.items.append(UserFeedbackModel::fromFirestoreData(document.id(), document.data(), now));
        if (!snapshot.documents().isEmpty())
            page.lastDocument = snapshot.documents().last();
        // A full page is taken as a sign of more. When the total is an exact multiple of the page
        // size, one further call returns an empty page and ends the paging.
        page.hasMore = snapshot.documents().size() == FeedbackPageResult::PageSize;
        co_return page;
    };
    QCoro::Task<FeedbackPageResult> fetching = guarded(work(this, std::move(startAfter), status),
        QStringLiteral("Error fetching feedback"), QStringLiteral("Failed to fetch feedback: "));
    co_return co_await std::move(fetching);
}

// Reads the whole collection to count it, so time and cost grow with every feedback stored.
QCoro::Task<QMap<UserFeedbackStatus, qint64>> FeedbackRepository::getStatusCounts()
{
    auto work = [](FeedbackRepository *self) -> QCoro::Task<QMap<UserFeedbackStatus, qint64>> {
        const CollectionReference all = self->m_firestore->collection(FeedbackCollection);
        QCoro::Task<QuerySnapshot> reading = all.get();
        const QuerySnapshot snapshot = co_await std::move(reading);
        // Seeded with zeros so that each status has an entry even when no document has it.
        QMap<UserFeedbackStatus, qint64> counts {
            {UserFeedbackStatus::open, 0}, {UserFeedbackStatus::done, 0}, {UserFeedbackStatus::closed, 0}};
        for (const DocumentSnapshot &document : snapshot.documents()) {
            const QVariant status = document.data().value(QStringLiteral("status"));
            // A missing or unknown status counts as open. Stored values of done, nothing, closed
            // and done give open 1, done 2 and closed 1.
            counts[feedbackStatusFromString(status.isNull() ? QString() : status.toString())] += 1;
        }
        co_return counts;
    };
    co_return co_await guarded(work(this), QStringLiteral("Error fetching feedback counts"),
        QStringLiteral("Failed to fetch feedback counts: "));
}

// Changes three fields and leaves the rest of the document alone. Firestore's update fails for a
// document that doesn't exist, which the caller gets as a FeedbackException.
QCoro::Task<> FeedbackRepository::updateStatus(QString id, UserFeedbackStatus status)
{
    auto work = [](FeedbackRepository *self, QString id, UserFeedbackStatus status) -> QCoro::Task<> {
        // One reading of the clock, so updatedAt and resolvedAt agree exactly when a feedback is
        // resolved.
        const QVariant now = QVariant::fromValue(Timestamp::fromDateTime(self->m_clock->now()));
        QVariantMap fields {{QStringLiteral("status"), feedbackStatusName(status)}, {QStringLiteral("updatedAt"), now}};
        // Reopening stores null over the old time, since leaving the field out of an update would
        // keep it. Going from done to closed sets a new time.
        fields.insert(
            QStringLiteral("resolvedAt"), status == UserFeedbackStatus::open ? QVariant::fromValue(nullptr) : now);
        co_await self->m_firestore->doc(FeedbackCollection, id).update(fields);
    };
    QCoro::Task<> updating = guarded(work(this, std::move(id), status),
        QStringLiteral("Error updating feedback status"), QStringLiteral("Failed to update feedback status: "));
    co_await std::move(updating);
}

} // namespace tessaron
