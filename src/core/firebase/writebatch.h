#pragma once

#include "core/firebase/documentreference.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

// One write of a commit.
struct WriteOperation {
    enum class Kind { Set, Update, Delete };

    Kind kind = Kind::Set;
    QString path;
    // Set: the document (or, merging, the fields to merge); update: values
    // by dotted field path. May hold FieldValue placeholders.
    QVariantMap data;
    bool merge = false;
};

// Writes that the database applies all together or not at all (at most 500).
// Failing checks throw FirestoreException "invalid-argument".
class WriteBatch {
public:
    static constexpr int MaxWrites = 500;

    explicit WriteBatch(Firestore *firestore) : m_firestore(firestore) { }

    WriteBatch &set(const DocumentReference &document, const QVariantMap &data, SetOptions options = {});
    // Fails the whole batch with "not-found" when the document is missing.
    WriteBatch &update(const DocumentReference &document, const QVariantMap &fields);
    WriteBatch &remove(const DocumentReference &document);

    int size() const { return int(m_writes.size()); }
    const QList<WriteOperation> &writes() const { return m_writes; }

    // Commits once; a batch cannot be changed or committed again afterwards.
    QCoro::Task<> commit();

private:
    WriteBatch &add(WriteOperation operation, const DocumentReference &document);

    Firestore *m_firestore;
    QList<WriteOperation> m_writes;
    bool m_committed = false;
};

} // namespace tessaron
