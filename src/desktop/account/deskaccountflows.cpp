/*
 * Stores where the account sheets and the devices page are found; a setter emits the shared
 * changed() even when the value is the same.
 */
#include "desktop/account/deskaccountflows.h"

namespace tessaron {

void DeskAccountFlows::setProfileEditSheet(const QUrl &component)
{
    m_profileEditSheet = component;
    Q_EMIT changed();
}

void DeskAccountFlows::setDataDeletionSheet(const QUrl &component)
{
    m_dataDeletionSheet = component;
    Q_EMIT changed();
}

void DeskAccountFlows::setDevicesLocation(const QString &location)
{
    m_devicesLocation = location;
    Q_EMIT changed();
}

} // namespace tessaron
