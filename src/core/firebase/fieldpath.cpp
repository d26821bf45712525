/*
 * Reads, sets and removes values in nested maps by path, and encodes paths for the wire. A
 * QVariant holds its map by value, so a change is made in a copy that is then put back at each
 * level on the way up.
 */
#include "core/firebase/fieldpath.h"

namespace tessaron {

namespace {

// Only ASCII letters, digits and underscores count as plain, with no digit in front: "total_1"
// passes, "1total" does not.
bool isPlainIdentifier(const QString &segment)
{
    if (segment.isEmpty() || segment.at(0).isDigit())
        return false;
    for (const QChar c : segment) {
        const bool plain = (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            || c == QLatin1Char('_');
        if (!plain)
            return false;
    }
    return true;
}

} // namespace

std::optional<QStringList> FieldPath::split(const QString &dotted)
{
    // Qt keeps empty parts by default, so "a..b" gives three segments, and the middle one makes
    // the path invalid.
    const QStringList segments = dotted.split(QLatin1Char('.'));
    for (const QString &segment : segments) {
        if (segment.isEmpty())
            return std::nullopt;
    }
    return segments;
}

std::optional<QVariant> FieldPath::lookup(const QVariantMap &data, const QString &dotted)
{
    if (!dotted.contains(QLatin1Char('.'))) {
        const auto found = data.constFind(dotted);
        return found == data.constEnd() ? std::nullopt : std::optional(*found);
    }
    const auto segments = split(dotted);
    return segments ? lookup(data, *segments) : std::nullopt;
}

std::optional<QVariant> FieldPath::lookup(const QVariantMap &data, const QStringList &segments)
{
    const QVariantMap *current = &data;
    QVariantMap nested;
    for (qsizetype i = 0; i < segments.size(); ++i) {
        const auto found = current->constFind(segments.at(i));
        if (found == current->constEnd())
            return std::nullopt;
        if (i + 1 == segments.size())
            return *found;
        if (found->metaType().id() != QMetaType::QVariantMap)
            return std::nullopt;
        // found may point into the old nested map, so it must not be used after this assignment.
        nested = found->toMap();
        current = &nested;
    }
    // Reached only with an empty segment list.
    return std::nullopt;
}

// Needs at least one segment. Setting [a, b] to 1 in {"a": 5} gives {"a": {"b": 1}}, because
// toMap() of 5 is empty.
void FieldPath::assign(QVariantMap &data, const QStringList &segments, const QVariant &value)
{
    if (segments.size() == 1) {
        data.insert(segments.first(), value);
        return;
    }
    QVariantMap nested = data.value(segments.first()).toMap();
    assign(nested, segments.mid(1), value);
    data.insert(segments.first(), nested);
}

void FieldPath::erase(QVariantMap &data, const QStringList &segments)
{
    if (segments.size() == 1) {
        data.remove(segments.first());
        return;
    }
    auto found = data.find(segments.first());
    // Unlike assign(), this creates nothing on the way. A map that loses its last field stays
    // behind, empty.
    if (found == data.end() || found->metaType().id() != QMetaType::QVariantMap)
        return;
    QVariantMap nested = found->toMap();
    erase(nested, segments.mid(1));
    *found = nested;
}

QString FieldPath::encode(const QStringList &segments)
{
    QStringList encoded;
    encoded.reserve(segments.size());
    for (const QString &segment : segments) {
        if (isPlainIdentifier(segment)) {
            encoded.append(segment);
            continue;
        }
        QString quoted = segment;
        // Backslashes are doubled first; the other way round, those added before back-ticks would
        // be doubled too.
        quoted.replace(QLatin1Char('\\'), QLatin1String("\\\\")).replace(QLatin1Char('`'), QLatin1String("\\`"));
        encoded.append(QLatin1Char('`') + quoted + QLatin1Char('`'));
    }
    return encoded.join(QLatin1Char('.'));
}

} // namespace tessaron
