#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron::standin {

// A path inside one database ("users/u1/portfolios/p1"), checked segment by
// segment: none empty, none "." or "..", none holding "/", none reserved. An
// even number of segments names a document, an odd number a collection, none
// the root.
class ResourcePath {
public:
    ResourcePath() = default;

    // Segments already split (and percent-decoded); none when one is invalid.
    static std::optional<ResourcePath> fromSegments(const QStringList &segments, QString *error);
    // A "/"-joined relative path.
    static std::optional<ResourcePath> fromRelative(const QString &path, QString *error);
    // "projects/{p}/databases/{d}/documents/{path}" naming a document.
    static std::optional<ResourcePath> fromDocumentName(const QString &name, QString *error);
    // The same relative to a known database root ("projects/p/databases/(default)/documents").
    static std::optional<ResourcePath> fromName(const QString &name, const QString &databaseRoot, QString *error);

    // Names that begin and end with two underscores ("__x__") are the
    // database's own: no collection, document or field may take one.
    static bool isReservedName(const QString &name);

    const QStringList &segments() const { return m_segments; }
    bool isRoot() const { return m_segments.isEmpty(); }
    bool isDocument() const { return !m_segments.isEmpty() && m_segments.size() % 2 == 0; }
    bool isCollection() const { return m_segments.size() % 2 == 1; }
    QString toString() const { return m_segments.join(QLatin1Char('/')); }
    QString lastSegment() const { return m_segments.isEmpty() ? QString() : m_segments.last(); }
    ResourcePath parent() const;
    ResourcePath child(const QString &segment) const;
    bool isPrefixOf(const ResourcePath &other) const;

    bool operator==(const ResourcePath &) const = default;

private:
    explicit ResourcePath(QStringList segments) : m_segments(std::move(segments)) { }
    QStringList m_segments;
};

} // namespace tessaron::standin
