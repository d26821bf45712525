#include "../offscreenbenchmain.h"
#include "core/di/providercontainer.h"
#include "core/di/providerwatch.h"
#include "core/ui/appfonts.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <numeric>
#include <vector>

// The QML modules are static libraries: their plugins are linked in and
// imported here, as the application's own main does.

// One frame of a text-only story under its progress bars, drawn offscreen as
// the timer moves them (goal: 4 ms a frame; the counters give the slowest and
// the mean of 250 frames after 20 warming ones). Eight stories draw eight
// segments; twenty draw the one continuous bar.
namespace {

using namespace tessaron;

const char *const StoryQml = R"qml(
import QtQuick
import Tessaron.News
Item {
    id: host
    property real progress: 0
    property int storyCount: 8
    readonly property var player: ({storyCount: host.storyCount, position: 3, progress: host.progress,
                                     title: "Top stories", subtitle: "Updated 2:30 PM"})
    RecapStoryCard {
        anchors.fill: parent
        story: ({key: "k", rank: 4, title: "NEPSE index gains 1.24% to close at 2,145.32 as banks lead the market higher",
                 hasImage: false, hasLink: true, imageUrl: "", url: "http://127.0.0.1/a", source: "ShareSansar",
                 sourceLabel: "ShareSansar", sourceColor: "#F88122", relativeTime: "2h"})
    }
    RecapTopBar { width: parent.width; player: host.player }
}
)qml";

class StoryFrame {
public:
    explicit StoryFrame(int storyCount)
    {
        ProviderWatchBase::setContainer(m_engine, &m_container);
        m_engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
        QQmlComponent component(&m_engine);
        component.setData(StoryQml, QUrl::fromLocalFile(QStringLiteral("StoryFrame.qml")));
        if (!component.isReady())
            qFatal("the story does not load: %s", qPrintable(component.errorString()));
        m_root.reset(qobject_cast<QQuickItem *>(
            component.createWithInitialProperties({{QStringLiteral("storyCount"), storyCount}})));
        if (!m_root)
            qFatal("the story is no item");
        m_window.resize(412, 732);
        m_root->setParentItem(m_window.contentItem());
        m_root->setSize(m_window.size());
        m_window.show();
        // Fonts, glyphs and the scene are warm before anything is measured.
        for (int i = 0; i < 20; ++i)
            frame(i / 100.0);
    }

    void frame(double progress)
    {
        m_root->setProperty("progress", progress);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        benchmark::DoNotOptimize(m_window.grabWindow());
    }

private:
    ProviderContainer m_container;
    QQmlEngine m_engine;
    QQuickWindow m_window;
    std::unique_ptr<QQuickItem> m_root;
};

void storyFrame(benchmark::State &state)
{
    StoryFrame story(int(state.range(0)));
    std::vector<double> times;
    for (auto _ : state) {
        for (int f = 0; f < 250; ++f) {
            QElapsedTimer timer;
            timer.start();
            story.frame((f % 100) / 100.0);
            times.push_back(timer.nsecsElapsed() / 1e6);
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["slowest_frame_ms"] = times.back();
    state.counters["mean_frame_ms"] = std::accumulate(times.begin(), times.end(), 0.0) / double(times.size());
    state.counters["frames_over_4ms"] = double(times.end() - std::upper_bound(times.begin(), times.end(), 4.0));
    state.counters[bench::OverDisplayFrame]
        = double(times.end() - std::upper_bound(times.begin(), times.end(), bench::DisplayFrameMs));
}
BENCHMARK(storyFrame)->Arg(8)->Arg(20)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv, loadAppFonts);
}
