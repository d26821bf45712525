/*
 * Turns dotted field paths into segments and back, and reads, sets or removes the value they lead
 * to in a document's typed JSON. In that form a nested map is wrapped as
 * {"mapValue":{"fields":{...}}}, so every step down unwraps one level and every change wraps it
 * again on the way up. The two recursive helpers do the editing; set and remove merely start them
 * at the first segment and leave the fields alone for an empty path.
 */
#include "standin/firestore/fieldpath.h"

#include <QRegularExpression>

namespace tessaron::standin {

namespace {

// The database's map nesting limit; it also bounds the recursion below.
constexpr qsizetype maxSegments = 20;

const QString mapKey = QStringLiteral("mapValue");
const QString fieldsKey = QStringLiteral("fields");

// Gives an empty object when the value is missing or not a map; callers that must tell these from
// an empty map look for mapKey themselves.
QJsonObject mapFields(const QJsonObject &value)
{
    return value.value(mapKey).toObject().value(fieldsKey).toObject();
}

QJsonObject mapOf(const QJsonObject &fields)
{
    return QJsonObject {{mapKey, QJsonObject {{fieldsKey, fields}}}};
}

void setAt(QJsonObject &fields, const QStringList &segments, qsizetype index, const QJsonObject &value)
{
    const QString &name = segments[index];
    if (index == segments.size() - 1) {
        fields.insert(name, value);
        return;
    }
    // child is a copy, as Qt's JSON objects are values, so it has to be inserted again after the
    // recursion. Setting "a.b" where "a" holds a text starts from an empty child, and "a" becomes
    // a map with only "b".
    QJsonObject child = mapFields(fields.value(name).toObject());
    setAt(child, segments, index + 1, value);
    fields.insert(name, mapOf(child));
}

bool removeAt(QJsonObject &fields, const QStringList &segments, qsizetype index)
{
    const QString &name = segments[index];
    if (!fields.contains(name))
        return false;
    if (index == segments.size() - 1) {
        fields.remove(name);
        return true;
    }
    const QJsonObject current = fields.value(name).toObject();
    // A parent that is not a map has nothing below it to remove and keeps its value.
    if (!current.contains(mapKey))
        return false;
    QJsonObject child = mapFields(current);
    // Removing the last entry leaves the parent in place as an empty map.
    if (removeAt(child, segments, index + 1))
        fields.insert(name, mapOf(child));
    return true;
}

} // namespace

// Scans once, with quoted telling whether the scan is between backticks and wasQuoted whether the
// current segment had them. "a.`b.c`.d" gives a, b.c and d, as the dot inside the quotes is plain
// text. On failure the reason is written through error, which must not be null.
std::optional<FieldPath> FieldPath::parse(const QString &text, QString *error)
{
    QStringList segments;
    QString current;
    bool quoted = false;
    bool wasQuoted = false;
    const auto fail = [&] {
        *error = QStringLiteral("invalid field path \"%1\"").arg(text);
        return std::nullopt;
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c == QLatin1Char('\\')) {
                // Steps over the backslash and takes the next character literally; a backslash
                // that ends the text has nothing to escape.
                if (++i == text.size())
                    return fail();
                current += text[i];
            } else if (c == QLatin1Char('`')) {
                quoted = false;
                wasQuoted = true;
            } else {
                current += c;
            }
        } else if (c == QLatin1Char('.')) {
            if (current.isEmpty() && !wasQuoted)
                return fail();
            segments.append(current);
            current.clear();
            wasQuoted = false;
        } else if (c == QLatin1Char('`')) {
            if (!current.isEmpty() || wasQuoted)
                return fail();
            quoted = true;
        } else {
            // After a closing backtick only a dot or the end may follow, so "`a`b" is refused.
            if (wasQuoted)
                return fail();
            current += c;
        }
    }
    // Catches an open quote, an empty text and a trailing dot as in "a.".
    if (quoted || (current.isEmpty() && !wasQuoted))
        return fail();
    segments.append(current);
    if (segments.size() > maxSegments)
        return fail();
    // An empty quoted segment passes the tests above because wasQuoted is set, and is refused
    // here.
    for (const QString &segment : segments) {
        if (segment.isEmpty())
            return fail();
    }
    return FieldPath(segments);
}

QString FieldPath::toString() const
{
    static const QRegularExpression simple(QStringLiteral("^[A-Za-z_][A-Za-z_0-9]*$"));
    QStringList parts;
    for (const QString &segment : m_segments) {
        if (simple.match(segment).hasMatch()) {
            parts.append(segment);
        } else {
            QString escaped = segment;
            // Backslashes are doubled first; the other way round, the ones added before backticks
            // would be doubled too.
            escaped.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('`'), QLatin1String("\\`"));
            parts.append(QLatin1Char('`') + escaped + QLatin1Char('`'));
        }
    }
    return parts.join(QLatin1Char('.'));
}

bool FieldPath::isPrefixOf(const FieldPath &other) const
{
    // Compares whole segments: "a.b" is a prefix of "a.b.c" but not of "a.bc".
    return m_segments.size() <= other.m_segments.size() && other.m_segments.mid(0, m_segments.size()) == m_segments;
}

std::optional<QJsonObject> FieldPath::get(const QJsonObject &fields) const
{
    QJsonObject level = fields;
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        const QJsonValue value = level.value(m_segments[i]);
        if (!value.isObject())
            return std::nullopt;
        if (i == m_segments.size() - 1)
            return value.toObject();
        if (!value.toObject().contains(mapKey))
            return std::nullopt;
        level = mapFields(value.toObject());
    }
    // Reached only by an empty path, which names no value.
    return std::nullopt;
}

void FieldPath::set(QJsonObject &fields, const QJsonObject &value) const
{
    if (!m_segments.isEmpty())
        setAt(fields, m_segments, 0, value);
}

void FieldPath::remove(QJsonObject &fields) const
{
    if (!m_segments.isEmpty())
        removeAt(fields, m_segments, 0);
}

} // namespace tessaron::standin
