#pragma once

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QQuickPaintedItem>

class QQuickItemGrabResult;

namespace tessaron {

// The moving part of AppShimmer: a band of the highlight colour on the base
// colour, painted only where the source item has pixels (its shapes are the
// mask, their colours do not matter). `progress` runs from 0 to 1 per sweep,
// left to right. The source is captured again when its size changes or on
// refreshMask().
class ShimmerSweep : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickItem *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QColor baseColor READ baseColor WRITE setBaseColor NOTIFY baseColorChanged)
    Q_PROPERTY(QColor highlightColor READ highlightColor WRITE setHighlightColor NOTIFY highlightColorChanged)
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(bool hasMask READ hasMask NOTIFY maskChanged)
public:
    explicit ShimmerSweep(QQuickItem *parent = nullptr);

    QQuickItem *source() const { return m_source; }
    void setSource(QQuickItem *source);
    QColor baseColor() const { return m_base; }
    void setBaseColor(const QColor &colour);
    QColor highlightColor() const { return m_highlight; }
    void setHighlightColor(const QColor &colour);
    double progress() const { return m_progress; }
    void setProgress(double progress);
    bool hasMask() const { return !m_mask.isNull(); }

    Q_INVOKABLE void refreshMask();
    void paint(QPainter *painter) override;

    // The band over the mask's pixels, in an area of the given size.
    static void paintSweep(QPainter &painter, const QImage &mask, const QSizeF &size, const QColor &base,
        const QColor &highlight, double progress);

Q_SIGNALS:
    void sourceChanged();
    void baseColorChanged();
    void highlightColorChanged();
    void progressChanged();
    void maskChanged();

protected:
    void itemChange(ItemChange change, const ItemChangeData &data) override;

private:
    QPointer<QQuickItem> m_source;
    QColor m_base = Qt::lightGray;
    QColor m_highlight = Qt::white;
    double m_progress = 0;
    QImage m_mask;
    QSharedPointer<QQuickItemGrabResult> m_grab;
    bool m_refreshPending = false;
};

} // namespace tessaron
