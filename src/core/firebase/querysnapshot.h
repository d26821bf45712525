#pragma once

#include "core/firebase/documentsnapshot.h"

#include <QList>

namespace tessaron {

// The documents a query matched, in the query's order.
class QuerySnapshot {
public:
    QuerySnapshot() = default;
    QuerySnapshot(QList<DocumentSnapshot> documents, SnapshotMetadata metadata = {})
        : m_documents(std::move(documents)), m_metadata(metadata)
    {
    }

    const QList<DocumentSnapshot> &documents() const { return m_documents; }
    qsizetype size() const { return m_documents.size(); }
    bool isEmpty() const { return m_documents.isEmpty(); }
    const SnapshotMetadata &metadata() const { return m_metadata; }

    bool operator==(const QuerySnapshot &) const = default;

private:
    QList<DocumentSnapshot> m_documents;
    SnapshotMetadata m_metadata;
};

} // namespace tessaron
