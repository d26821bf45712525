#pragma once

#include "core/firebase/firestore/firestorevaluecodec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QVariant>

namespace tessaron {

// Reads the database's JSON straight into typed values in one pass, without
// building a JSON tree first: the bulk path for large query answers (and the
// cache). Malformed input throws FirestoreException "internal" naming the
// fault and its byte offset.
class FirestoreAnswerReader {
public:
    // The documents of a runQuery answer, in order; entries without a
    // document (read times, skipped counts) are passed over.
    static QList<FirestoreValueCodec::Document> readQueryAnswer(const FirestoreValueCodec &codec, QByteArrayView json);
    // A "fields" object of a document.
    static QVariantMap readFields(const FirestoreValueCodec &codec, QByteArrayView json);

    // Nesting beyond this is refused (the database allows far less).
    static constexpr int MaxDepth = 64;
};

} // namespace tessaron
