#pragma once

#include "features/market_scanner/marketscanfields.h"
#include "market/utils/jsonscalar.h"

#include <QByteArray>
#include <QJsonValue>
#include <QString>

#include <memory>
#include <mutex>
#include <vector>

// The plain form of ScanFields, for the sources that read and answer it.
namespace tessaron {

// A nested member's text, parsed once on first use.
struct ScanNestedText {
    QByteArray text;
    std::once_flag parsed;
    QJsonValue value;
};

struct ScanMember {
    QByteArray key; // its decoded text, as UTF-8
    JsonScalar::Kind kind = JsonScalar::Null; // never Absent
    bool boolean = false;
    qint64 integer = 0;
    double real = 0;
    QString text; // String
    std::shared_ptr<ScanNestedText> nested; // Nested

    QJsonValue value() const;
};

class ScanFields::Table {
public:
    // Sorted by key, one member a key.
    std::vector<ScanMember> members;

    // Puts members read in the text's order in key order; of a repeated
    // key the last counts, as for the general reader.
    void settle();
};

} // namespace tessaron
