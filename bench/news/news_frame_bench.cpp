#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQmlError>
#include <QQuickItem>
#include <QQuickWindow>
#include <QtQml/qqmlextensionplugin.h>

#include <benchmark/benchmark.h>

#include <memory>

Q_IMPORT_QML_PLUGIN(Tessaron_NewsPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_WebPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_SnackBarPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_KitPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ThemePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_CorePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ConfigPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_RoutingPlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_DeskFramePlugin)
Q_IMPORT_QML_PLUGIN(Tessaron_ScannerKitPlugin)

// One frame of a text-only story with its eight progress bars, drawn
// offscreen as the timer moves (goal: 4 ms a frame).
namespace {

using namespace tessaron;

const char *const StoryQml = R"qml(
import QtQuick
import Tessaron.News
Item {
    width: 412
    height: 732
    property real progress: 0
    readonly property var fake: ({storyCount: 8, position: 3, progress: progress, title: "Top market news", subtitle: "Updated 2:30 PM"})
    RecapStoryCard {
        anchors.fill: parent
        story: ({key: "k", rank: 4, title: "NEPSE index gains 1.24% to close at 2,145.32 as banks lead the market higher",
                 hasImage: false, hasLink: true, imageUrl: "", url: "http://127.0.0.1/a", source: "ShareSansar",
                 sourceLabel: "ShareSansar", sourceColor: "#F88122", relativeTime: "2h"})
        hint: true
    }
    RecapTopBar { width: parent.width; player: parent.fake }
}
)qml";

void storyFrame(benchmark::State &state)
{
    QQmlEngine engine;
    ProviderContainer container;
    ProviderWatchBase::setContainer(engine, &container);
    QQuickWindow window;
    window.resize(412, 732);
    QQmlComponent component(&engine);
    component.setData(StoryQml, QUrl(QStringLiteral("qrc:/bench/story.qml")));
    std::unique_ptr<QObject> root(component.create());
    auto *item = qobject_cast<QQuickItem *>(root.get());
    if (!item) {
        for (const QQmlError &error : component.errors())
            qWarning().noquote() << error.toString();
        QQmlComponent probe(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/News/qml/RecapTopBar.qml")));
        for (const QQmlError &error : probe.errors())
            qWarning().noquote() << "probe" << error.toString();
        state.SkipWithError(component.errorString().toUtf8().constData());
        return;
    }
    item->setParentItem(window.contentItem());
    window.show();
    double progress = 0;
    for (int i = 0; i < 8; ++i)
        window.grabWindow(); // warm: fonts, glyphs, the scene
    for (auto _ : state) {
        progress = progress >= 1 ? 0 : progress + 0.01;
        item->setProperty("progress", progress);
        QImage frame = window.grabWindow();
        benchmark::DoNotOptimize(frame);
    }
}
BENCHMARK(storyFrame)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
