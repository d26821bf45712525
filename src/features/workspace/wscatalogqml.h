#pragma once

#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The workspace's page catalogue as QML reads it. A tool is the tools hub's
// map (title, icon, svgIcon, ...); a description is {title, glyph, item}
// with item null when the title came from no tool.
class WsCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    Q_INVOKABLE QVariantList quickPicks() const;
    // A stored title of undefined or null is none.
    Q_INVOKABLE QVariantMap describe(const QString &location, const QVariant &storedTitle) const;
    Q_INVOKABLE void remember(const QString &path, const QString &title) const;
    // The page picker's entries for a query: {header} or {item}; an item of
    // {chart: true} is the chart row, first when `withChart` and the query
    // is part of the word "chart".
    Q_INVOKABLE QVariantList pagePickerEntries(const QString &query, bool withChart) const;
    Q_INVOKABLE QString pathOf(const QString &location) const;
};

} // namespace tessaron
