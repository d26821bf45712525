/*
 * Builds and fills the table cell that shows a symbol's badge, its text and a caption.
 * DeskSymbolCellMaker holds the roles and sizes, and make() creates a cell, hands it a row and
 * starts it. The cell creates its items from a small QML component and then writes to them
 * directly: restyle() sets sizes and fonts, show() sets texts and the badge's colours. A change of
 * the maker's look or of the palette runs both again on cells that already exist.
 */
#include "kits/desk/desksymbolcell.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "kits/desk/deskcellpart.h"
#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desksymbolbadge.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

const QString SymbolPartName = QStringLiteral("deskSymbolCellPart");

// DeskSymbolCell's items, placed by the same anchors; their looks and texts
// are written from C++. One component per engine.
QQmlComponent *symbolPartOf(QQmlEngine *engine)
{
    // start() finds these items by their position among their siblings, not by objectName: badge
    // before texts, and symbol before caption. A new or moved item here needs the same change
    // there.
    return deskCellPart(engine, SymbolPartName,
        "import QtQuick\n"
        "Item { anchors.fill: parent; implicitHeight: Math.max(badge.height, texts.implicitHeight)\n"
        "    Rectangle { id: badge; anchors.verticalCenter: parent.verticalCenter\n"
        "        Accessible.role: Accessible.Graphic; Accessible.name: symbol.text\n"
        "        Text { objectName: \"symbolBadgeInitials\"; anchors.centerIn: parent\n"
        "            lineHeight: 1; lineHeightMode: Text.ProportionalHeight } }\n"
        "    Column { id: texts; anchors.left: badge.right; anchors.leftMargin: 10; anchors.right: parent.right\n"
        "        anchors.verticalCenter: parent.verticalCenter\n"
        "        Text { id: symbol; objectName: \"symbolText\"; width: parent.width; elide: Text.ElideRight\n"
        "            maximumLineCount: 1; textFormat: Text.PlainText }\n"
        "        Text { objectName: \"symbolCaption\"; width: parent.width; elide: Text.ElideRight\n"
        "            maximumLineCount: 1; textFormat: Text.PlainText } } }",
        QUrl(QStringLiteral("qrc:/qt/qml/Tessaron/Desk/DeskSymbolCellPart.qml")), "a table's stock cell");
}

QString symbolTextAt(const QVariant &row, const QString &role)
{
    // Without a role the text is empty, which for the caption means that it is hidden.
    return role.isEmpty() ? QString() : deskRowMember(row, role).toString();
}

} // namespace

void DeskSymbolCellMaker::setSymbolRole(const QString &role)
{
    if (m_symbolRole == role)
        return;
    m_symbolRole = role;
    Q_EMIT lookChanged();
}

void DeskSymbolCellMaker::setCaptionRole(const QString &role)
{
    if (m_captionRole == role)
        return;
    m_captionRole = role;
    Q_EMIT lookChanged();
}

void DeskSymbolCellMaker::setBadgeSize(qreal size)
{
    if (m_badgeSize == size)
        return;
    m_badgeSize = size;
    Q_EMIT lookChanged();
}

void DeskSymbolCellMaker::setCaptionGap(qreal gap)
{
    if (m_captionGap == gap)
        return;
    m_captionGap = gap;
    Q_EMIT lookChanged();
}

// The order matters: start() gets its engine from the cell's QML context, so the context is set
// first, from the column if there is one and otherwise from this maker. The row is set before the
// items exist; setRow() then only stores the texts, and start() writes them.
QQuickItem *DeskSymbolCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new DeskSymbolCell(this, parent);
    if (QQmlContext *context = column ? qmlContext(column) : qmlContext(this))
        QQmlEngine::setContextForObject(cell, context);
    cell->setX(x);
    cell->setWidth(width);
    cell->setRow(row);
    cell->start();
    return cell;
}

DeskSymbolCell::DeskSymbolCell(const DeskSymbolCellMaker *maker, QQuickItem *parent)
    : QQuickItem(parent), m_maker(maker)
{
    setObjectName(QStringLiteral("deskSymbolCell"));
    // The show(true) is needed although the row is the same: the roles may name other members, and
    // the caption gap is written there, not in restyle().
    connect(maker, &DeskSymbolCellMaker::lookChanged, this, [this] {
        restyle();
        show(true);
    });
    // The badge's fill depends on the theme, so it is written again even for an unchanged symbol.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] {
        restyle();
        show(true);
    });
}

void DeskSymbolCell::setRow(const QVariant &row)
{
    m_row = row;
    Q_EMIT rowChanged();
    show(false);
}

