#pragma once

#include "standin/firestore/writeop.h"

#include <QJsonValue>
#include <QString>

#include <optional>

namespace tessaron::standin {

// Reads the writes of a commit body into checked WriteOps; every fault is
// found here, before anything is applied.
class WriteParser {
public:
    static constexpr int maxWritesPerCommit = 500;

    explicit WriteParser(QString databaseRoot) : m_root(std::move(databaseRoot)) { }

    std::optional<QList<WriteOp>> parseCommit(const QJsonValue &body, QString *error) const;
    std::optional<WriteOp> parseWrite(const QJsonValue &write, QString *error) const;
    // {"exists": bool} or {"updateTime": time}.
    static std::optional<Precondition> parsePrecondition(const QJsonValue &value, QString *error);
    static std::optional<QList<FieldPath>> parseFieldPaths(const QJsonValue &paths, QString *error);
    static std::optional<FieldTransform> parseTransform(const QJsonValue &value, QString *error);
    // False, with the reason, when the write names a reserved field: in its
    // fields at any depth, its mask or its transforms.
    static bool checkFieldNames(const WriteOp &op, QString *error);

private:
    QString m_root;
};

} // namespace tessaron::standin
