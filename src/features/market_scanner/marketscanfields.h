#pragma once

#include "market/utils/jsonreaders.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <memory>

namespace tessaron {

// The members of one reply object (a scan's row, a level count), answering
// lookups as the parsed object would. Read from the reply's text they are
// kept as plain values, so a scan of hundreds of rows builds no JSON
// objects; a nested member is kept as its text and parsed on first use.
class ScanFields {
public:
    class Table;

    ScanFields() = default;
    // Not explicit: a parsed object answers alike.
    ScanFields(QJsonObject object) : m_object(std::move(object)) { }
    explicit ScanFields(std::shared_ptr<const Table> table) : m_table(std::move(table)) { }

    // The member as the parsed object holds it; undefined when absent.
    QJsonValue value(QLatin1String key) const;
    QJsonValue value(QStringView key) const;
    bool contains(QLatin1String key) const;
    bool contains(QStringView key) const;
    bool isEmpty() const;
    // The members of the member `key` in the reply's order, as the parsed
    // object's sorted keys lose it; none when it is no object.
    OrderedMembers members(QLatin1String key) const;
    // The members as one object (what the page hands back for a row).
    QJsonObject toObject() const;

    bool operator==(const ScanFields &other) const;

private:
    QJsonObject m_object; // when parsed
    std::shared_ptr<const Table> m_table; // when read from text
};

} // namespace tessaron
