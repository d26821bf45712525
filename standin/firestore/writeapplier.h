#pragma once

#include "standin/firestore/firestoreerror.h"
#include "standin/firestore/writeop.h"

#include <QJsonArray>

#include <optional>

namespace tessaron::standin {

// Applies one write to a document's state at a commit time: checks the
// precondition, then replaces or masks the fields, then runs the transforms;
// refuses a result larger than the database stores.
class WriteApplier {
public:
    static constexpr qint64 MaxDocumentBytes = 1024 * 1024;

    struct Applied {
        DocumentState state;
        // One value per transform, in order.
        QJsonArray transformResults;
    };

    // The error leaves nothing changed; `name` is the document's full name for messages.
    static std::optional<FirestoreError> apply(const WriteOp &op, const QString &name, const PreciseTime &commitTime,
        const DocumentState &before, Applied *result);

    // The sum as the database forms it: integer + integer saturates at the
    // 64-bit limits; anything with a double is a double; a field that is not
    // a number takes the increment itself.
    static QJsonObject increment(const std::optional<QJsonObject> &current, const QJsonObject &operand);
    // The larger (or smaller) number, by value across integers and doubles;
    // a field that is not a number takes the operand.
    static QJsonObject extreme(const std::optional<QJsonObject> &current, const QJsonObject &operand, bool maximum);
    // The array with the operand's elements added when missing, or with every
    // element equal to one of them removed.
    static QJsonObject arraySet(const std::optional<QJsonObject> &current, const QJsonObject &operand, bool append);
};

} // namespace tessaron::standin
