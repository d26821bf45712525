/*
 * Holds platform accessibility on for the lifetime of an AssistiveReader and puts the queries a
 * reader would make to the interfaces. Update events and the walk in readTree share read(), which
 * throws its answers away because only the asking matters. The update handler is global, so
 * readers that overlap must go in the reverse order of their making.
 */
#include "assistivereader.h"

#include <QAccessible>
#include <QQuickItem>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

namespace tessaron::test {

namespace {

QPlatformAccessibility *platformAccessibility()
{
    QPlatformIntegration *integration = QGuiApplicationPrivate::platformIntegration();
    return integration ? integration->accessibility() : nullptr;
}

void read(QAccessibleInterface &interface)
{
    (void)interface.role();
    (void)interface.state();
    (void)interface.text(QAccessible::Name);
    if (QAccessibleInterface *parent = interface.parent())
        (void)parent->indexOfChild(&interface);
    (void)interface.childCount();
}

void readEvent(QAccessibleEvent *event)
{
    // A reader forgets a destroyed object; it asks nothing of it.
    if (event->type() == QAccessible::ObjectDestroyed)
        return;
    // An event may carry no interface, or one whose object has gone, so both are checked before
    // reading.
    QAccessibleInterface *interface = event->accessibleInterface();
    if (interface && interface->isValid())
        read(*interface);
}

} // namespace

AssistiveReader::AssistiveReader()
{
    if (QPlatformAccessibility *accessibility = platformAccessibility())
        accessibility->setActive(true);
    m_previousHandler = QAccessible::installUpdateHandler(readEvent);
}

AssistiveReader::~AssistiveReader()
{
    // The earlier handler returns first, so updates sent during the switch-off go to it.
    QAccessible::installUpdateHandler(m_previousHandler);
    if (QPlatformAccessibility *accessibility = platformAccessibility())
        accessibility->setActive(false);
}

void AssistiveReader::readTree(QQuickItem &root)
{
    if (QAccessibleInterface *interface = QAccessible::queryAccessibleInterface(&root))
        read(*interface);
    for (QQuickItem *child : root.childItems())
        readTree(*child);
}

} // namespace tessaron::test
