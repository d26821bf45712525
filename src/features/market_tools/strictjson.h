#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace tessaron::strictjson {

// Readers of reference documents that refuse a value of the wrong kind with
// std::invalid_argument naming the key; a missing key gives the fallback,
// or throws when the key is required (no fallback).
QString text(const QVariantMap &json, const QString &key, std::optional<QString> fallback = std::nullopt);
bool flag(const QVariantMap &json, const QString &key, bool fallback);
// Any number, its integer part kept (2.7 reads 2).
int whole(const QVariantMap &json, const QString &key, int fallback);
// A timestamp, a date-time or an ISO-8601 text (bare texts are Nepal time).
QDateTime time(const QVariantMap &json, const QString &key);
std::optional<QDateTime> optionalTime(const QVariantMap &json, const QString &key);
// The ISO-8601 text of a time in UTC, or null.
QVariant timeJson(const std::optional<QDateTime> &time);
// A document's data with its id under "id".
QVariantMap withId(const QString &id, QVariantMap data);

} // namespace tessaron::strictjson
