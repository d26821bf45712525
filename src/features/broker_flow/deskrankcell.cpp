#include "features/broker_flow/deskrankcell.h"

#include "kits/desk/deskrowmember.h"

#include <QFont>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

// The circle and its number each cell shows, one component per engine.
class DotPart : public QQmlComponent {
public:
    explicit DotPart(QQmlEngine *engine) : QQmlComponent(engine, engine)
    {
        setObjectName(QStringLiteral("deskRankCellPart"));
        setData("import QtQuick\n"
                "Rectangle { width: 22; height: 22; radius: 11\n"
                "    Text { objectName: \"deskRankNumber\"; anchors.centerIn: parent } }",
            QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/BrokerFlow/DeskRankCellPart.qml")));
        if (isError())
            qWarning() << "a table's rank cell does not load:" << errorString();
    }

    static DotPart *of(QQmlEngine *engine)
    {
        if (!engine)
            return nullptr;
        auto *part = engine->findChild<DotPart *>(QStringLiteral("deskRankCellPart"), Qt::FindDirectChildrenOnly);
        return part ? part : new DotPart(engine);
    }
};

bool onPodium(int rank)
{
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
    DotPart *part = DotPart::of(qmlEngine(this));
    if (!part || !part->isReady())
        return nullptr;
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
    dot->setParent(this);
    dot->setParentItem(this);
    connect(maker, &DeskRankCellMaker::lookChanged, this, &DeskRankCell::restyle);
}

void DeskRankCell::setRow(const QVariant &row)
{
    m_row = row;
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
    const AppTextStyle &style = m_maker->style();
    const QFont font = style.font();
    m_number->setProperty("font", font);
    m_number->setProperty("color", podium ? m_maker->tint() : style.textColor());
    if (style.lineHeight() > 0) {
        m_number->setProperty("lineHeightMode", 1);
        m_number->setProperty(
            "lineHeight", style.lineHeight() * (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()));
    } else {
        m_number->setProperty("lineHeightMode", 0);
        m_number->setProperty("lineHeight", 1.0);
    }
}

} // namespace tessaron
