#pragma once

#include "features/broker_heatmap/heatmapsectorrows.h"

#include <QFont>
#include <QHash>
#include <QJSValue>
#include <QPointer>
#include <QQuickPaintedItem>
#include <QStaticText>
#include <QtQml/qqmlregistration.h>

class QPainter;

namespace tessaron {

class AppTextStyle;
class DeskPalette;

// The overview's sector map and net-flow bars each drawn as one item: a row
// of the model is an area of the item rather than an item of its own, so a
// new period repaints once instead of relaying out every tile's texts. The
// item hit-tests the pointer, keeps a keyboard current row (arrows move it,
// Return, Enter and Space pick it) and reports a pick by sector id. A reader
// hears it as a list named by its title, or by the current row's name.
class HeatmapCanvas : public QQuickPaintedItem {
    Q_OBJECT
    Q_PROPERTY(tessaron::GadgetListModel *model READ model WRITE setModel NOTIFY modelChanged)
    // The short form of a sector's name the page writes: name => text.
    Q_PROPERTY(QJSValue shortName READ shortName WRITE setShortName NOTIFY modelChanged)
    // Bound to the palette's flag so that a theme switch repaints.
    Q_PROPERTY(bool dark READ dark WRITE setDark NOTIFY darkChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int hovered READ hovered NOTIFY hoverChanged)
    Q_PROPERTY(int current READ current WRITE setCurrent NOTIFY currentChanged)
    Q_PROPERTY(QString tooltip READ tooltip NOTIFY hoverChanged)
    Q_PROPERTY(QRectF hoveredArea READ hoveredArea NOTIFY hoverChanged)
    Q_PROPERTY(QString currentName READ currentName NOTIFY currentChanged)
public:
    HeatmapCanvas(const QString &title, QQuickItem *parent);

    GadgetListModel *model() const { return m_model; }
    void setModel(GadgetListModel *model);
    QJSValue shortName() const { return m_shortName; }
    void setShortName(const QJSValue &shortName);
    bool dark() const { return m_dark; }
    void setDark(bool dark);
    int count() const;
    int hovered() const { return m_hovered; }
    int current() const { return m_current; }
    void setCurrent(int row);
    QString tooltip() const;
    QRectF hoveredArea() const { return areaOf(m_hovered); }
    QString currentName() const { return nameOf(m_current); }

    // The row under a point of the item, or -1.
    Q_INVOKABLE int rowAt(double x, double y) const;
    Q_INVOKABLE QRectF areaOf(int row) const;
    // The row's sector name as written (the short form) and its sector id.
    Q_INVOKABLE QString nameOf(int row) const;
    Q_INVOKABLE qint64 sectorIdOf(int row) const;

    void paint(QPainter *painter) override;

    // A text style as the rows draw it: its font, its fixed line box and
    // the glyphs' offset in that box.
    struct TextLook {
        QFont font;
        double box = 0;
        double inset = 0;
        static TextLook of(const AppTextStyle &style);
    };

Q_SIGNALS:
    void modelChanged();
    void darkChanged();
    void rowsChanged();
    void hoverChanged();
    void currentChanged();
    void picked(qint64 sectorId);

protected:
    // One line of text laid out again only when its text, font or room
    // changes it: a new period keeps the names' layouts, and a name that
    // fits needs no second layout to be elided.
    class KeptLine {
    public:
        // The text in the font, elided to `width` (none when width < 0).
        const QStaticText &of(const QString &text, const QFont &font, double width);

    private:
        QString m_text;
        QFont m_font;
        double m_natural = 0; // the whole text's width
        bool m_elided = false;
        double m_elidedTo = 0;
        QStaticText m_line;
    };

    struct Row {
        qint64 sectorId = 0;
        QString name;
        QRectF area;
    };
    // Reads the model's rows into the subclass's figures and returns each
    // row's sector, written name and area.
    virtual QList<Row> readRows(const GadgetListModel &model) = 0;
    virtual void paintRows(QPainter &painter, const DeskPalette &palette) = 0;
    virtual QString tooltipOf(int) const { return {}; }

    const DeskPalette &palette() const;
    QString written(const QString &name) const;
    // The row's drawn state: hovered, pressed, showing the focus ring.
    bool isHovered(int row) const { return row == m_hovered; }
    bool isPressed(int row) const { return row == m_pressed; }
    bool showsFocus(int row) const { return row == m_current && hasActiveFocus(); }
    void ensureRows() const;

    void componentComplete() override;
    void geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry) override;
    void hoverEnterEvent(QHoverEvent *event) override;
    void hoverMoveEvent(QHoverEvent *event) override;
    void hoverLeaveEvent(QHoverEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseUngrabEvent() override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    void updatePolish() override;
    void markDirty();

private:
    void setHovered(int row);
    void nameForReaders();

    QString m_title;
    QString m_readersName; // as last written to the attached Accessible
    qsizetype m_announcedCount = 0;
    QPointer<GadgetListModel> m_model;
    QList<QMetaObject::Connection> m_links;
    QJSValue m_shortName;
    mutable QHash<QString, QString> m_written; // name => its short form
    bool m_dark = true;
    mutable bool m_dirty = true;
    mutable QList<Row> m_rows;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_current = -1;
    QPointF m_pointer;
    bool m_refreshPending = false;
};

// The sector map: each tile in its colour, with its name, net flow and share
// of turnover where the tile has room for them, and a tooltip of its figures.
class HeatmapMapCanvas : public HeatmapCanvas {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit HeatmapMapCanvas(QQuickItem *parent = nullptr);

protected:
    QList<Row> readRows(const GadgetListModel &model) override;
    void paintRows(QPainter &painter, const DeskPalette &palette) override;
    QString tooltipOf(int row) const override;

private:
    struct Tile {
        HeatmapMapTile tile;
        QStaticText label;
        QStaticText net;
        QStaticText share;
    };
    struct TileLines {
        KeptLine label, net, share;
    };
    struct Look {
        TextLook label[2], net[2]; // small and large tiles
        TextLook share;
    };
    QList<Tile> m_tiles;
    QHash<qint64, TileLines> m_lines; // by sector
    Look m_look;
};

// The net-flow bars: one 26 px row a sector, its name, a bar from the centre
// line (the largest magnitude fills half the bar area) and its signed net.
class HeatmapBarsCanvas : public HeatmapCanvas {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double scale READ scale WRITE setScale NOTIFY scaleChanged)
public:
    static constexpr double rowHeight = 26;

    explicit HeatmapBarsCanvas(QQuickItem *parent = nullptr);

    double scale() const { return m_scale; }
    void setScale(double scale);

Q_SIGNALS:
    void scaleChanged();

protected:
    QList<Row> readRows(const GadgetListModel &model) override;
    void paintRows(QPainter &painter, const DeskPalette &palette) override;

private:
    struct Bar {
        double net = 0;
        QStaticText name;
        QStaticText figure;
    };
    struct BarLines {
        KeptLine name, figure;
    };
    QList<Bar> m_bars;
    QHash<qint64, BarLines> m_lines; // by sector
    TextLook m_name;
    TextLook m_figure;
    double m_scale = 1;
};

} // namespace tessaron
