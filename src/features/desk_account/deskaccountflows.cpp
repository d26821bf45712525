#include "features/desk_account/deskaccountflows.h"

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

void DeskAccountFlows::setDevicesPage(const QString &pageName)
{
    m_devicesPage = pageName;
    Q_EMIT changed();
}

} // namespace tessaron

#include "moc_deskaccountflows.cpp"
