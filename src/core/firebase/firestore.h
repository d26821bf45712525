#pragma once

#include "core/firebase/documentreference.h"
#include "core/firebase/documentsnapshot.h"
#include "core/firebase/listenerregistration.h"
#include "core/firebase/query.h"
#include "core/firebase/querysnapshot.h"
#include "core/firebase/writebatch.h"

#include <QString>
#include <QVariantMap>

#include <qcorotask.h>

namespace tessaron {

// The document database of the default cloud application. Operations fail
// with FirestoreException (a FirebaseException of plugin "cloud_firestore")
// and the database's code: "not-found", "permission-denied", "unavailable",
// "invalid-argument", ...
//
// Values written may be null, bool, integers, double, QString, QByteArray,
// QDateTime or Timestamp, GeoPoint, DocumentReference, lists, maps and
// FieldValue placeholders; values read back hold times as Timestamp and
// integers as qint64.
class Firestore {
public:
    virtual ~Firestore() = default;

    // A document by its full path ("app_config/settings"). Throws
    // "invalid-argument" unless the path has an even number of non-empty
    // segments.
    DocumentReference doc(const QString &path);
    // A document by collection path and id; the id is one segment (no "/",
    // not "." or ".."), so outside text cannot reach another document.
    DocumentReference doc(const QString &collectionPath, const QString &id);
    // A collection by its full path ("users/u1/transactions").
    CollectionReference collection(const QString &path);
    WriteBatch batch() { return WriteBatch(this); }

    virtual QCoro::Task<DocumentSnapshot> getDocument(QString path) = 0;
    virtual QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) = 0;
    virtual QCoro::Task<> updateDocument(QString path, QVariantMap fields) = 0;
    virtual QCoro::Task<> deleteDocument(QString path) = 0;
    virtual QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) = 0;
    virtual QCoro::Task<qint64> runCountQuery(QueryDefinition query) = 0;
    // All or nothing; at most WriteBatch::MaxWrites writes.
    virtual QCoro::Task<> commitWrites(QList<WriteOperation> writes) = 0;
    virtual ListenerRegistration listenDocument(
        QString path, DocumentSnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
        = 0;
    virtual ListenerRegistration listenQuery(
        QueryDefinition query, QuerySnapshotCallback onSnapshot, ListenErrorCallback onError, ListenOptions options)
        = 0;

    // Throws "invalid-argument" for a path that is not a document's.
    static void checkDocumentPath(const QString &path);
    // A new random document id: 20 letters and digits.
    static QString autoId();
};

} // namespace tessaron
