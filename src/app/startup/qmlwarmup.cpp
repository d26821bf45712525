/*
 * Compiles a list of QML files in the background and keeps the results for as long as the warm-up
 * lives. The constructor begins the first file and each finished one leads to the next, so no
 * caller has to drive it. The engine is held by plain pointer and must outlive the warm-up.
 */
#include "app/startup/qmlwarmup.h"

#include "core/base/applogger.h"

#include <QQmlComponent>

namespace tessaron {

namespace {

void reportFailure(const QQmlComponent &component)
{
    if (component.isError())
        AppLogger::w(QStringLiteral("QML warm-up failed"), component.errorString());
}

} // namespace

QmlWarmUp::QmlWarmUp(QQmlEngine &engine, QList<QUrl> files) : m_engine(&engine), m_files(std::move(files))
{
    m_components.reserve(m_files.size());
    next();
}

// Defined here because deleting the components needs the full QQmlComponent type, which the header
// only declares.
QmlWarmUp::~QmlWarmUp() = default;

qsizetype QmlWarmUp::loading() const
{
    return m_files.size() - m_done;
}

void QmlWarmUp::next()
{
    // The number of components made is also the index of the next file. With three files and the
    // first ready at once, the loop counts it, begins the second and returns with loading() at 2;
    // the second's signal makes that 1 and begins the third.
    while (qsizetype(m_components.size()) < m_files.size()) {
        auto component = std::make_unique<QQmlComponent>(
            m_engine, m_files.at(qsizetype(m_components.size())), QQmlComponent::Asynchronous);
        QQmlComponent *made = component.get();
        m_components.push_back(std::move(component));
        // A component that is already ready or failed would send no further signal, so it is
        // counted in this loop instead of being waited for.
        if (made->isLoading()) {
            // The component goes with this warm-up, and the connection with it.
            QObject::connect(
                made, &QQmlComponent::statusChanged, made,
                [this, made] {
                    ++m_done;
                    reportFailure(*made);
                    next();
                },
                Qt::SingleShotConnection);
            return;
        }
        ++m_done;
        reportFailure(*made);
    }
}

QUrl rootViewUrl()
{
    return QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Shell/qml/RootView.qml"));
}

QList<QUrl> rootViewFiles()
{
    return {
        rootViewUrl(),
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Auth/qml/SplashPage.qml")),
    };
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
