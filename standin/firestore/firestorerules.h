#pragma once

#include "standin/firestore/resourcepath.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace tessaron::standin {

struct QueryFilter;

// Who asks: the verified token's user id and admin claim; none when signed out.
struct Caller {
    QString uid;
    bool admin = false;
};

// The stand-in's fixed access rules. Reads are decided by path, except where
// the rule looks at the document's owner ("userId" of feedback and reviews);
// a document keyed by that field is created only with the caller's own uid.
class FirestoreRules {
public:
    enum class Write { Create, Update, Delete };
    enum class Decision { Allow, Deny, PerDocument };

    // `fields` is the stored document's fields, or null when it does not exist.
    static bool canRead(const std::optional<Caller> &caller, const ResourcePath &document, const QJsonObject *fields);
    // `after` is the document's fields as the write leaves them.
    static bool canWrite(
        const std::optional<Caller> &caller, const ResourcePath &document, Write write, const QJsonObject &after);
    // A query of `collectionId` under `parent`, judged by its constraints
    // alone, before any document is read: allowed only when every document
    // it could ever return is readable, whatever the data holds now. Never
    // PerDocument. `where` is the query's filter, or null.
    static Decision canList(const std::optional<Caller> &caller, const ResourcePath &parent,
        const QString &collectionId, bool allDescendants, const QueryFilter *where);

private:
    // The read rule of a path whose last id may be unknown (empty).
    static Decision readDecision(const std::optional<Caller> &caller, const QStringList &segments);
};

} // namespace tessaron::standin
