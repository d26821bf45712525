/*
 * Shows a percent change as a tinted pill in a table cell, built in C++ around a small QML part.
 * setRow() reads the figure and start() creates the part; text, value and tone are held in the
 * cell, so a row set before the part exists is applied once it does. From then on show() writes
 * new text, restyle() the colours and fit() the size, and all but show() return at once without a
 * label.
 */
#include "features/desk_market/deskchangepillcell.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace {

// The compact pill's padding around its figure.
constexpr qreal padX = 6;
constexpr qreal padY = 2;

// The pill, its tinted box and its figure, placed as DeskChangePill places
// them; one component per engine.
QQmlComponent *pillPartOf(QQmlEngine *engine)
{
    return deskCellPart(engine, QStringLiteral("deskChangePillPart"),
        "import QtQuick\n"
        "Item { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter\n"
        "    Accessible.role: Accessible.StaticText\n"
        "    Rectangle { objectName: \"changePillBox\"; anchors.centerIn: parent; radius: 6\n"
        "        Text { objectName: \"changePillText\"; anchors.centerIn: parent; maximumLineCount: 1 } } }",
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/DeskMarket/DeskChangePillPart.qml")), "a table's change cell");
}

} // namespace

DeskChangePillCell::DeskChangePillCell(const QString &role, QQuickItem *parent) : QQuickItem(parent), m_role(role)
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskChangePillCell::restyle);
}

// Runs show() even for an equal row; show() itself skips writes that would change nothing.
void DeskChangePillCell::setRow(const QVariant &row)
{
    m_row = row;
    emit rowChanged();
    show();
}

// Needs a QML engine, so the cell's context has to be set before. Once the pill exists a further
// call does nothing; when the part is not ready the cell stays empty.
void DeskChangePillCell::start()
{
    QQmlComponent *part = m_pill ? nullptr : pillPartOf(qmlEngine(this));
    if (!part || !part->isReady())
        return;
    QObject *object = part->beginCreate(part->engine()->rootContext());
    m_pill = qobject_cast<QQuickItem *>(object);
    if (!m_pill) {
        delete object;
        return;
    }
    // The parents are set before completeCreate(), because the part's anchors bind to `parent`.
    // The cell owns the pill from here on.
    m_pill->setParent(this);
    m_pill->setParentItem(this);
    // Found by position: the box is the pill's first child and the figure the box's first. Another
    // item placed ahead of either in the part's QML would be taken for it.
    m_box = m_pill->childItems().value(0);
    m_label = m_box ? m_box->childItems().value(0) : nullptr;
    if (!m_label) {
        // A creation that was begun has to be completed on this way out too.
        part->completeCreate();
        return;
    }
    DeskTextPart::propertiesFor(m_label).text.write(m_label, m_text);
    restyle();
    part->completeCreate();
    // An attached property resolves only in a context that knows its type, hence the pill's own.
    m_accessibleName = QQmlProperty(m_pill, QStringLiteral("Accessible.name"), qmlContext(m_pill));
    m_accessibleName.write(m_text);
    connect(m_label, &QQuickItem::implicitWidthChanged, this, &DeskChangePillCell::fit);
    connect(m_label, &QQuickItem::implicitHeightChanged, this, &DeskChangePillCell::fit);
    // The size signals were not connected while the first text was laid out, so the first fit is
    // called directly.
    fit();
}

void DeskChangePillCell::show()
{
    const std::optional<double> value = deskNumber(deskRowMember(m_row, m_role));
    const QString text = DeskFormat::percent(value);
    // The tone follows the value's sign.
    const bool toneChanged = DeskPalette::of().change(value) != DeskPalette::of().change(m_value);
    m_value = value;
    if (text != m_text) {
        m_text = text;
        if (m_label) {
            DeskTextPart::propertiesFor(m_label).text.write(m_label, m_text);
            m_accessibleName.write(m_text);
        }
        emit textChanged();
    }
    if (toneChanged)
        restyle();
}

// The figure in the small number style, in the tone of its sign, on the
// soft tint of it.
void DeskChangePillCell::restyle()
{
    if (!m_label)
        return;
    const DeskPalette &palette = DeskPalette::of();
    DeskTextPart::propertiesFor(m_label).setStyle(
        m_label, DeskText::numberSmall(palette).color(palette.change(m_value)).size(11.5).weight(600));
    m_box->setProperty("color", palette.changeSoft(m_value));
}

// As wide as the figure and its padding, or the cell's width and shrunk to it.
void DeskChangePillCell::fit()
{
    if (!m_label)
        return;
    // A figure 60 wide and 16 high makes a box of 72 by 20. In a cell 54 wide the pill becomes 54
    // by 20 and the box is scaled by 54 / 72 = 0.75; in one 100 wide it keeps 72 and scale 1.
    const qreal boxWidth = m_label->implicitWidth() + 2 * padX;
    const qreal boxHeight = m_label->implicitHeight() + 2 * padY;
    m_box->setSize({boxWidth, boxHeight});
    const qreal pillWidth = std::min(boxWidth, width());
    m_pill->setSize({pillWidth, boxHeight});
    // A cell without width yet keeps scale 1 instead of shrinking the box to nothing.
    m_box->setScale(pillWidth > 0 && pillWidth < boxWidth ? pillWidth / boxWidth : 1);
}

void DeskChangePillCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Height does not matter here, as the pill is centred vertically by its anchor.
    if (newGeometry.width() != oldGeometry.width())
        fit();
}

QQuickItem *DeskChangePillCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new DeskChangePillCell(m_role, parent);
    // start() finds its engine through this context, so it is set first.
    if (QQmlContext *context = qmlContext(column))
        QQmlEngine::setContextForObject(cell, context);
    cell->setX(x);
    cell->setWidth(width);
    // Set before start(), so the part is created with its final text and tone.
    cell->setRow(row);
    cell->start();
    return cell;
}

} // namespace tessaron
