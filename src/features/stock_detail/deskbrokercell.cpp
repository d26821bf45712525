/*
 * Builds a table's broker cells in C++ around a small QML part: a pill with the broker's number,
 * or a dash without one, and the short name beside it. The maker creates the part and wraps it in
 * a cell, which then writes row values and styles straight into the part's items. The order in
 * make() matters: width, styles and row come first, then the creation is completed, and only then
 * does finish() measure the pill and write the name. A change of the maker's look restyles the
 * cells already made.
 */
#include "features/stock_detail/deskbrokercell.h"

#include "kits/desk/deskaccessible.h"
#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskrowcells.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktablerows.h"
#include "kits/desk/desktextpart.h"

#include <QAccessible>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

// The pill with its number and pointer watch, the dash and the short name
// each cell shows: one component per engine, laid out by its anchors as
// DeskBrokerTag and the QML cell lay theirs out.
QQmlComponent *brokerPartOf(QQmlEngine *engine)
{
    // The order of the children is a contract with DeskBrokerCell's constructor, which picks them
    // by index: pill, dash, name, and inside the pill number, then pointer area. Swapping the dash
    // and the name would still pass the count check in make(). The pill has no width here because
    // fitPill() sets it.
    return deskCellPart(engine, QStringLiteral("deskBrokerCellPart"),
        "import QtQuick\n"
        "import QtQuick.Controls\n"
        "Item {\n"
        "    Rectangle {\n"
        "        id: pill\n"
        "        objectName: \"deskBrokerTagPill\"\n"
        "        anchors.verticalCenter: parent.verticalCenter\n"
        "        height: 20; radius: 5; border.width: 1; border.color: \"transparent\"\n"
        "        Text { anchors.centerIn: parent; wrapMode: Text.NoWrap; textFormat: Text.PlainText }\n"
        "        MouseArea { anchors.fill: parent; hoverEnabled: true; cursorShape: Qt.ArrowCursor\n"
        "                    acceptedButtons: Qt.LeftButton | Qt.RightButton }\n"
        "    }\n"
        "    Text { anchors.verticalCenter: parent.verticalCenter; visible: false; text: \"-\" }\n"
        "    Text {\n"
        "        anchors.left: pill.right; anchors.leftMargin: 8; anchors.right: parent.right\n"
        "        anchors.verticalCenter: parent.verticalCenter\n"
        "        textFormat: Text.PlainText; elide: Text.ElideRight; maximumLineCount: 1\n"
        "    }\n"
        "}",
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/StockDetail/DeskBrokerCellPart.qml")), "a table's broker cell");
}

} // namespace

void DeskBrokerCellMaker::setFill(const QColor &fill)
{
    // An equal value must not signal, since lookChanged makes every connected cell restyle and
    // measure again.
    if (m_fill == fill)
        return;
    m_fill = fill;
    Q_EMIT lookChanged();
}

void DeskBrokerCellMaker::setIdStyle(const AppTextStyle &style)
{
    if (m_idStyle == style)
        return;
    m_idStyle = style;
    Q_EMIT lookChanged();
}

void DeskBrokerCellMaker::setNameStyle(const AppTextStyle &style)
{
    if (m_nameStyle == style)
        return;
    m_nameStyle = style;
    Q_EMIT lookChanged();
}

void DeskBrokerCellMaker::setDashStyle(const AppTextStyle &style)
{
    if (m_dashStyle == style)
        return;
    m_dashStyle = style;
    Q_EMIT lookChanged();
}

QQuickItem *DeskBrokerCellMaker::make(DeskColumn *, QQuickItem *parent, const QVariant &row, qreal, qreal) const
{
    QQmlComponent *part = brokerPartOf(qmlEngine(this));
    if (!part || !part->isReady())
        return nullptr;
    // beginCreate() builds the items but leaves their bindings and completion to completeCreate(),
    // so the styles and number written in between are in place first.
    QObject *object = part->beginCreate(part->engine()->rootContext());
    auto *body = qobject_cast<QQuickItem *>(object);
    // The constructor indexes these children unchecked, so the counts are verified here. The part
    // has no owner yet and must be deleted on failure.
    if (!body || body->childItems().size() != 3 || body->childItems().constFirst()->childItems().size() != 2) {
        delete object;
        return nullptr;
    }
    auto *cell = new DeskBrokerCell(this, body, parent);
    // As wide as its box fits it, so that the name is laid out once.
    if (const auto *box = qobject_cast<DeskCellBox *>(parent))
        cell->setWidth(box->innerWidth());
    cell->restyle();
    // The cell is not finished yet, so this writes the number but leaves the pill's width and the
    // name to finish().
    cell->setRow(row);
    part->completeCreate();
    cell->finish();
    return cell;
}

