/*
 * Measures the word once in the constructor and hangs the rest of the scene on the result: the
 * swoosh, tufts, kid, hand and kites get positions from the word's end, its letters or the swoosh
 * itself. Painting changes no member and depends on the time passed in, so any moment can be drawn
 * in any order. Each part turns that time into its own progress and draws nothing until its turn
 * comes.
 */
#include "kits/interface/festivewordlayout.h"

#include <QFontMetricsF>
#include <QPainter>

namespace tessaron {

using namespace festive;

namespace {

constexpr QRgb WordGreen = 0xFF16A34A;
constexpr QRgb StringBrown = 0xFF5B4636;

QColor withAlpha(QRgb rgb, double opacity)
{
    QColor color = QColor::fromRgba(rgb);
    color.setAlphaF(float(opacity));
    return color;
}

} // namespace

QFont FestiveWordLayout::letterFont()
{
    QFont font(QStringLiteral("Baloo2"));
    font.setWeight(QFont::ExtraBold);
    font.setPixelSize(100);
    // Letters are measured and placed one at a time, so spacing between pairs plays no part.
    font.setKerning(false);
    return font;
}

FestiveWordLayout::FestiveWordLayout(const QColor &ink, const QColor &outline) : m_ink(ink), m_outline(outline)
{
    const QString word = QStringLiteral("Tessaron");
    const QFont font = letterFont();
    const QFontMetricsF metrics(font);
    // The word starts 104 units in, and each advance moves the next letter: widths of 60 and 50
    // put the first three at 104, 164 and 214.
    double x = 104;
    for (int i = 0; i < Letters; ++i) {
        Letter &letter = m_letters[size_t(i)];
        const QString text = word.mid(i, 1);
        letter.x = x;
        letter.width = metrics.horizontalAdvance(text);
        letter.glyph.addText(QPointF(x, Baseline), font, text);
        letter.glyph.setFillRule(Qt::WindingFill); // glyph contours may overlap
        // The first five letters, "Tessa", take the ink colour and the last three, "ron", are
        // green.
        letter.fill = i < 5 ? ink : QColor::fromRgba(WordGreen);
        x += letter.width;
    }
    const double X = m_end = x;

    QPainterPath swoosh({6, 148});
    // The control points follow X, so a font with other widths stretches the curve instead of
    // detaching it from the word's end.
    swoosh.cubicTo(206, 162, X - 150, 160, X - 40, 142);
    swoosh.cubicTo(X + 70, 124, X + 22, 108, X + 40, 78);
    m_swoosh = MeasuredPath(swoosh);
    m_swooshGradient = QLinearGradient(QPointF(6, 0), QPointF(X + 40, 0));
    m_swooshGradient.setColorAt(0, QColor::fromRgba(0xFFC8102E));
    m_swooshGradient.setColorAt(0.55, QColor::fromRgba(0xFFF77F00));
    m_swooshGradient.setColorAt(1, QColor::fromRgba(0xFF1FA055));
    const std::array<double, 4> tuftAt {0.2, 0.4, 0.6, 0.78};
    // The fractions are measured along the finished swoosh, so it must be built first; each tuft
    // sits 2 units above the line.
    for (size_t i = 0; i < m_tufts.size(); ++i)
        m_tufts[i] = m_swoosh.pointAt(tuftAt[i]) - QPointF(0, 2);

    // The swoosh ends at (X + 40, 78), so the kid stands one unit above its tip.
    m_kid = {X + 40, 77};
    m_hand = {X + 51, 39};
    // right() is X + 111, which leaves 22 units to the right of this point for the kite.
    m_mainKite = {X + 89, 3};
    // Tied to letters 2 and 4, so these kites move with the letter widths.
    m_skyKite1 = {letterX(2) + 20, 10};
    m_skyKite2 = {letterX(4) - 2, 20};
    QPainterPath string(m_hand);
    string.quadTo(m_hand + QPointF(26, -4), m_mainKite);
    m_mainString = MeasuredPath(string);
}

void FestiveWordLayout::paint(QPainter &painter, double t, double height) const
{
    painter.save();
    // A logo 42 px high is scaled by 0.2. The shift of 30 follows in design units and brings the
    // scene's top, y = -30, to 0.
    painter.scale(height / 210, height / 210);
    painter.translate(0, 30);
    // The order of the calls is the stacking order: the letters cover the swoosh and the two sky
    // kites, and the main kite covers the end of its string.
    linge(painter, t);
    paintSwoosh(painter, t);
    const std::array<double, 4> tuftScale {1.0, 0.85, 1.1, 0.9};
    for (size_t i = 0; i < m_tufts.size(); ++i)
        tuft(painter, m_tufts[i], t, 1.2 + 0.12 * double(i), tuftScale[i]);
    paintSkyString(painter, t, m_skyKite1, {-14, 22}, {-46, 34}, 1.6);
    paintSkyString(painter, t, m_skyKite2, {-10, 16}, {-34, 22}, 1.8);
    kite(painter, m_skyKite1, FirstSkyKite, {0, 60}, t, 0.34, 1.5, 7);
    kite(painter, m_skyKite2, SecondSkyKite, {0, 60}, t, 0.28, 1.7, 9);
    paintLetters(painter, t);
    flame(painter, letterX(1), t);
    jamara(painter, letterX(5), t);
    standingKid(painter, m_kid, t);
    paintMainString(painter, t);
    kite(painter, m_mainKite, MainKite, {-76, 72}, t, 0.5, 1.75, 6);
    painter.restore();
}

void FestiveWordLayout::paintLetters(QPainter &painter, double t) const
{
    const QPen outline(m_outline, 6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin);
    for (int i = 0; i < Letters; ++i) {
        // Each letter starts 0.07 s after the one before and takes 0.6 s: letter 2 starts at 0.24
        // and is halfway at 0.54, and the last is done at 1.19.
        const double p = std::clamp((t - (0.1 + 0.07 * i)) / 0.6, 0.0, 1.0);
        if (p == 0)
            continue;
        const Letter &letter = m_letters[size_t(i)];
        // The three tracks share their stops: the letter comes from 30 units below, is 4 units too
        // high and 4% too large at 0.6, then settles.
        const double opacity = keyframes({0, 0.6, 1}, {0, 1, 1}, Pop, p);
        const double offset = keyframes({0, 0.6, 1}, {30, -4, 0}, Pop, p);
        const double scale = keyframes({0, 0.6, 1}, {0.6, 1.04, 1}, Pop, p);
        const double c = letter.x + letter.width / 2;
        painter.save();
        // Scales about the middle of the letter's foot, so it grows up from the baseline. The
        // offset is applied outside the scaling and keeps its full size.
        painter.translate(c, Baseline + offset);
        painter.scale(scale, scale);
        painter.translate(-c, -Baseline);
        group(painter, opacity, [&](QPainter &g) {
            // The 6 unit stroke is centred on the contour; the fill then covers its inner half and
            // leaves 3 units outside.
            g.strokePath(letter.glyph, outline);
            g.fillPath(letter.glyph, letter.fill);
        });
        painter.restore();
    }
}

void FestiveWordLayout::paintSwoosh(QPainter &painter, double t) const
{
    const double k = DrawLine(progress(t, 0.5, 1.0));
    if (k <= 0)
        return;
    // The gradient is fixed to the scene, not to the drawn part, so colours do not shift as the
    // line grows.
    painter.strokePath(
        m_swoosh.prefix(k), QPen(QBrush(m_swooshGradient), 5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
}

void FestiveWordLayout::paintSkyString(
    QPainter &painter, double t, QPointF kite, QPointF control, QPointF end, double start) const
{
    const double k = Ease(progress(t, start, 0.5));
    if (k <= 0)
        return;
    QPainterPath string(kite);
    // Control and end are offsets from the kite: {-46, 34} from y = 10 ends at y = 44.
    string.quadTo(kite + control, kite + end);
    // Fades out downwards, away from the kite.
    QLinearGradient fade(kite, QPointF(kite.x(), kite.y() + end.y()));
    // This string has its full length from the start and appears through its opacity, unlike the
    // main string, which grows from the hand.
    fade.setColorAt(0, withAlpha(StringBrown, 0.6 * k));
    fade.setColorAt(1, withAlpha(StringBrown, 0));
    painter.strokePath(string, QPen(QBrush(fade), 1.0, Qt::SolidLine, Qt::FlatCap));
}

void FestiveWordLayout::paintMainString(QPainter &painter, double t) const
{
    const double k = DrawLine(progress(t, 2.1, 1.0));
    if (k <= 0)
        return;
    painter.strokePath(m_mainString.prefix(k), QPen(withAlpha(StringBrown, 0.75), 1.0, Qt::SolidLine, Qt::FlatCap));
}

} // namespace tessaron
