#pragma once

#include "core/firebase/documentreference.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

#include <qcorotask.h>

namespace tessaron {

class Firestore;

// What a write requires of its document as the database holds it at the
// commit; a write whose precondition fails fails the whole commit: "not-found"
// (must exist), "already-exists" (must not), "failed-precondition" (changed
// since the update time read).
struct Precondition {
    std::optional<bool> exists;
    // The document's update time as a read gave it (DocumentSnapshot::updateTime).
    QString updateTime;

    static Precondition mustExist(bool exists) { return Precondition {exists, {}}; }
    static Precondition updatedAt(QString updateTime) { return Precondition {std::nullopt, std::move(updateTime)}; }
    bool isNone() const { return !exists && updateTime.isEmpty(); }

    bool operator==(const Precondition &) const = default;
};

// One write of a commit.
struct WriteOperation {
    enum class Kind { Set, Update, Delete };

    Kind kind = Kind::Set;
    QString path;
    // Set: the document (or, merging, the fields to merge); update: values
    // by dotted field path. May hold FieldValue placeholders.
    QVariantMap data;
    bool merge = false;
    // None: a set or delete applies whatever the document holds; an update
    // requires the document to exist.
    Precondition precondition {};
};

// Writes that the database applies all together or not at all (at most 500).
// Failing checks throw FirestoreException "invalid-argument".
class WriteBatch {
public:
    static constexpr int MaxWrites = 500;

    explicit WriteBatch(Firestore *firestore) : m_firestore(firestore) { }

    WriteBatch &set(const DocumentReference &document, const QVariantMap &data, SetOptions options = {},
        Precondition precondition = {});
    // Fails the whole batch with "not-found" when the document is missing.
    WriteBatch &update(const DocumentReference &document, const QVariantMap &fields, Precondition precondition = {});
    WriteBatch &remove(const DocumentReference &document, Precondition precondition = {});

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
