#pragma once

#include "kits/interface/festivefigures.h"

#include <QColor>
#include <QFont>
#include <QLinearGradient>
#include <QPainterPath>
#include <QPointF>

#include <array>

namespace tessaron {

// The product word of the festive logo laid out for one pair of colours,
// with the anchor points of the scene around it, in design units (the scene
// is 210 units high, its top at y = -30). Built once per colour pair.
class FestiveWordLayout {
public:
    static constexpr int Letters = 8;
    static constexpr double Baseline = 122;

    // The letters' font: "Baloo2", weight 800, 100 units.
    static QFont letterFont();

    FestiveWordLayout(const QColor &ink, const QColor &outline);

    const QColor &ink() const { return m_ink; }
    const QColor &outline() const { return m_outline; }
    double letterX(int i) const { return m_letters[size_t(i)].x; }
    double letterWidth(int i) const { return m_letters[size_t(i)].width; }
    // The end of the word and the width of the scene.
    double end() const { return m_end; }
    double right() const { return m_end + 111; }

    // The whole scene at time t, for a logo `height` pixels high.
    void paint(QPainter &painter, double t, double height) const;

private:
    struct Letter {
        QPainterPath glyph; // standing on the baseline at its x
        double x = 0;
        double width = 0;
        QColor fill;
    };

    void paintLetters(QPainter &painter, double t) const;
    void paintSwoosh(QPainter &painter, double t) const;
    void paintSkyString(QPainter &painter, double t, QPointF kite, QPointF control, QPointF end, double start) const;
    void paintMainString(QPainter &painter, double t) const;

    QColor m_ink;
    QColor m_outline;
    std::array<Letter, Letters> m_letters;
    double m_end = 0;
    festive::MeasuredPath m_swoosh;
    QLinearGradient m_swooshGradient;
    std::array<QPointF, 4> m_tufts;
    QPointF m_kid, m_hand, m_mainKite, m_skyKite1, m_skyKite2;
    festive::MeasuredPath m_mainString;
};

} // namespace tessaron