DeskBrokerCell::DeskBrokerCell(const DeskBrokerCellMaker *maker, QQuickItem *body, QQuickItem *parent)
    : QQuickItem(parent), m_maker(maker), m_body(body)
{
    setObjectName(QStringLiteral("deskBrokerCell"));
    // Both parents are needed: the QObject parent owns the part and deletes it with the cell,
    // while the parent item only places it in the scene.
    body->setParent(this);
    body->setParentItem(this);
    const QList<QQuickItem *> parts = body->childItems();
    m_pill = parts.at(0);
    m_dash = parts.at(1);
    m_name = parts.at(2);
    m_number = m_pill->childItems().at(0);
    m_area = m_pill->childItems().at(1);
    // With the cell as context, the connection ends when the cell does. The pill is fitted again
    // because a new text style can change the width of the number or dash.
    connect(maker, &DeskBrokerCellMaker::lookChanged, this, [this] {
        restyle();
        fitPill();
    });
    connect(m_number, &QQuickItem::implicitWidthChanged, this, &DeskBrokerCell::fitPill);
    connect(m_dash, &QQuickItem::implicitWidthChanged, this, &DeskBrokerCell::fitPill);
    // The pointer area is held as a plain item, so its signal is connected by name. The names are
    // matched at run time, and showTooltip() has to stay a slot.
    connect(m_area, SIGNAL(hoveredChanged()), this, SLOT(showTooltip()));
}

void DeskBrokerCell::setRow(const QVariant &row)
{
    m_row = row;
    showRow();
    Q_EMIT rowChanged();
}

void DeskBrokerCell::showRow()
{
    const auto &p = DeskTextPart::propertiesFor(m_number);
    m_brokerId = deskRowMember(m_row, QStringLiteral("brokerId")).toString();
    m_tooltip = deskRowMember(m_row, QStringLiteral("name")).toString().trimmed();
    const bool hasId = !m_brokerId.isEmpty();
    m_pill->setVisible(hasId);
    m_dash->setVisible(!hasId);
    // This is written even when empty, so a cell given a new row does not keep the former number.
    p.text.write(m_number, m_brokerId);
    if (hasId)
        setDeskAccessible(*m_pill, QAccessible::Button, QStringLiteral("Broker ") + m_brokerId);
    // On a later row the pill is fitted before the name is written, in the same order as in
    // finish().
    if (m_finished) {
        fitPill();
        showName();
    }
    // The pointer may already rest on the pill when the row changes: an open tooltip then takes
    // the new name, or closes if there is none.
    showTooltip();
}

void DeskBrokerCell::finish()
{
    m_finished = true;
    fitPill();
    showName();
}

// Once the pill has its width: the name beside it is laid out only then.
void DeskBrokerCell::showName()
{
    DeskTextPart::propertiesFor(m_name).text.write(
        m_name, deskRowMember(m_row, QStringLiteral("shortName")).toString());
}

// The pill as wide as its number and a margin; without a number, the dash's
// width, which the name keeps clear of as it does of the pill.
void DeskBrokerCell::fitPill()
{
    // A number 31 wide gives a pill of 43; one 4 wide would give 16 and is raised to 18. The
    // minimum does not apply to the dash.
    m_pill->setWidth(
        m_brokerId.isEmpty() ? m_dash->implicitWidth() : std::max<qreal>(18, m_number->implicitWidth() + 12));
}

void DeskBrokerCell::restyle()
{
    if (!m_maker)
        return;
    // All three are QML Text items, so the properties looked up for the number serve the name and
    // dash too.
    const auto &p = DeskTextPart::propertiesFor(m_number);
    p.setStyle(m_number, m_maker->idStyle());
    p.setStyle(m_name, m_maker->nameStyle());
    p.setStyle(m_dash, m_maker->dashStyle());
    m_pill->setProperty("color", m_maker->fill());
}

// The name shows half a second after the pointer comes over the pill; the
// tooltip's attached object is made only then.
void DeskBrokerCell::showTooltip()
{
    const bool shown = !m_tooltip.isEmpty() && m_area->property("containsMouse").toBool();
    // Before the first hover there is nothing to hide. Once a tooltip has been made, the hidden
    // state must be written too, or it would stay open.
    if (!qmlContext(m_pill) || (!shown && !m_tooltipMade))
        return;
    m_tooltipMade = true;
    // Text and delay go before visibility, so that the tooltip opens with this row's name and
    // waits its 500 ms.
    writeAttached(*m_pill, QStringLiteral("ToolTip.text"), m_tooltip);
    writeAttached(*m_pill, QStringLiteral("ToolTip.delay"), 500);
    writeAttached(*m_pill, QStringLiteral("ToolTip.visible"), shown);
}

void DeskBrokerCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // The part does not follow the cell's width by itself. The name's right edge is anchored to
    // the part, so this also decides where the name is cut.
    m_body->setWidth(newGeometry.width());
}

} // namespace tessaron
