#pragma once

#include <QJsonObject>
#include <QString>
#include <QStringList>

#include <optional>

namespace tessaron::standin {

// A path to a field inside a document's fields: dotted segments, where a
// segment that is not a plain name is quoted with backticks ("a.`b.c`.d",
// with "\`" and "\\" escapes inside the quotes).
class FieldPath {
public:
    FieldPath() = default;
    explicit FieldPath(QStringList segments) : m_segments(std::move(segments)) { }

    static std::optional<FieldPath> parse(const QString &text, QString *error);

    const QStringList &segments() const { return m_segments; }
    bool isDocumentName() const { return m_segments.size() == 1 && m_segments.first() == QLatin1String("__name__"); }
    QString toString() const;
    // True when this path is the other one or one of its ancestors.
    bool isPrefixOf(const FieldPath &other) const;

    // The value at this path, none when a segment is missing or not a map.
    std::optional<QJsonObject> get(const QJsonObject &fields) const;
    // Sets the value, turning missing or non-map parents into maps.
    void set(QJsonObject &fields, const QJsonObject &value) const;
    void remove(QJsonObject &fields) const;

    bool operator==(const FieldPath &) const = default;

private:
    QStringList m_segments;
};

} // namespace tessaron::standin
