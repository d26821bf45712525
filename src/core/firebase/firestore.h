#pragma once

#include "core/firebase/documentreference.h"
#include "core/firebase/documentsnapshot.h"

#include <QString>
#include <QVariantMap>

#include <qcorotask.h>

namespace tessaron {

// The document database of the default cloud application. Operations fail
// with FirebaseException (plugin "cloud_firestore") and the database's code:
// "not-found", "permission-denied", "unavailable", "invalid-argument", ...
//
// Values written may be null, bool, integers, double, QString, QByteArray,
// QDateTime or Timestamp, lists, maps and FieldValue placeholders; values read
// back hold times as Timestamp and integers as qint64.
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

    virtual QCoro::Task<DocumentSnapshot> getDocument(QString path) = 0;
    virtual QCoro::Task<> setDocument(QString path, QVariantMap data, SetOptions options) = 0;
    virtual QCoro::Task<> updateDocument(QString path, QVariantMap fields) = 0;
    virtual QCoro::Task<> deleteDocument(QString path) = 0;

    // Throws "invalid-argument" for a path that is not a document's.
    static void checkDocumentPath(const QString &path);
};

} // namespace tessaron
