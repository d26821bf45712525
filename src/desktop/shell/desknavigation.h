#pragma once

#include "desktop/shell/desktools.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <span>

namespace tessaron {

class BoxStore;

// One place of the desktop navigation, offered by the sidebar and the palette.
struct DeskDestination {
    QString id;
    QString label;
    QString icon; // icon name of the bundled set
    bool heavyIcon = false; // drawn in the bolder cut
    QString svg; // drawn tinted instead of the icon when set
    QString group; // "Market", "My trading" or "Tools"
    // The location to open; the portfolio's is decided when it opens
    // (deskDestinationLocation).
    QString path;
    std::optional<ServiceSection> section; // for the services page; none: all
    QStringList routes; // second stack entries that make it active
    int shortcutDigit = 0; // Control + digit, 0 for none

    bool followsPortfolioStyle() const { return id == QLatin1String("portfolio"); }
    bool isServices() const { return path == QLatin1String("/services"); }
};

// The 16 destinations in sidebar and palette order.
std::span<const DeskDestination> deskDestinations();
const DeskDestination *deskDestination(QStringView id);
// The destination whose shortcut is Control + digit, or none.
const DeskDestination *deskDestinationForDigit(int digit);

// The location to open: the current portfolio page for the portfolio.
QString deskDestinationLocation(const DeskDestination &destination, const BoxStore &store);

// The id of the destination the stack shows, decided by the section above
// home alone (a stack of home only is the dashboard), or empty for none.
// `section` is the services page's section.
QString deskActiveId(const QStringList &stack, std::optional<ServiceSection> section);

// Whether the desktop chrome may be shown over this stack.
bool deskShowsChrome(const QStringList &stack, bool homeMounted);

// What opening a section does to the stack: pop back to home first, then
// push the location (with its query) when set.
struct DeskSectionStep {
    bool popToHome = false;
    QString push;
    bool operator==(const DeskSectionStep &) const = default;
};
DeskSectionStep deskOpenSectionStep(const QStringList &stack, const QString &location);

} // namespace tessaron
