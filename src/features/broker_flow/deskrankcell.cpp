/*
 * Builds the rank cells of a desk table from C++: the maker creates a small QML circle with a text
 * inside, wraps the pair in a cell item, and the cell writes rank, colours and text style into
 * them. Cells read role and look from the maker when they need them instead of copying them. A
 * change to a maker property reaches the cells already made through lookChanged and restyle.
 */
#include "features/broker_flow/deskrankcell.h"

#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktextpart.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

// The circle and its number each cell shows, one component per engine.
QQmlComponent *dotPartOf(QQmlEngine *engine)
{
    return deskCellPart(engine, QStringLiteral("deskRankCellPart"),
        "import QtQuick\n"
        "Rectangle { width: 22; height: 22; radius: 11\n"
        "    Text { objectName: \"deskRankNumber\"; anchors.centerIn: parent } }",
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/BrokerFlow/DeskRankCellPart.qml")), "a table's rank cell");
}

bool onPodium(int rank)
{
    // The lower bound matters: a row without a usable number gives rank 0 through toInt, and that
    // takes the plain look.
    return rank >= 1 && rank <= 3;
}

} // namespace

void DeskRankCellMaker::setRole(const QString &role)
{
    if (m_role == role)
        return;
    m_role = role;
    Q_EMIT lookChanged();
}

void DeskRankCellMaker::setTint(const QColor &tint)
{
    if (m_tint == tint)
        return;
    m_tint = tint;
    Q_EMIT lookChanged();
}

void DeskRankCellMaker::setFill(const QColor &fill)
{
    if (m_fill == fill)
        return;
    m_fill = fill;
    Q_EMIT lookChanged();
}

void DeskRankCellMaker::setStyle(const AppTextStyle &style)
{
    if (m_style == style)
        return;
    m_style = style;
    Q_EMIT lookChanged();
}

QQuickItem *DeskRankCellMaker::make(DeskColumn *, QQuickItem *parent, const QVariant &row, qreal, qreal) const
{
    QQmlComponent *part = dotPartOf(qmlEngine(this));
    if (!part || !part->isReady())
        return nullptr;
    // beginCreate leaves the object unfinished until completeCreate, so number, colours and style
    // are in place before the component completes.
    QObject *object = part->beginCreate(part->engine()->rootContext());
    auto *dot = qobject_cast<QQuickItem *>(object);
    QQuickItem *number = dot && !dot->childItems().isEmpty() ? dot->childItems().constFirst() : nullptr;
    if (!number) {
        delete object;
        return nullptr;
    }
    auto *cell = new DeskRankCell(this, dot, number, parent);
    cell->setRow(row);
    part->completeCreate();
    return cell;
}

DeskRankCell::DeskRankCell(const DeskRankCellMaker *maker, QQuickItem *dot, QQuickItem *number, QQuickItem *parent)
    : QQuickItem(parent), m_maker(maker), m_dot(dot), m_number(number)
{
    setObjectName(QStringLiteral("deskRankCell"));
    setImplicitSize(22, 22);
    setSize(QSizeF(22, 22));
    // The two parents differ: setParent makes the cell own the circle, setParentItem puts it in
    // the cell's visual tree. The visual parent alone would not delete it.
    dot->setParent(this);
    dot->setParentItem(this);
    connect(maker, &DeskRankCellMaker::lookChanged, this, &DeskRankCell::restyle);
}

void DeskRankCell::setRow(const QVariant &row)
{
    m_row = row;
    // The maker may be gone before its cells; the rank then keeps its last value.
    if (m_maker)
        m_rank = deskRowMember(m_row, m_maker->role()).toInt();
    m_number->setProperty("text", QString::number(m_rank));
    restyle();
    Q_EMIT rowChanged();
}

// DeskRankDot's look; the number as AppText draws it: the style's font, its
// line height in the style's font pixels.
void DeskRankCell::restyle()
{
    if (!m_maker)
        return;
    const bool podium = onPodium(m_rank);
    QColor faint = m_maker->tint();
    faint.setAlphaF(0.16);
    m_dot->setProperty("color", podium ? faint : m_maker->fill());
    const DeskTextProperties &p = DeskTextPart::propertiesFor(m_number);
    // The style goes on first, so that the podium tint has the last word on the colour.
    p.setStyle(m_number, m_maker->style());
    if (podium)
        p.color.write(m_number, m_maker->tint());
}

} // namespace tessaron
