/*
 * Draws the swing painters into small transparent images and checks single pixels and areas, and
 * tests the arithmetic behind the lean bar without drawing. Each helper paints one picture at a
 * given reveal t, where the painter has one, and ends the painter before it returns the image.
 * inkNear and blank then ask what was painted where, and sameHue compares colours. Positions come
 * from the painters' own scale functions or are worked out again in the test, so a change of
 * layout has to be followed here.
 */
#include "core/theme/appcolors.h"
#include "core/ui/appfonts.h"
#include "features/swing/swingpainters.h"

#include <QDir>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

using namespace tessaron;

namespace swingpaint_test {

// Built from plain RGB values, which QColor makes opaque. Gain is (22, 163, 74) and loss (220, 38,
// 38), so far apart in red and green that even the widest slack used below, 60, cannot take one
// for the other.
const SwingToneColors Tones {QColor(0x16a34a), QColor(0xdc2626), QColor(0x64748b), QColor(0x94a3b8)};
const QColor Card(0xffffff);
const QColor Ink(0x0f172a);
const QColor Line(0xcbd5e1);

QImage canvas(QSizeF size)
{
    // A new QImage holds undefined pixels. Filling it with transparent is what lets the tests read
    // alpha above 0 as "something was painted here".
    QImage image(size.toSize(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The pictures go where TESSARON_RENDERS_DIR says, to look at.
void keep(const QImage &image, const QString &name)
{
    // Without the variable nothing is written and the tests do not touch the disk. With it, a
    // picture that cannot be saved fails the test.
    const QString dir = qEnvironmentVariable("TESSARON_RENDERS_DIR");
    if (dir.isEmpty())
        return;
    QDir().mkpath(dir);
    // Laid over an opaque card colour, since the tests' own images are transparent where nothing
    // was drawn. The default scaling does not smooth, so each pixel becomes a 3 x 3 block that can
    // be counted.
    QImage shown(image.size(), QImage::Format_ARGB32);
    shown.fill(Card);
    QPainter painter(&shown);
    painter.drawImage(0, 0, image);
    painter.end();
    EXPECT_TRUE(shown.scaled(image.size() * 3).save(QDir(dir).filePath(name + QStringLiteral(".png"))));
}

// Compares red, green and blue and leaves alpha out, so a translucent line still matches its tone;
// strength is checked separately through alpha(). A pixel without paint reads as black and matches
// neither the tones nor the line colour.
bool sameHue(const QColor &seen, const QColor &wanted, int slack = 14)
{
    return std::abs(seen.red() - wanted.red()) <= slack && std::abs(seen.green() - wanted.green()) <= slack
        && std::abs(seen.blue() - wanted.blue()) <= slack;
}

// The strongest ink within a few pixels of a point.
QColor inkNear(const QImage &image, QPointF at, int reach = 1)
{
    QColor best(Qt::transparent);
    for (int dx = -reach; dx <= reach; ++dx) {
        for (int dy = -reach; dy <= reach; ++dy) {
            const QPoint p(int(std::floor(at.x())) + dx, int(std::floor(at.y())) + dy);
            if (!image.rect().contains(p))
                continue;
            const QColor c = image.pixelColor(p);
            if (c.alpha() > best.alpha())
                best = c;
        }
    }
    return best;
}

// Alpha up to 8 of 255 counts as blank, which forgives a trace of antialiasing. The area must lie
// inside the image, as the pixels are read without the bounds check of inkNear. right() and
// bottom() of a QRect are the last pixels inside it, hence the <=.
bool blank(const QImage &image, const QRect &area)
{
    for (int x = area.left(); x <= area.right(); ++x) {
        for (int y = area.top(); y <= area.bottom(); ++y) {
            if (image.pixelColor(x, y).alpha() > 8)
                return false;
        }
    }
    return true;
}

class SwingPainters : public ::testing::Test {
protected:
    // The painters write labels, so the fonts have to be there first. A failed ASSERT in SetUp
    // keeps the test body from running. It runs before each test of the fixture, so loadAppFonts
    // must also return true on later calls in one process.
    void SetUp() override { ASSERT_TRUE(loadAppFonts()); }
};

} // namespace swingpaint_test

using namespace swingpaint_test;

namespace {

const QSizeF MapSize(300, 92);

QImage priceMap(double price, const QList<SwingMapLevel> &levels, const QList<SwingMapBand> &bands, double t)
{
    QImage image = canvas(MapSize);
    QPainter painter(&image);
    paintSwingPriceMap(painter, MapSize, price, levels, bands, t, {Ink, Line, Card, Tones});
    // Finishes the drawing and releases the image, which must not be handed out while a painter is
    // still active on it.
    painter.end();
    return image;
}

} // namespace

TEST_F(SwingPainters, PriceMap_NothingWithoutAPositivePrice_AndThePriceAloneCentred)
{
    EXPECT_TRUE(blank(priceMap(0, {}, {}, 1), QRect(QPoint(0, 0), MapSize.toSize() - QSize(1, 1))));
    // A level alone does not bring the map back when the price is below 0.
    EXPECT_TRUE(blank(priceMap(-5, {{-2, QStringLiteral("Broke"), SwingTone::gain, false, true}}, {}, 1),
        QRect(QPoint(0, 0), MapSize.toSize() - QSize(1, 1))));

    // The price alone sits mid-height on the track, its pill in the column.
    const QImage alone = priceMap(500, {}, {}, 1);
    keep(alone, QStringLiteral("SwingPriceMap-alone"));
    // 78 px on the right are kept for the price column, which leaves a track of 222. The price is
    // looked for at (111, 46), and its pill from x = 228 to 287 and y = 36 to 55, around the same
    // height.
    const double w = MapSize.width() - 78;
    EXPECT_TRUE(sameHue(inkNear(alone, QPointF(w / 2, MapSize.height() / 2)), AppColors::brandGreen()));
    EXPECT_FALSE(blank(alone, QRect(int(w) + 6, 36, 60, 20))) << "the price pill";
}

TEST_F(SwingPainters, PriceMap_LinesGrowWithTheReveal_AndTheColumnWaits)
{
    // The last flag marks the key level, the one checked for strong ink. Its price of 520 lies
    // clear of the 470 to 490 band, so the band's tint cannot pass for the line, though both have
    // the gain tone.
    const QList<SwingMapLevel> levels {{520, QStringLiteral("Broke"), SwingTone::gain, false, true},
        {480, QStringLiteral("Last dip"), SwingTone::loss, true, false}};
    const QList<SwingMapBand> bands {{470, 490, SwingTone::gain, QStringLiteral("Range"), 1.0}};
    // Asks for the scale with the same inputs that the painter gets, so y() gives the rows it
    // draws on. It is empty when there is nothing to scale, hence the ASSERT before it is used.
    const std::optional<SwingPriceScale> scale = swingPriceMapScale(500, levels, bands, MapSize);
    ASSERT_TRUE(scale);
    const double w = scale->plotWidth;
    const double keyY = scale->y(520);

    const QImage full = priceMap(500, levels, bands, 1);
    keep(full, QStringLiteral("SwingPriceMap-full"));
    const QColor key = inkNear(full, QPointF(w * 0.8, keyY));
    EXPECT_TRUE(sameHue(key, Tones.gain));
    EXPECT_GE(key.alpha(), 200) << "the key level is drawn strong";
    EXPECT_FALSE(blank(full, QRect(int(w) + 8, 0, 60, int(MapSize.height())))) << "the price column";

    const QImage half = priceMap(500, levels, bands, 0.5);
    // At t = 0.5 the line should end at half the track, so one sample is taken before that point
    // at 0.3 and one after it at 0.75.
    EXPECT_TRUE(sameHue(inkNear(half, QPointF(w * 0.3, keyY)), Tones.gain));
    EXPECT_EQ(inkNear(half, QPointF(w * 0.75, keyY), 0).alpha(), 0) << "the line has grown half way";
    EXPECT_TRUE(blank(half, QRect(int(w) + 8, 0, 60, int(MapSize.height())))) << "no column before 55 %";
    // The band has opened to half its height from its top edge.
    const double bandTop = scale->y(490);
    const double bandBottom = scale->y(470);
    const QColor opened = half.pixelColor(int(w * 0.25), int(bandTop + (bandBottom - bandTop) * 0.2));
    // A faint tint needs more slack. The image stores colours multiplied by alpha in 8 bits, so at
    // an alpha of 20 one stored step is 255 / 20, about 13, once the colour is read back.
    EXPECT_TRUE(sameHue(opened, Tones.gain, 40));
    EXPECT_EQ(half.pixelColor(int(w * 0.25), int(bandTop + (bandBottom - bandTop) * 0.85)).alpha(), 0);
}

namespace {

const QSizeF LadderSize(320, 240);

QImage ladder(double price, const QList<LadderLevel> &levels, const QList<LadderBand> &bands, double t)
{
    QImage image = canvas(LadderSize);
    QPainter painter(&image);
    paintSwingLadder(painter, LadderSize, price, levels, bands, t, {Card, Ink, Tones});
    painter.end();
    return image;
}

} // namespace

TEST_F(SwingPainters, Ladder_RoomTintedBothWays_AndCrowdedLevelsDropped)
{
    // 600.2 lies less than 2 px under 600: only the first of them is drawn.
    const QList<LadderLevel> levels {{600, QStringLiteral("Ceiling"), SwingTone::loss, false},
        {600.2, QStringLiteral("Range top"), SwingTone::gain, false},
        {400, QStringLiteral("Floor"), SwingTone::gain, false}};
    const QList<LadderBand> bands {{420, 440, SwingTone::gain, QStringLiteral("Buyers"), 1.0}};
    const std::optional<SwingPriceScale> scale = swingLadderScale(500, levels, bands, LadderSize);
    ASSERT_TRUE(scale);
    const double w = scale->plotWidth;
    const QImage full = ladder(500, levels, bands, 1);
    keep(full, QStringLiteral("SwingLadder-full"));

    // The two crowded levels have opposite tones, so the colour found here tells which of them was
    // kept.
    EXPECT_TRUE(sameHue(inkNear(full, QPointF(w * 0.6, scale->y(600))), Tones.loss)) << "the first of the two";
    // Sampled 2 px inside the plot's ends, away from the levels. The tints are weak, so the test
    // asks which of red and green is stronger instead of matching a colour.
    const QColor above = full.pixelColor(int(w * 0.5), int(scale->top) + 2);
    const QColor below = full.pixelColor(int(w * 0.5), int(scale->bottom) - 2);
    EXPECT_GT(above.alpha(), 0);
    EXPECT_GT(above.red(), above.green()) << "the room above is tinted as a fall";
    EXPECT_GT(below.alpha(), 0);
    EXPECT_GT(below.green(), below.red()) << "the room below as a rise";
    EXPECT_TRUE(sameHue(inkNear(full, QPointF(w * 0.5, scale->y(500))), AppColors::brandGreen())) << "the price line";
    // The pill is centred on the price line: 16 px tall around its y, starting 9 px past the plot.
    EXPECT_FALSE(blank(full, QRect(int(w) + 9, int(scale->y(500)) - 8, 40, 16))) << "the price pill";

    // A zone with equal edges still shows 2 px tall.
    const QImage thin = ladder(500, {}, {{450, 450, SwingTone::loss, QStringLiteral("Sellers"), 1.0}}, 1);
    // The lone band gives the ladder another price span, so its y has to come from a new scale.
    const std::optional<SwingPriceScale> thinScale
        = swingLadderScale(500, {}, {{450, 450, SwingTone::loss, QStringLiteral("Sellers"), 1.0}}, LadderSize);
    // Half a pixel below the edge is inside the 2 px strip. A reach of 0 keeps the sample to that
    // one pixel.
    EXPECT_TRUE(sameHue(inkNear(thin, QPointF(w * 0.2, thinScale->y(450) + 0.5), 0), Tones.loss, 60));
}

namespace {

const QSizeF TrackSize(320, 74);
const SwingTrackLook TrackLook {QColor(0x16a34a), Line, Card, QColor(0x94a3b8)};

QImage track(double position, SwingTrend trend, int count)
{
    QImage image = canvas(TrackSize);
    QPainter painter(&image);
    paintSwingTrack(painter, TrackSize, position, trend, count, TrackLook);
    painter.end();
    return image;
}

} // namespace

TEST_F(SwingPainters, Track_MarkerAtTheTrend_PipsOnlyForADirection)
{
    // The rail runs at 36 % of the height, y = 26.64, and the pips 12 px above the bottom, at y =
    // 62.
    const double y = 0.36 * TrackSize.height();
    const double pipsY = TrackSize.height() - 12;

    // Three confirmations are passed on purpose: without a direction they must not bring up pips.
    const QImage middle = track(0.5, SwingTrend::sideways, 3);
    keep(middle, QStringLiteral("SwingTrack-sideways"));
    EXPECT_TRUE(sameHue(inkNear(middle, QPointF(TrackSize.width() / 2, y)), TrackLook.trend));
    EXPECT_TRUE(blank(middle, QRect(0, int(pipsY) - 4, int(TrackSize.width()), 8))) << "no pips";

    // Up with three of four confirmations: lit pips in the trend colour, the
    // fourth a small dot in the line colour.
    const QImage rising = track(1, SwingTrend::up, 3);
    keep(rising, QStringLiteral("SwingTrack-up"));
    // The marker travels between 30 px from either end: position 0.5 is the middle at 160, and
    // position 1 is 320 - 30 = 290.
    const double m = TrackSize.width() - 30;
    EXPECT_TRUE(sameHue(inkNear(rising, QPointF(m, y)), TrackLook.trend));
    // Four pips 9 px apart span 27, so starting 13.5 left of the marker centres them on it: 276.5
    // to 303.5. The second value stops the row 12 px short of the right edge; at 281 it does not
    // come into play here.
    const double x0 = std::min(m - 13.5, TrackSize.width() - 39);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(sameHue(inkNear(rising, QPointF(x0 + 9 * i, pipsY)), TrackLook.trend)) << "pip " << i;
    EXPECT_TRUE(sameHue(inkNear(rising, QPointF(x0 + 27, pipsY)), Line, 20));
    // The reach from the middle to the marker, at 85 % over the rail.
    EXPECT_TRUE(sameHue(inkNear(rising, QPointF(TrackSize.width() * 0.7, y)), TrackLook.trend, 30));
    // x = 96 is left of the middle, where the bare rail must remain.
    EXPECT_TRUE(sameHue(inkNear(rising, QPointF(TrackSize.width() * 0.3, y)), Line, 10)) << "no reach the other way";
}

namespace {

const QSizeF StepsSize(320, 120);

// Sets the three fields these checks vary and leaves the others at their defaults.
SwingPoint turn(double price, bool high, const QString &label)
{
    SwingPoint point;
    point.price = price;
    point.isHigh = high;
    point.label = label;
    return point;
}

QImage steps(const QList<SwingPoint> &points, double t)
{
    QImage image = canvas(StepsSize);
    QPainter painter(&image);
    paintSwingSteps(painter, StepsSize, points, t, Tones.gain, Tones.loss);
    painter.end();
    return image;
}

} // namespace

TEST_F(SwingPainters, Steps_NewestDotEndsAtFullSize_AndWordsComeLast)
{
    // Steps join one turn to the next, so they need at least two.
    EXPECT_TRUE(blank(steps({turn(100, false, {})}, 1), QRect(0, 0, 319, 119))) << "one turn draws nothing";

    const QList<SwingPoint> points {turn(100, false, QStringLiteral("HL")), turn(120, true, QStringLiteral("HH")),
        turn(110, false, QStringLiteral("HL"))};
    const QImage done = steps(points, 1);
    keep(done, QStringLiteral("SwingSteps-done"));
    // Point positions: x from 8 to W - 8, y between 18 and H - 20 with a 22 % margin.
    const double lo = 100 - 20 * 0.22;
    const double hi = 120 + 20 * 0.22;
    // The 82 is the height of 120 less 18 above and 20 below. 110 lies in the middle of the scale,
    // so it gives 100 - 41 = 59 and the newest turn sits at (312, 59); 120 gives about 30.5.
    const auto yOf = [&](double price) { return (StepsSize.height() - 20) - (price - lo) / (hi - lo) * 82; };
    const QPointF newest(StepsSize.width() - 8, yOf(110));
    // 4 px out from its centre is inside a full 4.5 px dot, not just its halo.
    const QColor edge = inkNear(done, newest + QPointF(-3.5, 0), 0);
    EXPECT_TRUE(sameHue(edge, Tones.gain));
    EXPECT_GE(edge.alpha(), 200) << "the newest turn has grown to full size";
    EXPECT_FALSE(blank(done, QRect(int(newest.x()) - 40, int(newest.y()) + 6, 40, 14))) << "its word under it";

    // 0.85 is just below both limits: the newest turn starts at 0.86 and the words at 0.9. The
    // middle turn, at x = 160, must already be there, which shows that the dots appear one after
    // another.
    const QImage early = steps(points, 0.85);
    EXPECT_TRUE(blank(early, QRect(int(newest.x()) - 40, int(newest.y()) + 6, 40, 14))) << "no words before 90 %";
    EXPECT_EQ(inkNear(early, newest, 0).alpha(), 0) << "the newest turn appears only in the last 14 %";
    EXPECT_TRUE(sameHue(inkNear(early, QPointF(StepsSize.width() / 2, yOf(120))), Tones.loss))
        << "a top in the fall colour";
}

TEST(SwingLean, SegmentWidths_TheLeastWidthAndTheGaps)
{
    struct Case {
        QList<int> counts;
        double width;
        QList<double> widths;
    };
    // Each width is a slot, the segment plus the gap that follows it. In the second case 1 of 100
    // gets 1.98 of the 198 px and is raised to 10, the missing 8.02 come off the other's 196.02,
    // and the first slot adds its gap: 10 + 2 = 12 and 188.
    const QList<Case> cases {
        {{0, 0, 0, 0}, 200, {0, 0, 0, 0}},
        // 198 px between the two; the small one is raised to 10, the other gives 8.
        {{1, 0, 0, 99}, 200, {12, 0, 0, 188}},
        // Every class but the last of the list keeps a gap after it, also before empty ones.
        {{1, 1, 0, 0}, 102, {52, 52, 0, 0}},
    };
    for (const Case &c : cases) {
        const QList<double> widths = swingLeanSegmentWidths(c.counts, c.width);
        // The sizes must agree before the loop, since at() may not be called past the end.
        ASSERT_EQ(widths.size(), c.widths.size());
        for (qsizetype i = 0; i < widths.size(); ++i)
            EXPECT_NEAR(widths.at(i), c.widths.at(i), 1e-9) << "class " << i << " of case " << c.width;
    }
    // Every class keeps at least 10 and the slots fill the bar.
    const QList<double> mixed = swingLeanSegmentWidths({12, 3, 2, 5}, 200);
    double sum = 0;
    for (qsizetype i = 0; i < mixed.size(); ++i) {
        // The gap of 2 is taken off before the comparison; the last slot has none.
        EXPECT_GE(mixed.at(i) - (i + 1 < mixed.size() ? 2 : 0), 10 - 1e-9);
        sum += mixed.at(i);
    }
    EXPECT_NEAR(sum, 200, 1e-9);
}

TEST(SwingLean, SegmentAt_GapsBelongLeft_BeyondIsTheLast_EmptyIsNone)
{
    const QList<int> counts {1, 0, 0, 99}; // slots 12 and 188
    struct Case {
        double dx;
        std::optional<int> segment;
    };
    // The first slot ends at 12 and that edge still belongs to it. Just past it, 12.5 goes
    // straight to index 3, because the two empty classes have no width to hit. 250 is outside the
    // bar and stays with the last filled class.
    const QList<Case> cases {{0, 0}, {10, 0}, {11.5, 0}, {12, 0}, {12.5, 3}, {199, 3}, {250, 3}};
    for (const Case &c : cases)
        EXPECT_EQ(swingLeanSegmentAt(counts, c.dx, 200), c.segment) << c.dx;
    // No stocks or no width leaves nothing to point at, so there is no index. That differs from 0,
    // which is the first class.
    EXPECT_EQ(swingLeanSegmentAt({0, 0, 0, 0}, 50, 200), std::nullopt);
    EXPECT_EQ(swingLeanSegmentAt(counts, 50, 0), std::nullopt);
    // The result is the place in the list of four, 2, not the rank among the filled classes.
    EXPECT_EQ(swingLeanSegmentAt({0, 0, 5, 0}, 180, 200), 2) << "beyond a single class";
}

TEST_F(SwingPainters, Lean_OpensFromTheMiddle)
{
    const QSizeF size(200, 14);
    // In the order of the counts. The middle two belong to classes with a count of 0, so their
    // colours must not appear in the samples.
    const QList<QColor> colours {Tones.gain, AppColors::brandGreen(), Tones.tertiary, Tones.loss};
    const auto draw = [&](double t) {
        QImage image = canvas(size);
        QPainter painter(&image);
        paintSwingLean(painter, size, {1, 0, 0, 99}, colours, t, Line);
        painter.end();
        return image;
    };
    const QImage closed = draw(0);
    EXPECT_TRUE(sameHue(closed.pixelColor(5, 7), Line)) << "only the track at the start";
    const QImage open = draw(1);
    keep(open, QStringLiteral("SwingLean-open"));
    // With these counts the first segment covers x = 0 to 10, the gap 10 to 12 and the last class
    // the rest. The samples at 8, 11 and 100 take one from each, on the middle row of the bar.
    EXPECT_TRUE(sameHue(open.pixelColor(8, 7), Tones.gain, 30));
    EXPECT_TRUE(sameHue(open.pixelColor(11, 7), Line, 30)) << "the gap after the first class";
    EXPECT_TRUE(sameHue(open.pixelColor(100, 7), Tones.loss, 30));
}

TEST_F(SwingPainters, Segments_FillOneAfterAnother)
{
    // 5 x 40 + 4 x 4 = 216, so a new segment starts every 44 px. A share of 0.5 fills 2.5 of the
    // five.
    const QSizeF size(216, 7); // segments of 40, 4 apart
    QImage image = canvas(size);
    QPainter painter(&image);
    paintSwingSegments(painter, size, 0.5, Tones.gain, Line);
    painter.end();
    keep(image, QStringLiteral("SwingSegments-half"));
    // Takes a segment and a share of its width, and reads the middle one of the seven rows. at(2,
    // 0.25) is x = 88 + 10 = 98.
    const auto at = [&](int segment, double share) { return image.pixelColor(int(segment * 44 + 40 * share), 3); };
    EXPECT_TRUE(sameHue(at(0, 0.5), Tones.gain));
    EXPECT_NEAR(at(1, 0.5).alpha(), 255, 2);
    // The third is half filled, at 0.45 + 0.55 x 0.5 over the half-strength track.
    EXPECT_TRUE(sameHue(at(2, 0.25), Tones.gain, 60));
    EXPECT_TRUE(sameHue(at(2, 0.8), Line, 10));
    EXPECT_NEAR(at(2, 0.8).alpha(), 0.5 * 255, 3);
    EXPECT_TRUE(sameHue(at(4, 0.5), Line, 10));
}
