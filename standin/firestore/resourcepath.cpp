/*
 * Turns textual names into checked segment lists and derives related paths from them. The text
 * parsers strip their own prefix and end in fromSegments(), which keeps the segment rules in one
 * place. A failure returns none and writes the reason through error, which therefore must not be
 * null.
 */
#include "standin/firestore/resourcepath.h"

namespace tessaron::standin {

namespace {

// The database's limit on a document name, in bytes.
constexpr int maxPathBytes = 6144;

} // namespace

// An empty list passes and gives the root. The length counts UTF-8 bytes plus one slash per
// segment, so "users" and "u1" count as 6 + 3 = 9.
std::optional<ResourcePath> ResourcePath::fromSegments(const QStringList &segments, QString *error)
{
    qsizetype bytes = 0;
    for (const QString &segment : segments) {
        if (segment.isEmpty() || segment == QLatin1String(".") || segment == QLatin1String("..")
            || segment.contains(QLatin1Char('/'))) {
            *error = QStringLiteral("invalid path segment \"%1\"").arg(segment);
            return std::nullopt;
        }
        if (isReservedName(segment)) {
            *error = QStringLiteral("Resource id \"%1\" is invalid because it is reserved.").arg(segment);
            return std::nullopt;
        }
        bytes += segment.toUtf8().size() + 1;
    }
    if (bytes > maxPathBytes) {
        *error = QStringLiteral("path too long");
        return std::nullopt;
    }
    return ResourcePath(segments);
}

// The minimum of four keeps the opening and closing pairs from overlapping: "___" is allowed,
// "____" is reserved.
bool ResourcePath::isReservedName(const QString &name)
{
    return name.size() >= 4 && name.startsWith(QLatin1String("__")) && name.endsWith(QLatin1String("__"));
}

std::optional<ResourcePath> ResourcePath::fromRelative(const QString &path, QString *error)
{
    // Splitting an empty text gives one empty segment, which fromSegments() would refuse, so the
    // root is answered first.
    if (path.isEmpty())
        return ResourcePath();
    return fromSegments(path.split(QLatin1Char('/')), error);
}

std::optional<ResourcePath> ResourcePath::fromDocumentName(const QString &name, QString *error)
{
    const QStringList parts = name.split(QLatin1Char('/'));
    // Five fixed parts plus a collection and a document id make seven, and this test comes first
    // so that the indexed parts exist.
    if (parts.size() < 7 || parts[0] != QLatin1String("projects") || parts[1].isEmpty()
        || parts[2] != QLatin1String("databases") || parts[3].isEmpty() || parts[4] != QLatin1String("documents")) {
        *error = QStringLiteral("\"%1\" is not a document name").arg(name);
        return std::nullopt;
    }
    auto path = fromSegments(parts.mid(5), error);
    // Eight parts pass the size test but leave three segments, which is a collection, so the
    // parity is checked as well.
    if (path && !path->isDocument()) {
        *error = QStringLiteral("\"%1\" is not a document name").arg(name);
        return std::nullopt;
    }
    return path;
}

std::optional<ResourcePath> ResourcePath::fromName(const QString &name, const QString &databaseRoot, QString *error)
{
    if (name == databaseRoot)
        return ResourcePath();
    // The added slash stops a root ending in "documents" from matching a name that goes on as
    // "documents2/...".
    const QString prefix = databaseRoot + QLatin1Char('/');
    if (!name.startsWith(prefix)) {
        *error = QStringLiteral("\"%1\" is not in this database").arg(name);
        return std::nullopt;
    }
    return fromRelative(name.mid(prefix.size()), error);
}

// The root has no segment to drop and gives the root again.
ResourcePath ResourcePath::parent() const
{
    return ResourcePath(m_segments.mid(0, m_segments.size() - 1));
}

// The segment is appended unchecked; fromSegments() is the way to apply the rules.
ResourcePath ResourcePath::child(const QString &segment) const
{
    QStringList segments = m_segments;
    segments.append(segment);
    return ResourcePath(segments);
}

// Whole segments are compared, so "users/u1" is no prefix of "users/u10", while a path is a prefix
// of itself.
bool ResourcePath::isPrefixOf(const ResourcePath &other) const
{
    if (m_segments.size() > other.m_segments.size())
        return false;
    for (qsizetype i = 0; i < m_segments.size(); ++i) {
        if (m_segments[i] != other.m_segments[i])
            return false;
    }
    return true;
}

} // namespace tessaron::standin
