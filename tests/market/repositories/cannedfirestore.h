/*
 * Stands in for the document store in memory: queries get the answer or the failure that a test
 * sets in the fields and are recorded for checking, while document reads find one cursor document.
 * The operations it does not serve throw std::logic_error.
 */
#pragma once

#include "core/firebase/firestore.h"

#include <stdexcept>

namespace tessaron::test {

// Just enough of a document store for the fallback list: a canned answer per
// query and one cursor document.
class CannedFirestore final : public Firestore {
public:
    QCoro::Task<DocumentSnapshot> getDocument(QString path) override
    {
        // The flag is true for a path ending in /cursor-doc; other paths get the same data with
        // the flag false.
        co_return DocumentSnapshot(path, path.endsWith(QLatin1String("/cursor-doc")), {{"acc_amt", 5.0}});
    }
    QCoro::Task<QuerySnapshot> runQuery(QueryDefinition query) override
    {
        // Recorded before the failure check, so that queries that fail are counted too.
        queries.append(query);
        if (fail)
            throw std::runtime_error("store offline");
        QuerySnapshot copy = answer; // a member would be moved out
        co_return copy;
    }
    // With no co_return this is a plain function, so it throws at the call itself and not when the
    // task is awaited.
    QCoro::Task<> setDocument(QString, QVariantMap, SetOptions) override { throw std::logic_error("unused"); }
    QCoro::Task<> updateDocument(QString, QVariantMap) override { throw std::logic_error("unused"); }
    QCoro::Task<> deleteDocument(QString) override { throw std::logic_error("unused"); }
    QCoro::Task<qint64> runCountQuery(QueryDefinition) override { throw std::logic_error("unused"); }
    QCoro::Task<> commitWrites(QList<WriteOperation>) override { throw std::logic_error("unused"); }
    ListenerRegistration listenDocument(QString, DocumentSnapshotCallback, ListenErrorCallback, ListenOptions) override
    {
        throw std::logic_error("unused");
    }
    ListenerRegistration listenQuery(
        QueryDefinition, QuerySnapshotCallback, ListenErrorCallback, ListenOptions) override
    {
        throw std::logic_error("unused");
    }

    QuerySnapshot answer;
    QList<QueryDefinition> queries;
    bool fail = false;
};

} // namespace tessaron::test
