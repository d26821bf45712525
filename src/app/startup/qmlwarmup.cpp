#include "app/startup/qmlwarmup.h"

#include "core/base/applogger.h"

#include <QQmlComponent>

#include <algorithm>

namespace tessaron {

QmlWarmUp::QmlWarmUp(QQmlEngine &engine, const QList<QUrl> &files)
{
    m_components.reserve(files.size());
    for (const QUrl &file : files) {
        auto component = std::make_unique<QQmlComponent>(&engine, file, QQmlComponent::Asynchronous);
        const auto report = [component = component.get()] {
            if (component->isError())
                AppLogger::w(QStringLiteral("QML warm-up failed"), component->errorString());
        };
        if (component->isLoading())
            QObject::connect(component.get(), &QQmlComponent::statusChanged, component.get(), report);
        else
            report();
        m_components.push_back(std::move(component));
    }
}

QmlWarmUp::~QmlWarmUp() = default;

int QmlWarmUp::loading() const
{
    return int(std::count_if(m_components.cbegin(), m_components.cend(),
        [](const std::unique_ptr<QQmlComponent> &component) { return component->isLoading(); }));
}

QList<QUrl> desktopHomeWayFiles()
{
    return {
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/DeviceSessions/qml/DeviceSessionGate.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Dashboard/qml/DashboardScreen.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/HomePage.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/PromoBanners/qml/PromoBannerHost.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Shell/qml/internal/DeskShellLayout.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/desk/HomePortfolioPanel.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/desk/HomeMarketPulsePanel.qml")),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/qml/desk/HomeIndexChartPanel.qml")),
    };
}

} // namespace tessaron
