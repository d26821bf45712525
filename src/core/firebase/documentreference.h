#pragma once

#include "core/firebase/documentsnapshot.h"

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
// outlive the operations started through it.
class DocumentReference {
public:
    DocumentReference(Firestore *firestore, QString path) : m_firestore(firestore), m_path(std::move(path)) { }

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

private:
    Firestore *m_firestore;
    QString m_path;
};

} // namespace tessaron
