#pragma once

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <utility>

// The small painted pictures of the level scanner: the sheet's previews
// (pivot, Fibonacci, support/resistance band, tier bar), the pivot ladder's
// rail and the company size scale.
namespace tessaron {

namespace levelpaint {

// The pivot preview's price marker height for a signal, as the animation runs.
double pivotMarkerY(double height, const QString &signal, double progress);
// How strongly a level of the pivot preview shows, by its distance from the marker.
double pivotLevelStrength(double levelY, double markerY, double height);
// The band of the support/resistance preview, as a share of the free height.
double srBandFraction(double proximity);
// A Fibonacci ratio's line height; `largest` is the largest ratio shown.
double fibLineY(double ratio, double largest, double height, double progress);

struct TierSegment {
    QString tier;
    int count = 0;
    double x = 0;
    double width = 0;
    bool highlighted = false;
};
// The tier bar's three segments, large to small; none when no company is counted.
QList<TierSegment> tierSegments(
    const QList<std::pair<QString, int>> &counts, const QStringList &highlighted, double width, double progress);

} // namespace levelpaint

class MarketLevelPainter : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    // "pivotPreview", "fibPreview", "srPreview", "tierBar", "pivotRail" or "sizeScale".
    Q_PROPERTY(QString painter MEMBER m_painter NOTIFY changed)
    Q_PROPERTY(double progress MEMBER m_progress NOTIFY changed)
    Q_PROPERTY(QString signal MEMBER m_signal NOTIFY changed)
    Q_PROPERTY(QVariantList levels MEMBER m_levels NOTIFY changed)
    Q_PROPERTY(QVariantList highlighted MEMBER m_highlighted NOTIFY changed)
    Q_PROPERTY(double proximity MEMBER m_proximity NOTIFY changed)
    Q_PROPERTY(QString srKind MEMBER m_srKind NOTIFY changed)
    Q_PROPERTY(QVariantList counts MEMBER m_counts NOTIFY changed)
    // The rail: its levels ({tone}), the marker's place along it (or none).
    Q_PROPERTY(QVariant marker MEMBER m_marker NOTIFY changed)
    // The size scale's market cap.
    Q_PROPERTY(double value MEMBER m_value NOTIFY changed)
    Q_PROPERTY(QColor gainColor MEMBER m_gain NOTIFY changed)
    Q_PROPERTY(QColor lossColor MEMBER m_loss NOTIFY changed)
    Q_PROPERTY(QColor brandColor MEMBER m_brand NOTIFY changed)
    Q_PROPERTY(QColor infoColor MEMBER m_info NOTIFY changed)
    Q_PROPERTY(QColor amberColor MEMBER m_amber NOTIFY changed)
    Q_PROPERTY(QColor primaryColor MEMBER m_primary NOTIFY changed)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondary NOTIFY changed)
    Q_PROPERTY(QColor tertiaryColor MEMBER m_tertiary NOTIFY changed)
    Q_PROPERTY(QColor borderColor MEMBER m_border NOTIFY changed)
    Q_PROPERTY(QColor tickColor MEMBER m_tick NOTIFY changed)
public:
    explicit MarketLevelPainter(QQuickItem *parent = nullptr);

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void changed();

private:
    void paintPivotPreview(QPainter &p) const;
    void paintFibPreview(QPainter &p) const;
    void paintSrPreview(QPainter &p) const;
    void paintTierBar(QPainter &p) const;
    void paintPivotRail(QPainter &p) const;
    void paintSizeScale(QPainter &p) const;
    QColor toneColor(const QString &tone) const;

    QString m_painter;
    double m_progress = 1;
    QString m_signal;
    QVariantList m_levels;
    QVariantList m_highlighted;
    double m_proximity = 0.01;
    QString m_srKind;
    QVariantList m_counts;
    QVariant m_marker;
    double m_value = 0;
    QColor m_gain {QColor::fromRgba(0xFF16A34A)};
    QColor m_loss {QColor::fromRgba(0xFFDC2626)};
    QColor m_brand {QColor::fromRgba(0xFF009E72)};
    QColor m_info {QColor::fromRgba(0xFF3B82F6)};
    QColor m_amber {QColor::fromRgba(0xFFC98F0A)};
    QColor m_primary {Qt::white};
    QColor m_secondary {Qt::gray};
    QColor m_tertiary {Qt::darkGray};
    QColor m_border {Qt::darkGray};
    QColor m_tick {Qt::darkGray};
};

} // namespace tessaron
