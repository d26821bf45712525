#include "features/dashboard/dashboardproviders.h"

namespace tessaron {

void registerDashboardPages(ProviderContainer &container)
{
    auto pages = container.read(pageRegistryProvider);
    const QString base = QStringLiteral("qrc:/qt/qml/Tessaron/Dashboard/qml/");
    pages->add(QStringLiteral("DeviceSessionGate"), QUrl(base + QStringLiteral("DeviceSessionGate.qml")));
    pages->add(QStringLiteral("DashboardScreen"), QUrl(base + QStringLiteral("DashboardScreen.qml")));
}

} // namespace tessaron
