#pragma once

#include "features/smc/smcmodels.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QString>

#include <ostream>

// Failures show texts as text.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}

// Smart-money records written as JSON, for the tests of this folder.
namespace tessaron::test {

inline QJsonObject smcJson(const char *json)
{
    return QJsonDocument::fromJson(json).object();
}

inline SmcDiscovery smcDiscovery(const char *json)
{
    return SmcDiscovery::fromJson(smcJson(json));
}

inline SmcResponse smcResponse(SmcConcept kind, const char *json)
{
    return SmcResponse::fromJson(kind, smcJson(json), json);
}

inline SmcRow smcRow(SmcConcept kind, const char *json, QString bucket = {})
{
    SmcRow row;
    row.kind = kind;
    row.raw = smcJson(json);
    row.bucket = bucket.isNull() ? SmcResponse::inferBucket(kind, row.raw) : bucket;
    return row;
}

} // namespace tessaron::test