void DeskSymbolCell::start()
{
    // Once the items exist, another call does nothing. If the component is not ready, the cell
    // stays without items and a later call can try again.
    QQmlComponent *part = m_drawing ? nullptr : symbolPartOf(qmlEngine(this));
    if (!part || !part->isReady())
        return;
    // The root context is enough, as the component uses only its own ids and its parent. Looks and
    // texts are written before completeCreate(), so the items are finished with their values
    // already in place.
    QObject *object = part->beginCreate(part->engine()->rootContext());
    m_drawing = qobject_cast<QQuickItem *>(object);
    if (!m_drawing) {
        delete object;
        return;
    }
    m_part = part;
    // The QObject parent owns the items; the parent item places them in the scene and is what
    // their anchors fill.
    m_drawing->setParent(this);
    m_drawing->setParentItem(this);
    const QList<QQuickItem *> parts = m_drawing->childItems();
    // value() gives null for a missing index, so an unexpected structure ends in the check below
    // instead of an access out of range.
    m_badge = parts.value(0);
    m_texts = parts.value(1);
    m_initials = m_badge ? m_badge->childItems().value(0) : nullptr;
    m_symbolText = m_texts ? m_texts->childItems().value(0) : nullptr;
    m_captionText = m_texts ? m_texts->childItems().value(1) : nullptr;
    if (!m_initials || !m_symbolText || !m_captionText) {
        part->completeCreate();
        m_drawing->deleteLater();
        // Null again, so that show() and restyle() leave the discarded items alone.
        m_drawing = nullptr;
        return;
    }
    restyle();
    show(true);
    part->completeCreate();
    // Read only after completion, when the height's binding has its value; the connection follows
    // later changes, such as a caption that appears.
    setImplicitHeight(m_drawing->implicitHeight());
    connect(m_drawing, &QQuickItem::implicitHeightChanged, this,
        [this] { setImplicitHeight(m_drawing->implicitHeight()); });
}

// The texts and the badge's colours of the row; `again` writes them even
// when they are as before (a new look).
void DeskSymbolCell::show(bool again)
{
    if (!m_maker)
        return;
    const QString symbol = symbolTextAt(m_row, m_maker->symbolRole());
    // Trimmed, so a caption of blanks counts as empty.
    const QString caption = symbolTextAt(m_row, m_maker->captionRole()).trimmed();
    const bool symbolChanged = symbol != m_symbol;
    const bool captionChanged = caption != m_caption;
    if (!symbolChanged && !captionChanged && !again)
        return;
    // Kept even while there are no items, so the next row is compared with the latest one.
    m_symbol = symbol;
    m_caption = caption;
    if (m_drawing && m_part) {
        const DeskTextProperties &p = DeskTextPart::propertiesFor(m_symbolText);
        if (symbolChanged || again) {
            const QColor tone = DeskSymbolBadgeRule::color(symbol);
            p.text.write(m_symbolText, symbol);
            p.text.write(m_initials, DeskSymbolBadgeRule::initials(symbol));
            p.color.write(m_initials, tone);
            m_badge->setProperty("color", DeskSymbolBadgeRule::fill(tone, DeskPalette::of().isDark));
        }
        p.text.write(m_captionText, caption);
        // A Column leaves out invisible items, so the symbol alone is centred beside the badge.
        m_captionText->setVisible(!caption.isEmpty());
        m_texts->setProperty("spacing", caption.isEmpty() ? 0.0 : m_maker->captionGap());
    }
    Q_EMIT shownChanged();
}

// The badge at its size, the symbol in the title style, the caption in the
// caption style, as DeskSymbolCell draws them.
void DeskSymbolCell::restyle()
{
    if (!m_drawing || !m_part || !m_maker)
        return;
    const DeskPalette &palette = DeskPalette::of();
    // All three texts are plain Text items, so the properties looked up for one serve the others.
    const DeskTextProperties &p = DeskTextPart::propertiesFor(m_symbolText);
    const qreal size = m_maker->badgeSize();
    m_badge->setSize({size, size});
    // Corner and initials scale with the badge: a size of 50 gives a radius of 14 and initials of
    // size 18.
    m_badge->setProperty("radius", 0.28 * size);
    p.font.write(m_initials, DeskText::caption(palette).weight(700).size(0.36 * size).font());
    p.setStyle(m_symbolText, DeskText::title(palette).size(13));
    p.setStyle(m_captionText, DeskText::caption(palette));
}

} // namespace tessaron
