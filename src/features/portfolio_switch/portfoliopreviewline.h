#pragma once

#include <QColor>
#include <QPainterPath>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

// The rising line of the new portfolio's preview: a fixed curve through ten
// points, drawn up to `progress` of the width over a fading fill.
class PortfolioPreviewLine : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
public:
    explicit PortfolioPreviewLine(QQuickItem *parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    QColor color() const { return m_color; }
    void setColor(const QColor &color);

    // The curve for a size: point i at x = i × width ÷ 9, y = height × h(i);
    // each segment a cubic whose control points sit at the segment's middle x.
    static QPainterPath linePath(const QSizeF &size);
    // Draws it; nothing for an empty size or a progress of 0 or less.
    static void paintLine(QPainter &painter, const QSizeF &size, double progress, const QColor &color);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void progressChanged();
    void colorChanged();

private:
    double m_progress = 0;
    QColor m_color;
};

} // namespace tessaron
