#include "features/desk_market/deskkeptline.h"
#include "features/desk_market/desktreemapview.h"

#include <QFont>
#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <limits>

using namespace tessaron;

namespace {

// Every glyph 0.6 of the size wide, lines 1.2 of the size high.
QSizeF deskFixedMeasure(const QString &text, double size, int)
{
    return {0.6 * size * double(text.size()), 1.2 * size};
}

QList<HeatmapGroup> treemapMarket(double percent = 1)
{
    HeatmapGroup banks {QStringLiteral("Banks"), {}};
    for (int i = 0; i < 12; ++i)
        banks.tiles.append({QStringLiteral("B%1").arg(i), percent, 1e8 / (i + 1), banks.sector});
    // A sliver: a tile far too small to paint.
    banks.tiles.append({QStringLiteral("TINY"), percent, 1, banks.sector});
    HeatmapGroup hydro {
        QStringLiteral("Hydropower"), {{QStringLiteral("HDL"), 2.5, 3e8, QStringLiteral("Hydropower")}}};
    return {banks, hydro};
}

void clickAt(DeskTreemap &treemap, const QPointF &at)
{
    QMouseEvent press(QEvent::MouseButtonPress, at, at, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(&treemap, &press);
    if (press.isAccepted())
        QCoreApplication::sendEvent(&treemap, &release);
}

} // namespace

// The symbol shrinks to fit its room, and each further line needs its own
// height; the turnover also needs a symbol of at least 15.
TEST(DeskTreemapText, LinesFitTheTile)
{
    struct Case {
        const char *name;
        QRectF tile;
        QString symbol;
        DeskTileText expected;
    };
    // 200 x 120: s = sqrt(24000) / 5.4 = 28.7, clamped to 22.
    const QList<Case> cases {
        {"large: all three lines", {0, 0, 200, 120}, "NABIL", {22, true, true}},
        {"wide but low: the symbol alone", {0, 0, 200, 30}, "NABIL", {14.34, false, false}},
        {"room for three lines", {0, 0, 100, 80}, "HDL", {16.56, true, true}},
        {"symbol under 15: no turnover line", {0, 0, 60, 100}, "HDL", {14.34, true, false}},
        {"too narrow: shrunk below 8, blank", {0, 0, 14, 200}, "NABIL", {0, false, false}},
        {"shrunk to fit the room", {0, 0, 50, 200}, "NABIL", {40.0 / 3.0, true, false}},
        {"lower than the symbol and 4", {0, 0, 300, 13}, "HDL", {0, false, false}},
        {"under 1 high", {0, 0, 300, 0.5}, "HDL", {0, false, false}},
    };
    for (const Case &c : cases) {
        const DeskTileText text
            = deskTileText(c.tile, c.symbol, QStringLiteral("+1.25%"), QStringLiteral("1.2Cr"), deskFixedMeasure);
        EXPECT_NEAR(text.symbolSize, c.expected.symbolSize, 0.01) << c.name;
        EXPECT_EQ(text.percent, c.expected.percent) << c.name;
        EXPECT_EQ(text.turnover, c.expected.turnover) << c.name;
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    EXPECT_EQ(deskTileText({0, 0, nan, 100}, "HDL", "x", "y", deskFixedMeasure), DeskTileText {});
}

// The change goes right when it fits or the strip is wide, the turnover left
// of it only when all three fit; the name takes what is left.
TEST(DeskTreemapText, HeaderKeepsWhatFits)
{
    struct Case {
        const char *name;
        double width, nameWidth, percentWidth, turnoverWidth;
        DeskHeaderFit expected;
    };
    const QList<Case> cases {
        {"all three", 306, 100, 40, 40, {true, true, 300 - 48 - 52}},
        {"no room for the turnover", 206, 100, 40, 60, {true, false, 200 - 48}},
        {"long name, strip of 150: the change stays", 156, 200, 40, 40, {true, false, 150 - 48}},
        {"long name, narrow strip: the name alone", 106, 200, 40, 40, {false, false, 100}},
        {"a wide change leaves the name nothing", 156, 10, 200, 10, {true, false, 0}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(deskHeaderFit(c.width, c.nameWidth, c.percentWidth, c.turnoverWidth), c.expected) << c.name;
}

// A kept line draws the pixels of drawText, for each alignment the canvas
// uses, a box it overflows (clipped) and fractional boxes; drawn again it
// reuses its layout, and a new text or font is laid out anew.
TEST(DeskKeptLine, DrawsThePixelsOfDrawText)
{
    struct Case {
        const char *name;
        QString text;
        int pixelSize;
        int weight;
        QRectF box;
        int flags;
    };
    const QList<Case> cases {
        {"centred in a fractional box", "NABIL", 17, 700, {10.3, 20.6, 80.4, 21.2}, Qt::AlignCenter},
        {"right, vertically centred", "+1.25%", 11, 600, {5.5, 5.25, 120, 19}, Qt::AlignRight | Qt::AlignVCenter},
        {"left, vertically centred", "Commercial Banks", 12, 600, {3, 40.5, 150, 19}, Qt::AlignLeft | Qt::AlignVCenter},
        {"overflowing box: clipped", "Manufacturing And Processing", 12, 600, {3, 60.2, 40.7, 9.5},
            Qt::AlignLeft | Qt::AlignVCenter},
        {"a shadow half a pixel down", "HDL", 9, 700, {30.25, 80.5, 25.5, 11.3}, Qt::AlignCenter},
    };
    const auto picture = [](const auto &paint) {
        QImage image(220, 110, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::TextAntialiasing);
        painter.setPen(QColor(20, 200, 90));
        paint(painter);
        painter.end();
        return image;
    };
    DeskKeptLine line;
    for (const Case &c : cases) {
        QFont font;
        font.setPixelSize(c.pixelSize);
        font.setWeight(QFont::Weight(c.weight));
        const QImage expected = picture([&](QPainter &p) {
            p.setFont(font);
            p.drawText(c.box, c.flags, c.text);
        });
        for (int pass = 0; pass < 2; ++pass)
            EXPECT_EQ(picture([&](QPainter &p) { line.draw(p, c.box, c.flags, c.text, font); }), expected)
                << c.name << ", pass " << pass;
    }
}

// A tile hides the header behind it; leaving clears both; a new, smaller
// layout drops a hover that points past it.
TEST(DeskTreemapItem, HoverTellsTilesFromHeaders)
{
    DeskTreemap treemap;
    treemap.setSize(QSizeF(900, 500));
    treemap.setGroups(treemapMarket());
    ASSERT_EQ(treemap.tileCount(), 14);
    const QPointF header = treemap.headerCenter(QStringLiteral("Banks"));
    ASSERT_GE(header.x(), 0);
    treemap.hoverAt(header);
    EXPECT_EQ(treemap.hovered(), -1);
    EXPECT_EQ(treemap.hoveredHeader(), 0);
    EXPECT_EQ(treemap.sectorAt(header.x(), header.y()), QStringLiteral("Banks"));

    const QPointF hdl = treemap.tileCenter(QStringLiteral("HDL"));
    treemap.hoverAt(hdl);
    EXPECT_EQ(treemap.hoveredSymbol(), QStringLiteral("HDL"));
    EXPECT_EQ(treemap.hoveredHeader(), -1);
    EXPECT_DOUBLE_EQ(treemap.hoveredPercent(), 2.5);
    EXPECT_DOUBLE_EQ(treemap.hoveredTurnover(), 3e8);
    EXPECT_EQ(treemap.tooltipAt(), deskTooltipOrigin(hdl, DeskTreemap::tooltipCard, QSizeF(900, 500), 16));

    treemap.setGroups({treemapMarket().at(1)});
    EXPECT_EQ(treemap.hovered(), -1) << "the hovered index is past the one tile left";
    treemap.hoverAt(std::nullopt);
    EXPECT_EQ(treemap.hoveredSymbol(), QString());
    EXPECT_EQ(treemap.tooltipAt(), QPointF());
}

// A click reports the tile or, off every tile, the header under it.
TEST(DeskTreemapItem, ClicksReportTileOrSector)
{
    DeskTreemap treemap;
    treemap.setSize(QSizeF(900, 500));
    treemap.setGroups(treemapMarket());
    QSignalSpy tiles(&treemap, &DeskTreemap::tileClicked);
    QSignalSpy sectors(&treemap, &DeskTreemap::sectorClicked);
    clickAt(treemap, treemap.tileCenter(QStringLiteral("B0")));
    clickAt(treemap, treemap.headerCenter(QStringLiteral("Hydropower")));
    clickAt(treemap, QPointF(-10, -10));
    ASSERT_EQ(tiles.count(), 1);
    EXPECT_EQ(tiles.at(0).at(0).toString(), QStringLiteral("B0"));
    ASSERT_EQ(sectors.count(), 1);
    EXPECT_EQ(sectors.at(0).at(0).toString(), QStringLiteral("Hydropower"));
}

// Bad figures still paint, and the ring of a selected stock shows even when
// its tile is too small to be painted.
TEST(DeskTreemapItem, PaintsBadFiguresAndRingsATinyTile)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    for (double percent : {1.0, nan, inf, -inf}) {
        for (bool dark : {true, false}) {
            DeskTreemap treemap;
            treemap.setSize(QSizeF(900, 500));
            treemap.setDark(dark);
            treemap.setGroups(treemapMarket(percent));
            treemap.setSelected(QStringLiteral("TINY"));
            const auto tiny = treemap.layout().tileOf(QStringLiteral("TINY"));
            ASSERT_TRUE(tiny);
            const QRectF rect = treemap.layout().tiles.at(*tiny).rect;
            ASSERT_TRUE(rect.width() < 1 || rect.height() < 1);

            const auto picture = [&treemap] {
                QImage image(900, 500, QImage::Format_ARGB32_Premultiplied);
                image.fill(Qt::transparent);
                QPainter painter(&image);
                treemap.paint(&painter);
                painter.end();
                return image;
            };
            const QImage ringed = picture();
            const QPointF first = treemap.layout().tiles.at(0).rect.center();
            EXPECT_NE(ringed.pixel(first.toPoint()), 0u) << percent;
            treemap.setSelected(QString());
            EXPECT_NE(picture(), ringed) << "the sliver's ring is drawn, " << percent;
        }
    }
}
