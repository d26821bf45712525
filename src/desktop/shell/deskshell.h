#pragma once

#include "desktop/shell/desktools.h"

#include <QObject>
#include <QStringList>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// Below this window width the sidebar starts collapsed.
inline constexpr double DeskSidebarExpandedFrom = 1280.0;

// Whether the sidebar is collapsed: the user's choice once there is one
// (from the first toggle on), else by the window's width.
bool deskSidebarCollapsed(std::optional<bool> choice, double windowWidth);

// The title of the top bar for the stack: a services section without a
// destination of its own, else the active destination's label, else the
// name of an account page, else none.
QString deskSectionLabel(
    const QStringList &stack, const QString &activeId, std::optional<ServiceSection> servicesSection);

// What the shell host keeps for the whole run, for QML: the sidebar's
// collapse choice (in memory only, so every start begins automatic) and the
// host's small decisions.
class DeskShell : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    // null while automatic, else whether the user collapsed it.
    Q_PROPERTY(QVariant sidebarChoice READ sidebarChoice NOTIFY sidebarChoiceChanged)

public:
    explicit DeskShell(QObject *parent = nullptr);
    static DeskShell *create(QQmlEngine *, QJSEngine *) { return new DeskShell; }

    QVariant sidebarChoice() const { return m_choice ? QVariant(*m_choice) : QVariant(); }

    Q_INVOKABLE bool sidebarCollapsed(double windowWidth) const;
    // Flips what the window of this width shows; explicit from now on.
    Q_INVOKABLE void toggleSidebar(double windowWidth);
    // The desktop layout's test of a window width.
    Q_INVOKABLE bool desktopFor(double windowWidth) const;
    // servicesSection: a ServiceSection number, -1 for all.
    Q_INVOKABLE QString sectionLabel(const QStringList &stack, const QString &activeId, int servicesSection) const;

Q_SIGNALS:
    void sidebarChoiceChanged();

private:
    std::optional<bool> m_choice;
};

} // namespace tessaron
