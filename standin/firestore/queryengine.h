#pragma once

#include "standin/firestore/documentstore.h"
#include "standin/firestore/structuredquery.h"

namespace tessaron::standin {

// Runs a structured query over the documents of its collection: filters,
// leaves out documents missing an ordered field, sorts, applies the cursors,
// the offset and the limit. The query's `select` is left to project().
class QueryEngine {
public:
    explicit QueryEngine(QString databaseRoot) : m_root(std::move(databaseRoot)) { }

    QList<StoredDocument> run(const StructuredQuery &query, QList<StoredDocument> candidates) const;
    // Keeps only the given fields of each document.
    static void project(QList<StoredDocument> &documents, const QList<FieldPath> &fields);
    // Aggregations over the numbers a field holds (other values and missing
    // fields are passed over): the sum stays an integer until a double joins
    // or it overflows; the average is a double, null over no numbers.
    static QJsonObject sum(const QList<StoredDocument> &documents, const FieldPath &field);
    static QJsonObject average(const QList<StoredDocument> &documents, const FieldPath &field);
    bool matches(const QueryFilter &filter, const StoredDocument &document) const;
    // A field's value, the document name (as a reference) for "__name__".
    std::optional<QJsonObject> valueOf(const StoredDocument &document, const FieldPath &field) const;

private:
    int compareAtOrders(const StructuredQuery &query, const StoredDocument &document, const QueryCursor &cursor) const;

    QString m_root;
};

} // namespace tessaron::standin
