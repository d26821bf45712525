#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The sections of the account window, in the order of its side pane.
namespace DeskAccountSections {
Q_NAMESPACE
QML_NAMED_ELEMENT(DeskAccountSection)
enum Section { Profile, Appearance, Portfolio, Notifications, Security, Support, About };
Q_ENUM_NS(Section)
} // namespace DeskAccountSections
using DeskAccountSection = DeskAccountSections::Section;

QString deskAccountSectionLabel(DeskAccountSection section);
// A glyph name of the icon font.
QString deskAccountSectionIcon(DeskAccountSection section);

} // namespace tessaron
