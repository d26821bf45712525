#pragma once

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

#include <initializer_list>
#include <optional>
#include <stdexcept>

namespace tessaron {

class DocumentSnapshot;

// A research document that does not read as its record; names the record
// type and the key.
class ResearchDecodeError : public std::runtime_error {
public:
    ResearchDecodeError(const char *type, const QString &key, const char *what);
};

// Reads the map form of one research record, key by key. Required keys throw
// ResearchDecodeError when absent, null or of another kind; the "Or" readers
// give their fallback for absent or null only.
class ResearchReader {
public:
    ResearchReader(const QVariantMap &map, const char *type) : m_map(map), m_type(type) { }

    QString text(const char *key) const;
    QString textOr(const char *key, const QString &fallback = {}) const;
    std::optional<QString> optionalText(const char *key) const;
    double number(const char *key) const;
    double numberOr(const char *key, double fallback = 0) const;
    // A number's integer part, truncated toward zero; 0 when absent or null.
    int count(const char *key) const;
    bool flag(const char *key) const;
    // ISO-8601 text; a text without an offset is Nepal time.
    QDateTime date(const char *key) const;
    // The tolerant reading of an optional time: never fails.
    std::optional<QDateTime> optionalDate(const char *key) const;
    QList<double> numbers(const char *key) const;
    QStringList texts(const char *key) const;
    QList<QVariantMap> maps(const char *key) const;
    // One of the wire names, exactly; the fallback when absent or null.
    int member(const char *key, const QStringList &names, int fallback) const;

private:
    [[noreturn]] void fail(const char *key, const char *what) const;
    bool absent(const char *key) const;

    const QVariantMap &m_map;
    const char *m_type;
};

// The tolerant time of a document or map value: a date-time unchanged, a
// document timestamp converted, ISO-8601 text parsed (none when it does not
// parse), anything else none. Times come back in Nepal time.
std::optional<QDateTime> readOptionalTime(const QVariant &value);

// A stored document as the map form: its id under "id" (over any stored
// one), and each named key holding a document timestamp as ISO-8601 text of
// its Nepal wall time.
QVariantMap researchDocumentMap(const DocumentSnapshot &document, std::initializer_list<const char *> timeKeys);

// The first member whose name equals the text in any letter case; the
// fallback for empty or unmatched text.
int memberFromString(const QString &text, const QStringList &names, int fallback);
// A document's enumeration text taken through memberFromString; other values
// stay for the map reader to judge.
void normaliseMember(QVariantMap &map, const char *key, const QStringList &names, int fallback);

// The map form of times: ISO-8601 text for a required one, the date-time
// itself (or null) for an optional one.
QVariant isoText(const QDateTime &time);
QVariant optionalTime(const std::optional<QDateTime> &time);
QVariant optionalText(const std::optional<QString> &text);
// A list of numbers as the map form's list of values.
QVariantList numberValues(const QList<double> &numbers);

// The document form of a record's map: without "id", the named required
// times as document timestamps, the optional ones too when set.
QVariantMap researchDocumentFields(
    QVariantMap json, std::initializer_list<const char *> timeKeys, std::initializer_list<const char *> optionalKeys);

// "Type(key: value, ...)" over the map form's keys in order.
QString researchText(const char *type, const QVariantMap &json, const QStringList &keys);

// The publishing keys a level or pick record closes with. QML reads the
// remarks as text, "" without any.
struct ResearchPublishing {
    Q_GADGET
    Q_PROPERTY(QString remarks READ remarksText)
    Q_PROPERTY(bool isPublished MEMBER isPublished)
    // When the pick was made public: its publication, else its creation.
    Q_PROPERTY(QDateTime pickedAt READ pickedAt)
public:
    std::optional<QString> remarks;
    bool isPublished = false;
    std::optional<QDateTime> publishedAt;
    QDateTime createdAt;
    std::optional<QDateTime> updatedAt;
    QString createdBy;

    QString remarksText() const { return remarks.value_or(QString()); }
    QDateTime pickedAt() const { return publishedAt.value_or(createdAt); }

    bool operator==(const ResearchPublishing &) const = default;
};

// The publishing keys of any research record, read and written: a
// ResearchPublishing's six, or, for a kind of its own shape, "isPublished",
// "createdAt", "updatedAt" and "createdBy", and "remarks" and "publishedAt"
// where the kind has them.
template <typename Record> void readPublishing(Record &record, const ResearchReader &r)
{
    if constexpr (requires { record.remarks; })
        record.remarks = r.optionalText("remarks");
    record.isPublished = r.flag("isPublished");
    if constexpr (requires { record.publishedAt; })
        record.publishedAt = r.optionalDate("publishedAt");
    record.createdAt = r.date("createdAt");
    record.updatedAt = r.optionalDate("updatedAt");
    record.createdBy = r.text("createdBy");
}

template <typename Record> void putPublishing(QVariantMap &json, const Record &record)
{
    if constexpr (requires { record.remarks; })
        json.insert(QStringLiteral("remarks"), optionalText(record.remarks));
    json.insert(QStringLiteral("isPublished"), record.isPublished);
    if constexpr (requires { record.publishedAt; })
        json.insert(QStringLiteral("publishedAt"), optionalTime(record.publishedAt));
    json.insert(QStringLiteral("createdAt"), isoText(record.createdAt));
    json.insert(QStringLiteral("updatedAt"), optionalTime(record.updatedAt));
    json.insert(QStringLiteral("createdBy"), record.createdBy);
}

// The closing keys of a ResearchPublishing record's text form.
const QStringList &publishingKeys();

} // namespace tessaron
