/*
 * Forwards document operations to the Firestore object together with the stored path, adding no
 * checks or state. A default-constructed reference has a null m_firestore and must not be used for
 * them.
 */
#include "core/firebase/documentreference.h"

#include "core/firebase/firestore.h"

namespace tessaron {

// Not a coroutine itself: the task made by Firestore is handed on.
QCoro::Task<DocumentSnapshot> DocumentReference::get() const
{
    return m_firestore->getDocument(m_path);
}

QCoro::Task<> DocumentReference::set(const QVariantMap &data, SetOptions options) const
{
    return m_firestore->setDocument(m_path, data, options);
}

QCoro::Task<> DocumentReference::update(const QVariantMap &fields) const
{
    return m_firestore->updateDocument(m_path, fields);
}

QCoro::Task<> DocumentReference::remove() const
{
    return m_firestore->deleteDocument(m_path);
}

ListenerRegistration DocumentReference::listen(
    DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options) const
{
    return m_firestore->listenDocument(m_path, std::move(onSnapshot), std::move(onError), options);
}

} // namespace tessaron
