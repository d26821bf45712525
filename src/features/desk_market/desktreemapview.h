#pragma once

#include <QPointer>
#include <QQuickPaintedItem>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>
#include <vector>

#include "features/desk_market/deskkeptline.h"
#include "features/desk_market/desktreemap.h"

Q_MOC_INCLUDE("features/market_heatmap/deskmarketheatmap.h")

namespace tessaron {

class DeskMarketHeatmapModel;
class DeskPalette;

// The size of one line of text at a pixel size and weight.
using DeskTextMeasure = std::function<QSizeF(const QString &text, double size, int weight)>;

// What a tile of the large treemap writes: the symbol at `symbolSize` (0: no
// text at all), then the change and the turnover when they fit.
struct DeskTileText {
    double symbolSize = 0;
    bool percent = false;
    bool turnover = false;
    bool operator==(const DeskTileText &) const = default;
};
DeskTileText deskTileText(const QRectF &tile, const QString &symbol, const QString &percent, const QString &turnover,
    const DeskTextMeasure &measure);

// What a sector header of the large treemap writes beside its name, and the
// room left for the name, for a strip `width` wide (inset 3 each side).
struct DeskHeaderFit {
    bool percent = false;
    bool turnover = false;
    double nameRoom = 0;
    bool operator==(const DeskHeaderFit &) const = default;
};
DeskHeaderFit deskHeaderFit(double width, double nameWidth, double percentWidth, double turnoverWidth);

// The market heatmap page's treemap: the visible groups of `model` on one
// canvas, sector headers that filter, a hover tint and tooltip, and a ring
// around the selected stock. Clicks are reported; the page decides.
class DeskTreemap : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DeskMarketHeatmapModel *model READ model WRITE setModel NOTIFY modelChanged)
    Q_PROPERTY(QString selected READ selected WRITE setSelected NOTIFY selectedChanged)
    // Bound to the palette's flag so that a theme switch repaints.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(int tileCount READ tileCount NOTIFY layoutChanged)
    Q_PROPERTY(int hovered READ hovered NOTIFY hoverChanged)
    Q_PROPERTY(int hoveredHeader READ hoveredHeader NOTIFY hoverChanged)
    Q_PROPERTY(QString hoveredSymbol READ hoveredSymbol NOTIFY hoverChanged)
    Q_PROPERTY(double hoveredPercent READ hoveredPercent NOTIFY hoverChanged)
    Q_PROPERTY(double hoveredTurnover READ hoveredTurnover NOTIFY hoverChanged)
    Q_PROPERTY(QPointF tooltipAt READ tooltipAt NOTIFY hoverChanged)
public:
    static constexpr QSizeF tooltipCard {220, 104};

    explicit DeskTreemap(QQuickItem *parent = nullptr);
    ~DeskTreemap() override;

    DeskMarketHeatmapModel *model() const;
    void setModel(DeskMarketHeatmapModel *model);
    const QString &selected() const { return m_selected; }
    void setSelected(const QString &symbol);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    int tileCount() const { return int(m_layout.tiles.size()); }
    int hovered() const { return m_hovered.value_or(-1); }
    int hoveredHeader() const { return m_hoveredHeader.value_or(-1); }
    QString hoveredSymbol() const;
    double hoveredPercent() const;
    double hoveredTurnover() const;
    QPointF tooltipAt() const;

    // Sets the groups directly (tests, benches); a model replaces them.
    void setGroups(const QList<HeatmapGroup> &groups);
    const DeskTreemapLayout &layout() const { return m_layout; }
    // The pointer at a point of the item, as a hover move puts it.
    void hoverAt(std::optional<QPointF> point);

    Q_INVOKABLE QString symbolAt(double x, double y) const;
    Q_INVOKABLE QString sectorAt(double x, double y) const;
    // The centre of the symbol's tile, or of the sector's header (tests).
    Q_INVOKABLE QPointF tileCenter(const QString &symbol) const;
    Q_INVOKABLE QPointF headerCenter(const QString &sector) const;

    void paint(QPainter *painter) override;

Q_SIGNALS:
    void modelChanged();
    void selectedChanged();
    void darkChanged();
    void layoutChanged();
    void hoverChanged();
    void tileClicked(const QString &symbol);
    void sectorClicked(const QString &sector);

protected:
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // What a tile writes, kept between frames: fitted again only when its
    // size or texts change, each line shaped again only when it changes.
    struct TileLabel {
        QSizeF size;
        QString symbol;
        QString percent;
        QString turnover;
        DeskTileText fit;
        QFont symbolFont;
        QFont percentFont;
        QFont turnoverFont;
        double symbolHeight = 0;
        double percentHeight = 0;
        double turnoverHeight = 0;
        DeskKeptLine symbolLine;
        DeskKeptLine percentLine;
        DeskKeptLine turnoverLine;
    };
    // A sector header's texts, their widths and the name as it fits.
    struct HeaderLabel {
        QString percent;
        QString turnover;
        QString sector;
        double percentWidth = 0;
        double turnoverWidth = 0;
        double nameWidth = 0;
        double nameRoom = -1;
        QString name;
        DeskKeptLine percentLine;
        DeskKeptLine turnoverLine;
        DeskKeptLine nameLine;
    };
    void paintHeaders(QPainter &painter, const DeskPalette &palette);
    void paintTile(QPainter &painter, qsizetype index);
    void readModel();
    void relayout();

    QPointer<QObject> m_model; // a DeskMarketHeatmapModel
    QMetaObject::Connection m_modelLink;
    QList<HeatmapGroup> m_groups;
    DeskTreemapLayout m_layout;
    QString m_selected;
    bool m_dark = true;
    std::optional<int> m_hovered;
    std::optional<int> m_hoveredHeader;
    std::optional<QPointF> m_pointer;
    std::vector<TileLabel> m_tileLabels;
    std::vector<HeaderLabel> m_headerLabels;
};

} // namespace tessaron
