/*
 * Draws a measure as text over a small bar, filled in proportion to the row's share. The maker
 * creates a cell, gives it a context and a row, then calls start(), which builds the drawing from
 * a QML part and finds its items by their position. From then on setRow() writes changed values
 * straight into those items, and a palette change restyles them.
 */
#include "features/home/homeactivecell.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

const QString ActivePartName = QStringLiteral("homeActiveMeasurePart");

// The measure over its bar, placed by the anchors the QML cell has; one
// component per engine.
QQmlComponent *activePartOf(QQmlEngine *engine)
{
    // start() finds the label, the bar and its fill by child order, so reordering or wrapping
    // these items means changing the lookups there too.
    return deskCellPart(engine, ActivePartName,
        "import QtQuick\n"
        "Item { anchors.fill: parent\n"
        "    Column { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter\n"
        "        width: parent.width; spacing: 4\n"
        "        Text { width: parent.width; horizontalAlignment: Text.AlignRight\n"
        "            verticalAlignment: Text.AlignVCenter; maximumLineCount: 1; textFormat: Text.PlainText }\n"
        "        Rectangle { objectName: \"homeActiveBar\"; anchors.right: parent.right\n"
        "            width: 56; height: 3; radius: 2\n"
        "            Rectangle { anchors.right: parent.right; height: parent.height; radius: 2 } } } }",
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Home/HomeActiveMeasurePart.qml")), "the most-active measure cell");
}

} // namespace

HomeActiveMeasureCell::HomeActiveMeasureCell(QQuickItem *parent) : QQuickItem(parent)
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &HomeActiveMeasureCell::restyle);
}

void HomeActiveMeasureCell::setRow(const QVariant &row)
{
    m_row = row;
    Q_EMIT rowChanged();
    // Without a drawing yet, this still stores the text and share; start() draws them later.
    show(false);
}

void HomeActiveMeasureCell::start()
{
    // A second call finds m_drawing set and does nothing.
    QQmlComponent *part = m_drawing ? nullptr : activePartOf(qmlEngine(this));
    if (!part || !part->isReady())
        return;
    QObject *object = part->beginCreate(part->engine()->rootContext());
    m_drawing = qobject_cast<QQuickItem *>(object);
    if (!m_drawing) {
        delete object;
        return;
    }
    m_part = part;
    // The cell owns the drawing. The visual parent is set before completeCreate(), so that
    // "anchors.fill: parent" resolves to the cell.
    m_drawing->setParent(this);
    m_drawing->setParentItem(this);
    QQuickItem *column = m_drawing->childItems().value(0);
    m_label = column ? column->childItems().value(0) : nullptr;
    m_bar = column ? column->childItems().value(1) : nullptr;
    m_fill = m_bar ? m_bar->childItems().value(0) : nullptr;
    // value(0) and value(1) give null for a missing child, so this one test covers the column, the
    // bar and the fill. The begun creation is still completed before the drawing is dropped, and
    // the null m_drawing keeps show() and restyle() away from it.
    if (!m_fill) {
        part->completeCreate();
        m_drawing->deleteLater();
        m_drawing = nullptr;
        return;
    }
    restyle();
    // Forced, because setRow() has already stored this text and share; the comparison in show()
    // would otherwise return early and leave the drawing blank.
    show(true);
    part->completeCreate();
}

void HomeActiveMeasureCell::show(bool again)
{
    const QString text = deskRowMember(m_row, QStringLiteral("measure")).toString();
    const double share = deskRowMember(m_row, QStringLiteral("share")).toDouble();
    if (text == m_text && share == m_share && !again)
        return;
    m_text = text;
    m_share = share;
    if (m_drawing && m_part) {
        DeskTextPart::propertiesFor(m_label).text.write(m_label, text);
        // The share is a fraction of the bar: 0.25 of its 56 pixels fills 14.
        m_fill->setWidth(m_bar->width() * share);
    }
    Q_EMIT shownChanged();
}

// The number style for the measure; the bar in the hover tint, its share in
// the brand's green.
void HomeActiveMeasureCell::restyle()
{
    // The palette can change before start() or after the engine is gone, when there is nothing to
    // style.
    if (!m_drawing || !m_part)
        return;
    const DeskPalette &palette = DeskPalette::of();
    DeskTextPart::propertiesFor(m_label).setStyle(m_label, DeskText::number(palette));
    m_bar->setProperty("color", palette.hover);
    QColor green = AppColors::brandGreen();
    green.setAlphaF(0.8);
    m_fill->setProperty("color", green);
}

QQuickItem *HomeActiveMeasureCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new HomeActiveMeasureCell(parent);
    // Must come before start(), which asks for the cell's engine through this context. Without a
    // column the maker's own context serves.
    if (QQmlContext *context = column ? qmlContext(column) : qmlContext(this))
        QQmlEngine::setContextForObject(cell, context);
    cell->setX(x);
    cell->setWidth(width);
    cell->setRow(row);
    cell->start();
    return cell;
}

} // namespace tessaron
