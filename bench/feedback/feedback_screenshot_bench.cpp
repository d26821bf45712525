#include "features/feedback/feedbackimage.h"

#include <QGuiApplication>
#include <QLinearGradient>
#include <QPainter>

#include <benchmark/benchmark.h>

#include <qcorotask.h>

// A 1080 px screenshot (1080 × 608, a 1280 × 720 window at 1.5) turned into
// the JPEG a feedback carries: the straight RGBA read-out, the encoding on a
// worker and the wait for it (goal 150 ms). The picture has what pages
// have: flat panels, gradients, thin lines and fine noise.
namespace {

using namespace tessaron;

QImage screenLike()
{
    QImage image(1080, 608, QImage::Format_ARGB32_Premultiplied);
    image.fill(QColor(246, 247, 249));
    QPainter painter(&image);
    QLinearGradient band(0, 0, 1080, 0);
    band.setColorAt(0, QColor(0, 158, 114));
    band.setColorAt(1, QColor(20, 60, 140));
    painter.fillRect(0, 0, 1080, 56, band);
    for (int row = 0; row < 12; ++row) {
        const int y = 80 + row * 42;
        painter.fillRect(24, y, 1032, 36, row % 2 ? QColor(255, 255, 255) : QColor(238, 241, 245));
        for (int x = 40; x < 1040; x += 9)
            painter.fillRect(x, y + 10 + (x * 7 + row * 13) % 16, 5, 2, QColor(40, 40, 40));
        painter.setPen(QPen(QColor(0, 150, 90), 2));
        painter.drawLine(700, y + 30, 1030, y + 6 + (row * 5) % 20);
    }
    return image;
}

void BM_EncodeScreenshot1080(benchmark::State &state)
{
    const QImage shot = screenLike();
    qint64 bytes = 0;
    for (auto _ : state) {
        const FeedbackImage image = QCoro::waitFor(feedbackJpegOf(shot));
        bytes = image.bytes.size();
        benchmark::DoNotOptimize(bytes);
    }
    state.counters["jpeg_kib"] = double(bytes) / 1024.0;
}
BENCHMARK(BM_EncodeScreenshot1080)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
