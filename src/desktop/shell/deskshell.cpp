/*
 * Holds the shell's small decisions: whether the sidebar is collapsed, which label the current
 * section has, and whether a width gets the desktop layout. The free functions work on their
 * arguments alone, and DeskShell adds the one piece of state, the user's sidebar choice, and turns
 * QML's plain values into their types.
 */
#include "desktop/shell/deskshell.h"

#include "core/ui/designscale.h"
#include "desktop/shell/desknavigation.h"

namespace tessaron {

bool deskSidebarCollapsed(std::optional<bool> choice, double windowWidth)
{
    if (choice)
        return *choice;
    // Written as a negated >= so that a width that is not a number counts as collapsed. 1280 is
    // expanded, 1279 collapsed.
    return !(windowWidth >= DeskSidebarExpandedFrom);
}

QString deskSectionLabel(
    const QStringList &stack, const QString &activeId, std::optional<ServiceSection> servicesSection)
{
    const QString second = stack.size() >= 2 ? stack.at(1) : QString();
    // The section names the page only while no more specific destination is active. A section
    // without a case leaves the switch and takes the destination's label below.
    if (second == QLatin1String("/services") && activeId == QLatin1String("services") && servicesSection) {
        switch (*servicesSection) {
        case ServiceSection::tradingDesk: return QStringLiteral("Your Trading Desk");
        case ServiceSection::liveMarketData: return QStringLiteral("Live Market Data");
        case ServiceSection::information: return QStringLiteral("Information");
        case ServiceSection::learnAndGrow: return QStringLiteral("Learn & Grow");
        default: break;
        }
    }
    if (const DeskDestination *destination = deskDestination(activeId))
        return destination->label;
    // Reached only when the active id has no destination, so a destination's label wins over these
    // page names.
    if (second == QLatin1String("/settings") || second == QLatin1String("/notification-settings"))
        return QStringLiteral("Settings");
    if (second == QLatin1String("/profile"))
        return QStringLiteral("Profile");
    if (second == QLatin1String("/notifications"))
        return QStringLiteral("Notifications");
    if (second == QLatin1String("/stock-detail"))
        return QStringLiteral("Stock");
    if (second == QLatin1String("/search"))
        return QStringLiteral("Search");
    return {};
}

DeskShell::DeskShell(QObject *parent) : QObject(parent) { }

bool DeskShell::sidebarCollapsed(double windowWidth) const
{
    return deskSidebarCollapsed(m_choice, windowWidth);
}

void DeskShell::toggleSidebar(double windowWidth)
{
    // Negates the state in effect at this width, not the stored choice, which may be unset. A
    // first toggle at width 1000 finds the sidebar collapsed and stores false; from then on the
    // width no longer matters.
    m_choice = !sidebarCollapsed(windowWidth);
    Q_EMIT sidebarChoiceChanged();
}

bool DeskShell::desktopFor(double windowWidth) const
{
    return desktopLayoutActiveFor(QSizeF(windowWidth, 0));
}

QString DeskShell::sectionLabel(const QStringList &stack, const QString &activeId, int servicesSection) const
{
    // Checked before the cast, so that -1 or a number past the end becomes "no section".
    // learnAndGrow must stay the last enumerator, or later ones are refused here.
    const bool known = servicesSection >= 0 && servicesSection <= int(ServiceSection::learnAndGrow);
    return deskSectionLabel(stack, activeId, known ? std::optional(ServiceSection(servicesSection)) : std::nullopt);
}

} // namespace tessaron

#include "moc_deskshell.cpp"
