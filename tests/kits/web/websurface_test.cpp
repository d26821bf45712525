#include "kits/web/websurface.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace tessaron;

namespace {

// The engine's QML types as far as the factory's view uses them, so that the
// factory's own view is made without starting a browser engine.
const char *const StandInFiles[][2] = {
    {"qmldir",
        "module QtWebEngine\nWebEngineView 1.0 WebEngineView.qml\nWebEngineProfile 1.0 WebEngineProfile.qml\n"
        "WebEngineSettings 1.0 WebEngineSettings.qml\n"},
    {"WebEngineProfile.qml",
        "import QtQml\nQtObject { property bool offTheRecord: true; property string httpUserAgent: \"Engine\"; "
        "property int httpCacheMaximumSize: 0 }\n"},
    {"WebEngineSettings.qml",
        "import QtQml\nQtObject { property bool showScrollBars: true; property bool playbackRequiresUserGesture }\n"},
    {"WebEngineView.qml",
        "import QtQuick\nItem {\n    property WebEngineProfile profile: WebEngineProfile {}\n"
        "    property WebEngineSettings settings: WebEngineSettings {}\n    property color backgroundColor\n"
        "    property url url\n    property bool canGoBack\n    property int loadProgress\n"
        "    signal certificateError(var error)\n    signal navigationRequested(var request)\n"
        "    signal loadingChanged(var info)\n    function runJavaScript(script, callback) {}\n"
        "    function goBack() {}\n    function reload() {}\n}\n"},
};

struct EngineMarkedStarted {
    EngineMarkedStarted() { QCoreApplication::instance()->setProperty("tessaronWebEngineStarted", true); }
    ~EngineMarkedStarted() { QCoreApplication::instance()->setProperty("tessaronWebEngineStarted", QVariant()); }
};

QObject *profileOf(WebSurface *surface)
{
    QQuickItem *view = surface ? surface->item() : nullptr;
    return view ? view->property("profile").value<QObject *>() : nullptr;
}

} // namespace

// Every view bounds what its profile keeps of the pages it loaded, the shared
// profile's and the one of a view with a user agent of its own alike; that
// view's profile is made (it reads its completion from QtQml) and carries the
// suffix.
TEST(WebSurfaceFactory, EveryViewsProfileBoundsItsCacheOfPages)
{
    QTemporaryDir modules;
    ASSERT_TRUE(modules.isValid());
    ASSERT_TRUE(QDir(modules.path()).mkpath(QStringLiteral("QtWebEngine")));
    for (const auto &[name, text] : StandInFiles) {
        QFile file(modules.filePath(QStringLiteral("QtWebEngine/") + QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    QQmlEngine engine;
    engine.addImportPath(modules.path());
    QQmlComponent hostComponent(&engine);
    hostComponent.setData("import QtQuick\nItem {}\n", QUrl());
    std::unique_ptr<QObject> host(hostComponent.create());
    ASSERT_TRUE(host);
    const EngineMarkedStarted started;

    WebSurfaceFactory factory;
    WebSurface *shared = factory.create(qobject_cast<QQuickItem *>(host.get()), {});
    QObject *sharedProfile = profileOf(shared);
    ASSERT_NE(sharedProfile, nullptr) << "no view was made";
    EXPECT_EQ(sharedProfile->property("httpCacheMaximumSize").toInt(), webview::HttpCacheBytes);

    WebSurface *own = factory.create(qobject_cast<QQuickItem *>(host.get()), {QStringLiteral("Reader")});
    QObject *ownProfile = profileOf(own);
    ASSERT_NE(ownProfile, nullptr) << "no view was made";
    EXPECT_NE(ownProfile, sharedProfile);
    EXPECT_EQ(ownProfile->property("httpUserAgent").toString(), QStringLiteral("Engine Reader"));
    EXPECT_EQ(ownProfile->property("httpCacheMaximumSize").toInt(), webview::HttpCacheBytes);
}
