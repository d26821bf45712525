/*
 * Times the path from new rows to PNG bytes: a batch map is set on a QML card, the window is
 * grabbed as an image, and the image is encoded into memory. Engine, card and window are made once
 * before the loop and reused by each pass.
 */
#include "../offscreenbenchmain.h"

#include <QBuffer>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

// A batch share card of nine accounts drawn at 360 logical pixels and written
// as PNG, its rows new each time (goal: under 150 ms).
namespace {

double fastest(const std::vector<double> &times)
{
    return *std::min_element(times.begin(), times.end());
}

// The round moves the winners, so the content changes between passes. A row wins when i + round is
// a multiple of 4: rows 0 and 4 in round 0, only row 3 in round 1.
QVariantMap batch(int round)
{
    QVariantList rows;
    for (int i = 0; i < 6; ++i) {
        const bool won = (i + round) % 4 == 0;
        rows.append(QVariantMap {{"label", QStringLiteral("Account %1").arg(i + round)}, {"masked", "•••• 2345"},
            {"outcome", won ? "allotted" : (i % 3 ? "notAllotted" : "error")},
            {"status", won ? "10 units" : "Not allotted"}});
    }
    return {{"rows", rows}, {"moreLine", "+ 3 more accounts"}, {"allotted", 2}, {"total", 9}};
}

void BM_BatchShareCardToPng(benchmark::State &state)
{
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    QQmlComponent component(&engine);
    component.setData(R"(
        import QtQuick
        import Tessaron.Ipo
        IpoShareCard { single: false; name: "Alpha Hydro Power Ltd."; scrip: "ALPHA"; webSite: "https://tessaron.app"; domain: "tessaron.app" }
    )",
        QUrl::fromLocalFile(QStringLiteral("ShareCardBench.qml")));
    std::unique_ptr<QQuickItem> card(qobject_cast<QQuickItem *>(component.create()));
    if (!card)
        qFatal("the share card does not load: %s", qPrintable(component.errorString()));
    QQuickWindow window;
    window.resize(360, 450);
    // This sets the visual parent only. The unique_ptr still owns the card and deletes it before
    // the engine goes.
    card->setParentItem(window.contentItem());
    window.show();
    int round = 0;
    for (auto _ : state) {
        card->setProperty("batch", batch(round++));
        // The grab renders the changed card before it returns, so drawing counts in the timing.
        const QImage image = window.grabWindow();
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        benchmark::DoNotOptimize(png.size());
    }
}
BENCHMARK(BM_BatchShareCardToPng)->Unit(benchmark::kMillisecond)->ComputeStatistics("min", fastest);

} // namespace

int main(int argc, char **argv)
{
    return tessaron::bench::runOffscreenBenchmarks(argc, argv);
}
