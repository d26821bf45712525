/*
 * Gives each account section its title and its icon name through two parallel switches. Neither
 * has a default branch, so a compiler that warns about unhandled enumerators points at both when a
 * section is added.
 */
#include "features/desk_account/deskaccountsection.h"

namespace tessaron {

QString deskAccountSectionLabel(DeskAccountSection section)
{
    switch (section) {
    case DeskAccountSection::Profile: return QStringLiteral("Profile");
    case DeskAccountSection::Appearance: return QStringLiteral("Appearance");
    case DeskAccountSection::Portfolio: return QStringLiteral("Portfolio");
    case DeskAccountSection::Notifications: return QStringLiteral("Notifications");
    case DeskAccountSection::Security: return QStringLiteral("Devices & Security");
    case DeskAccountSection::Support: return QStringLiteral("Support");
    case DeskAccountSection::About: return QStringLiteral("About");
    }
    // Reached only by a value that is no enumerator, such as 7 cast from an int in
    // DeskAccountState::sectionLabel; the title is then empty instead of undefined.
    return {};
}

QString deskAccountSectionIcon(DeskAccountSection section)
{
    switch (section) {
    case DeskAccountSection::Profile: return QStringLiteral("user");
    case DeskAccountSection::Appearance: return QStringLiteral("palette");
    case DeskAccountSection::Portfolio: return QStringLiteral("briefcase");
    case DeskAccountSection::Notifications: return QStringLiteral("bell");
    case DeskAccountSection::Security: return QStringLiteral("shield-check");
    case DeskAccountSection::Support: return QStringLiteral("life-buoy");
    case DeskAccountSection::About: return QStringLiteral("info");
    }
    // The same fallback as for the title: an unknown section has an empty icon name.
    return {};
}

} // namespace tessaron

#include "moc_deskaccountsection.cpp"
