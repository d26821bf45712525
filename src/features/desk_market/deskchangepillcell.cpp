#include "features/desk_market/deskchangepillcell.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QFont>
#include <QFontInfo>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

#include <algorithm>

namespace tessaron {

namespace {

// Text's line height modes, as QML names them.
constexpr int pillProportionalHeight = 0;
constexpr int pillFixedHeight = 1;
// The compact pill's padding around its figure.
constexpr qreal padX = 6;
constexpr qreal padY = 2;

// The pill, its tinted box and its figure, placed as DeskChangePill places
// them; one component per engine.
class PillPart : public QQmlComponent {
public:
    explicit PillPart(QQmlEngine *engine) : QQmlComponent(engine, engine)
    {
        setObjectName(QStringLiteral("deskChangePillPart"));
        setData("import QtQuick\n"
                "Item { anchors.right: parent.right; anchors.verticalCenter: parent.verticalCenter\n"
                "    Accessible.role: Accessible.StaticText\n"
                "    Rectangle { objectName: \"changePillBox\"; anchors.centerIn: parent; radius: 6\n"
                "        Text { objectName: \"changePillText\"; anchors.centerIn: parent; maximumLineCount: 1 } } }",
            QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/DeskMarket/DeskChangePillPart.qml")));
        if (isError())
            qWarning() << "a table's change cell does not load:" << errorString();
    }

    static PillPart *of(QQmlEngine *engine)
    {
        if (!engine)
            return nullptr;
        auto *part = engine->findChild<PillPart *>(QStringLiteral("deskChangePillPart"), Qt::FindDirectChildrenOnly);
        return part ? part : new PillPart(engine);
    }

    DeskTextProperties text;
    QMetaProperty boxColor;
};

PillPart *partOf(const QObject *object)
{
    return PillPart::of(qmlEngine(object));
}

} // namespace

DeskChangePillCell::DeskChangePillCell(const QString &role, QQuickItem *parent) : QQuickItem(parent), m_role(role)
{
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskChangePillCell::restyle);
}

void DeskChangePillCell::setRow(const QVariant &row)
{
    m_row = row;
    emit rowChanged();
    show();
}

void DeskChangePillCell::start()
{
    PillPart *part = partOf(this);
    if (!part || !part->isReady() || m_pill)
        return;
    QObject *object = part->beginCreate(part->engine()->rootContext());
    m_pill = qobject_cast<QQuickItem *>(object);
    if (!m_pill) {
        delete object;
        return;
    }
    m_pill->setParent(this);
    m_pill->setParentItem(this);
    m_box = m_pill->childItems().value(0);
    m_label = m_box ? m_box->childItems().value(0) : nullptr;
    if (!m_label) {
        part->completeCreate();
        return;
    }
    if (!part->text.ready) {
        part->text.read(m_label->metaObject());
        part->boxColor = m_box->metaObject()->property(m_box->metaObject()->indexOfProperty("color"));
    }
    part->text.text.write(m_label, m_text);
    restyle();
    part->completeCreate();
    m_accessibleName = QQmlProperty(m_pill, QStringLiteral("Accessible.name"), qmlContext(m_pill));
    m_accessibleName.write(m_text);
    connect(m_label, &QQuickItem::implicitWidthChanged, this, &DeskChangePillCell::fit);
    connect(m_label, &QQuickItem::implicitHeightChanged, this, &DeskChangePillCell::fit);
    fit();
}

void DeskChangePillCell::show()
{
    const std::optional<double> value = deskNumber(deskRowMember(m_row, m_role));
    const std::optional<double> shown = DeskFormat::shownValue(value);
    const QString text = DeskFormat::percent(value);
    // The tone follows the sign of the figure shown.
    const bool toneChanged = DeskPalette::of().change(shown) != DeskPalette::of().change(m_shown);
    m_shown = shown;
    if (text != m_text) {
        m_text = text;
        if (m_label) {
            partOf(this)->text.text.write(m_label, m_text);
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
    PillPart *part = m_label ? partOf(this) : nullptr;
    if (!part)
        return;
    const DeskPalette &palette = DeskPalette::of();
    const AppTextStyle style = DeskText::numberSmall(palette).color(palette.change(m_shown)).size(11.5).weight(600);
    const QFont font = style.font();
    const DeskTextProperties &p = part->text;
    p.font.write(m_label, font);
    p.color.write(m_label, style.textColor());
    if (style.lineHeight() > 0) {
        p.lineHeightMode.write(m_label, pillFixedHeight);
        p.lineHeight.write(
            m_label, style.lineHeight() * (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()));
    } else {
        p.lineHeightMode.write(m_label, pillProportionalHeight);
        p.lineHeight.write(m_label, 1.0);
    }
    part->boxColor.write(m_box, palette.changeSoft(m_shown));
}

// As wide as the figure and its padding, or the cell's width and shrunk to it.
void DeskChangePillCell::fit()
{
    if (!m_label)
        return;
    const qreal boxWidth = m_label->implicitWidth() + 2 * padX;
    const qreal boxHeight = m_label->implicitHeight() + 2 * padY;
    m_box->setSize({boxWidth, boxHeight});
    const qreal pillWidth = std::min(boxWidth, width());
    m_pill->setSize({pillWidth, boxHeight});
    m_box->setScale(pillWidth > 0 && pillWidth < boxWidth ? pillWidth / boxWidth : 1);
}

void DeskChangePillCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (newGeometry.width() != oldGeometry.width())
        fit();
}

QQuickItem *DeskChangePillCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new DeskChangePillCell(m_role, parent);
    if (QQmlContext *context = qmlContext(column))
        QQmlEngine::setContextForObject(cell, context);
    cell->setX(x);
    cell->setWidth(width);
    cell->setRow(row);
    cell->start();
    return cell;
}

} // namespace tessaron
