#pragma once

#include "core/firebase/documentsnapshot.h"
#include "core/firebase/query.h"

#include <QList>
#include <QVariant>

namespace tessaron {

// Runs queries over documents held in memory, with the database's rules:
// its order of values across types, filters that compare only values of the
// same kind, documents lacking an order field left out.
class QueryEvaluator {
public:
    // The database's total order of (stored, normalised) values: null, bool,
    // numbers, times, text, bytes, references, places, lists, maps.
    static int compareValues(const QVariant &left, const QVariant &right);

    // Whether the document (by its path and fields) belongs in the answer
    // before cursor and limit: in the collection, passing every filter and
    // holding every order field.
    static bool matches(const QueryDefinition &query, const QString &path, const QVariantMap &data);

    // The query's answer over the given documents (those that do not match
    // are dropped): sorted, after the cursor, limited.
    static QList<DocumentSnapshot> evaluate(const QueryDefinition &query, const QList<DocumentSnapshot> &documents);
};

} // namespace tessaron
