#pragma once

#include "core/firebase/firestore/firestorevaluecodec.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>

struct sqlite3;

namespace tessaron {

// The local copy of documents and query answers, in one SQLite file. Lives in
// memory only when no file is given or the file cannot be used. A cache: a
// failed write is logged and otherwise ignored.
class FirestoreCache {
public:
    struct Entry {
        bool exists = false;
        QVariantMap data;
        QString updateTime;
    };
    using Documents = QList<std::pair<QString, Entry>>;

    FirestoreCache(const QString &filePath, FirestoreValueCodec codec);
    ~FirestoreCache();
    FirestoreCache(const FirestoreCache &) = delete;
    FirestoreCache &operator=(const FirestoreCache &) = delete;

    bool isPersistent() const { return m_persistent; }

    std::optional<Entry> document(const QString &path) const;
    void putDocuments(const Documents &documents);
    void removeDocument(const QString &path);

    // The paths of a query's last answer, in order.
    std::optional<QStringList> queryResult(const QString &key) const;
    // Stores the answer and its documents together.
    void putQueryResult(const QString &key, const Documents &documents);

private:
    bool open(const QString &path);
    bool exec(const char *sql);
    bool writeDocuments(const Documents &documents);
    void logError(const char *what) const;

    sqlite3 *m_db = nullptr;
    bool m_persistent = false;
    FirestoreValueCodec m_codec;
};

} // namespace tessaron
