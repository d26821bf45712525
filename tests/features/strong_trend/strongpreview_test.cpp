#include "features/strong_trend/strongchart.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

using namespace tessaron;

namespace {

// Two rising highs and two rising lows: both legs cross the preview.
StrongRow risingRun()
{
    return StrongRow(QJsonDocument::fromJson(R"({"symbol":"NABIL","trend":"strongUptrend",
        "highRun":[{"date":"2025-07-01","price":500},{"date":"2025-08-01","price":540}],
        "lowRun":[{"date":"2025-07-11","price":470},{"date":"2025-08-11","price":505}]})")
                         .object());
}

// How many pixels of the picture are within a few steps of the colour.
int pixelsOf(const QImage &image, const QColor &colour)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 8 && std::abs(pixel.green() - colour.green()) <= 8
                && std::abs(pixel.blue() - colour.blue()) <= 8)
                ++count;
        }
    }
    return count;
}

} // namespace

// A hidden preview (a table row waiting in its view's pool) skips its
// painting; once shown it draws what changed meanwhile, not what it drew last.
TEST(StrongRunPreviewItem, WhatChangedWhileHiddenShowsOnceShown)
{
    const QColor red(220, 0, 0);
    const QColor blue(0, 0, 220);
    QQuickWindow window;
    window.setColor(Qt::white);
    window.resize(88, 24);
    StrongRunPreview preview(window.contentItem());
    preview.setSize(QSizeF(88, 24));
    preview.setRow(QVariant::fromValue(risingRun()));
    preview.setProperty("color", red);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window, 5000));
    ASSERT_GT(pixelsOf(window.grabWindow(), red), 10) << "the legs are drawn in the preview's colour";

    struct Case {
        const char *name;
        std::function<void()> change;
        QColor gone;
        std::optional<QColor> drawn;
    };
    const QList<Case> cases {
        {"a new colour", [&] { preview.setProperty("color", blue); }, red, blue},
        {"a row without runs", [&] { preview.setRow(QVariant::fromValue(StrongRow())); }, blue, std::nullopt},
    };
    for (const Case &c : cases) {
        preview.setVisible(false);
        c.change();
        EXPECT_EQ(pixelsOf(window.grabWindow(), c.gone), 0) << c.name << ": hidden, nothing shows";
        preview.setVisible(true);
        const QImage shown = window.grabWindow();
        EXPECT_EQ(pixelsOf(shown, c.gone), 0) << c.name << ": the drawing from before is gone";
        if (c.drawn) {
            EXPECT_GT(pixelsOf(shown, *c.drawn), 10) << c.name;
        }
    }
}
