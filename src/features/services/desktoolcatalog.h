#pragma once

#include "features/services/servicecatalogue.h"

#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One category of the desktop tools pages: a catalogue section under a title
// and a glyph, or a picture drawn tinted in the glyph's place.
struct DeskToolCategory {
    ServiceSection section = ServiceSection::featured;
    QString title;
    QString icon;
    QString picture; // a resource path; empty for the glyph
};

// The "Trade Tools" picture; the sidebar's destination draws it too.
inline constexpr auto deskTradeToolsPicture = "/qt/qml/Tessaron/Services/assets/images/icons/calculator.svg";

// The nine categories in display order, "Your Trading Desk" first.
const QList<DeskToolCategory> &deskToolCategories();
// The category of a section; "More Tools" for the featured list.
DeskToolCategory deskCategoryFor(ServiceSection section);
// A category's tools: the desk tools handed in for the Trading Desk, else
// the catalogue's list of its section.
QList<ServiceItem> deskCategoryItems(ServiceSection section, const QList<ServiceItem> &deskTools);

// The tile grid of the all-tools page for a pane width: 2 to 10 columns of
// tiles 86.4 to 120 wide, 12 apart, and the width of the block.
struct DeskToolGrid {
    int columns = 2;
    double tile = 86.4;
    double width = 0;
};
DeskToolGrid deskToolGrid(double paneWidth);

// The search results grouped by each tool's own section, in category order
// and then the featured tools (under "More Tools").
QList<std::pair<DeskToolCategory, QList<ServiceItem>>> deskToolSearchGroups(const QString &query);
// The Trading Desk editor's pick groups: the pinnable tools of each category
// but the Trading Desk, first per title, matching the query (trimmed, lower case).
QList<std::pair<DeskToolCategory, QList<ServiceItem>>> deskToolPickGroups(const QString &query);

// The desktop tools pages' catalogue as QML reads it: categories are maps
// {section, title, icon, picture}, tools the hub's item maps.
class DeskToolCatalog : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    using QObject::QObject;

    // {section, title, icon, picture, items, count} for each category; the Trading
    // Desk's items are the fixed tools and the pinned titles.
    Q_INVOKABLE QVariantList categories(const QStringList &pinned) const;
    Q_INVOKABLE QVariantMap category(int section) const;
    // Distinct titles over every category's tools.
    Q_INVOKABLE int totalTools(const QStringList &pinned) const;
    // {columns, tile, width}
    Q_INVOKABLE QVariantMap grid(double paneWidth) const;
    // [{section, title, icon, picture, items}]
    Q_INVOKABLE QVariantList searchGroups(const QString &query) const;
    Q_INVOKABLE QVariantList pickGroups(const QString &query) const;
    // The pinnable tool of each pinned title, in pinning order.
    Q_INVOKABLE QVariantList pinnedTools(const QStringList &pinned) const;
    Q_INVOKABLE QVariantList fixedTools() const;
};

} // namespace tessaron
