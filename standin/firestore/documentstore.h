#pragma once

#include "standin/firestore/firestoreerror.h"
#include "standin/firestore/writeop.h"

#include <QJsonArray>
#include <QMutex>
#include <QString>

#include <functional>
#include <optional>

struct sqlite3;

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

// A stored document with its times.
struct StoredDocument {
    ResourcePath path;
    QJsonObject fields;
    PreciseTime createTime;
    PreciseTime updateTime;
};

struct WriteResult {
    // The version the write left; none when it left no document (a delete).
    std::optional<PreciseTime> updateTime;
    QJsonArray transformResults;
};

struct CommitOutcome {
    std::optional<FirestoreError> error;
    PreciseTime commitTime;
    QList<WriteResult> results;
};

// The documents in one SQLite file, one row per document (path, parent
// collection, id, fields in their wire form, times). A commit runs in one
// SQLite transaction under one lock: all its writes apply or none, and
// commits from many threads or requests take turns.
class DocumentStore {
public:
    // Asked for every write with the state before and after; an error stops
    // the commit with nothing applied.
    using WriteCheck = std::function<std::optional<FirestoreError>(
        const WriteOp &op, const DocumentState &before, const DocumentState &after)>;

    DocumentStore(QString filePath, Clock &clock);
    ~DocumentStore();
    DocumentStore(const DocumentStore &) = delete;
    DocumentStore &operator=(const DocumentStore &) = delete;

    // Opens (creating when needed) the file; false with a reason when it cannot.
    bool open(QString *error);

    std::optional<StoredDocument> document(const ResourcePath &path) const;
    // The documents of the collection `collectionId` directly under `parent`
    // (a document, or the root), or with `allDescendants` of every collection
    // of that id at any depth below it; in path order.
    QList<StoredDocument> collection(
        const ResourcePath &parent, const QString &collectionId, bool allDescendants) const;

    CommitOutcome commit(const QList<WriteOp> &writes, const QString &databaseRoot, const WriteCheck &check = {});

    // Replaces a document with plain JSON turned into typed values (seeding).
    // False when the path is not a document's or the write fails.
    bool setDocument(const QString &path, const QJsonObject &plainJson);

private:
    bool exec(const char *sql, QString *error = nullptr) const;
    QString lastError() const;
    std::optional<StoredDocument> load(const QString &path) const;
    bool store(const ResourcePath &path, const DocumentState &state) const;
    PreciseTime nextCommitTime();

    QString m_filePath;
    Clock &m_clock;
    sqlite3 *m_db = nullptr;
    mutable QMutex m_mutex;
    qint64 m_lastCommitMicros = 0;
};

} // namespace tessaron::standin
