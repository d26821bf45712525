#pragma once

#include "core/firebase/firestore/firestorevaluecodec.h"
#include "core/firebase/query.h"
#include "core/firebase/writebatch.h"

#include <QJsonObject>

namespace tessaron {

// Builds the bodies of the database's REST requests: the structured query of
// a query, and the write objects of a commit.
class FirestoreRequestEncoder {
public:
    explicit FirestoreRequestEncoder(const FirestoreValueCodec &codec) : m_codec(codec) { }

    // The resource the query runs under: the documents root, or the document
    // that holds a sub-collection ("users/u1" for "users/u1/transactions").
    static QString parentPath(const QString &collectionPath);

    // {from, where, orderBy, startAt, limit}; with namesOnly, a select of the
    // document names alone (the answer carries names and update times).
    QJsonObject structuredQuery(const QueryDefinition &query, bool namesOnly = false) const;
    // {structuredAggregationQuery: {structuredQuery, aggregations: [count]}}.
    QJsonObject countQuery(const QueryDefinition &query) const;
    // One entry of a commit's "writes".
    QJsonObject write(const WriteOperation &operation) const;

    static constexpr auto CountAlias = "count";

private:
    QJsonObject filter(const FieldFilter &filter) const;

    const FirestoreValueCodec &m_codec;
};

} // namespace tessaron
