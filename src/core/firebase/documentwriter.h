#pragma once

#include "core/firebase/timestamp.h"
#include "core/firebase/writebatch.h"

#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace tessaron {

// Applies writes to documents the way the database does, for in-memory
// copies (a fake database, a local cache ahead of the server's answer).
class DocumentWriter {
public:
    // A written value as the database stores it: integers as qint64, times
    // as Timestamp, string lists as lists. FieldValue placeholders stay (they
    // are resolved by apply). Throws FirestoreException "invalid-argument"
    // for a type the database cannot store, or a placeholder inside a list.
    static QVariant normalise(const QVariant &value);
    static QVariantMap normalise(const QVariantMap &data);

    // The document after the write; none when it is deleted. Throws
    // "not-found" for an update of a missing document.
    static std::optional<QVariantMap> apply(
        const std::optional<QVariantMap> &current, const WriteOperation &write, const Timestamp &serverTime);

    // The field paths a merging set writes: every value that is not a
    // non-empty map. Placeholders are included.
    static QList<QStringList> leafPaths(const QVariantMap &data);
};

} // namespace tessaron
