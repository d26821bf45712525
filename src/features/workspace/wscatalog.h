#pragma once

#include "features/services/servicecatalogue.h"

#include <QList>
#include <QString>

#include <optional>

namespace tessaron {

// What a pane can show, drawn from the tools hub's catalogue.
struct WsCatalogSection {
    QString title;
    QList<ServiceItem> items;
};

// The page picker's sections: each tool once, in the first section holding
// it; empty sections dropped. Built anew at every call.
QList<WsCatalogSection> wsCatalog();
// The tools hub's first tool of that exact title.
std::optional<ServiceItem> wsServiceByTitle(const QString &title);
// The frequent pages of an empty pane, in their fixed order (those that exist).
QList<ServiceItem> wsQuickPicks();

// A pane header's title and glyph for a location; `item` is the tool the
// title came from, when one did.
struct WsPageDescription {
    QString title;
    QString glyph;
    std::optional<ServiceItem> item;
};
WsPageDescription wsDescribe(const QString &location, const std::optional<QString> &storedTitle);

// Remembers, for the rest of the run, which tool opened a path, so panes
// showing that path later take its title. The first tool stays. A path that
// several tools of the catalogue open (the tabs of one page) is remembered
// for none: one tool's title would name every tab.
void wsRememberService(const QString &path, const ServiceItem &item);
// For tests: the run's memory, emptied.
void wsForgetRememberedServices();

// A title from a path: "/52w-high-low" is "52W High Low".
QString wsPrettify(const QString &path);
// The path of a location; the whole text when it does not parse.
QString wsPathOf(const QString &location);

inline const QString wsChartGlyph = QStringLiteral("candlestick-chart");
inline const QString wsPageGlyph = QStringLiteral("file-text");

} // namespace tessaron
