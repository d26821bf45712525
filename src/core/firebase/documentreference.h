#pragma once

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/listenerregistration.h"

#include <QMetaType>
#include <QString>
#include <QVariantMap>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

struct SetOptions {
    // Merge into the fields already there (nested maps too) instead of
    // replacing the document.
    bool merge = false;
};

// A document's address in one database; cheap to copy. The database must
// outlive the operations started through it. Also a document value (a
// reference to another document).
class DocumentReference {
public:
    DocumentReference() = default;
    DocumentReference(Firestore *firestore, QString path) : m_firestore(firestore), m_path(std::move(path)) { }

    Firestore *firestore() const { return m_firestore; }
    const QString &path() const { return m_path; }
    QString id() const { return m_path.section(QLatin1Char('/'), -1); }
    // The path of the collection that holds the document.
    QString collectionPath() const { return m_path.section(QLatin1Char('/'), 0, -2); }

    QCoro::Task<DocumentSnapshot> get() const;
    QCoro::Task<> set(const QVariantMap &data, SetOptions options = {}) const;
    // Field paths with "." reach into nested maps; fails "not-found" when the
    // document does not exist.
    QCoro::Task<> update(const QVariantMap &fields) const;
    QCoro::Task<> remove() const;
    // The first snapshot comes from the local cache when it has the document,
    // then from the server; later ones when the document changes.
    ListenerRegistration listen(
        DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError = {}, ListenOptions options = {}) const;

    // Same database and path.
    bool operator==(const DocumentReference &) const = default;

private:
    Firestore *m_firestore = nullptr;
    QString m_path;
};

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::DocumentReference)
