/*
 * Collects writes in order and hands them to the database in one commit. The set, update and
 * remove methods build a WriteOperation with an empty path, and add checks it, fills in the path
 * and appends it. The batch serves for one commit, after which m_committed makes further calls
 * throw.
 */
#include "core/firebase/writebatch.h"

#include "core/firebase/firestore.h"
#include "core/firebase/firestoreexception.h"

namespace tessaron {

// The checks come before the append, so a call that throws leaves the batch as it was.
WriteBatch &WriteBatch::add(WriteOperation operation, const DocumentReference &document)
{
    if (m_committed)
        throw FirestoreException(
            QStringLiteral("failed-precondition"), QStringLiteral("The batch was already committed"));
    if (document.firestore() != m_firestore) {
        throw FirestoreException(
            QStringLiteral("invalid-argument"), QStringLiteral("The document belongs to another database"));
    }
    Firestore::checkDocumentPath(document.path());
    // The 500th write still passes, with 499 held; the 501st throws.
    if (m_writes.size() >= MaxWrites) {
        throw FirestoreException(
            QStringLiteral("invalid-argument"), QStringLiteral("A batch holds at most %1 writes").arg(MaxWrites));
    }
    operation.path = document.path();
    m_writes.append(std::move(operation));
    return *this;
}

WriteBatch &WriteBatch::set(
    const DocumentReference &document, const QVariantMap &data, SetOptions options, Precondition precondition)
{
    return add(WriteOperation {WriteOperation::Kind::Set, {}, data, options.merge, precondition}, document);
}

WriteBatch &WriteBatch::update(const DocumentReference &document, const QVariantMap &fields, Precondition precondition)
{
    // True just when the optional holds false; an unset condition passes.
    if (precondition.exists == false)
        throw FirestoreException::invalidArgument(QStringLiteral("An update needs its document to exist"));
    return add(WriteOperation {WriteOperation::Kind::Update, {}, fields, false, precondition}, document);
}

WriteBatch &WriteBatch::remove(const DocumentReference &document, Precondition precondition)
{
    return add(WriteOperation {WriteOperation::Kind::Delete, {}, {}, false, precondition}, document);
}

QCoro::Task<> WriteBatch::commit()
{
    if (m_committed)
        throw FirestoreException(
            QStringLiteral("failed-precondition"), QStringLiteral("The batch was already committed"));
    // Set before the commit starts, so a second call throws even if the first one is still running
    // or has failed. This method is no coroutine itself, so that exception comes at the call and
    // not at the await.
    m_committed = true;
    // An empty batch gives a finished task and does not involve the database.
    if (m_writes.isEmpty())
        return []() -> QCoro::Task<> { co_return; }();
    return m_firestore->commitWrites(m_writes);
}

} // namespace tessaron
