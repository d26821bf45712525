#pragma once

#include "standin/firestore/documentstore.h"
#include "standin/firestore/firestorerules.h"

#include <QByteArray>
#include <QJsonDocument>
#include <QList>
#include <QPair>
#include <QString>

#include <optional>

namespace tessaron {
class Clock;
}

namespace tessaron::standin {

struct StructuredQuery;

// One request under /v1/projects/{project}/databases/{database}/.
struct FirestoreRequest {
    QString method; // upper case
    QString project;
    QString database;
    QByteArray rawRest; // after the database, still percent-encoded: "documents/users/u1", "documents:commit"
    QList<QPair<QString, QString>> query; // decoded, in order, names may repeat
    QByteArray body;
    std::optional<Caller> caller;
    bool badToken = false; // a token came and failed verification
};

struct FirestoreResponse {
    int status = 200;
    QJsonDocument body;
};

// The document database's REST protocol over a DocumentStore, with the
// stand-in's access rules, for the one project it serves.
class FirestoreService {
public:
    FirestoreService(DocumentStore &store, Clock &clock, QString projectId);

    FirestoreResponse handle(const FirestoreRequest &request) const;

private:
    struct Context;
    FirestoreResponse getDocument(const Context &context, const ResourcePath &path) const;
    FirestoreResponse patchDocument(const Context &context, const ResourcePath &path) const;
    FirestoreResponse deleteDocument(const Context &context, const ResourcePath &path) const;
    FirestoreResponse createDocument(const Context &context, const ResourcePath &collection) const;
    FirestoreResponse batchGet(const Context &context) const;
    FirestoreResponse commit(const Context &context) const;
    FirestoreResponse runQuery(const Context &context, const ResourcePath &parent) const;
    FirestoreResponse runAggregationQuery(const Context &context, const ResourcePath &parent) const;

    // Applies writes under the rules; the outcome's error when one fails.
    CommitOutcome applyWrites(const Context &context, const QList<WriteOp> &writes) const;
    // Runs a query the caller may see in full; the error otherwise.
    std::optional<FirestoreResponse> queryDocuments(
        const Context &context, const StructuredQuery &query, QList<StoredDocument> *out) const;
    QJsonObject documentJson(const Context &context, const StoredDocument &document) const;

    DocumentStore &m_store;
    Clock &m_clock;
    QString m_projectId;
};

} // namespace tessaron::standin
