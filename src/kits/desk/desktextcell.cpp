/*
 * Makes and updates a column's text cells without a QML binding per cell. The maker holds the look
 * and turns a row into text and colour; make() builds a Text through the engine's DeskTextPart and
 * wraps it in a DeskTextCell. The cell keeps its row and asks the maker again whenever the row or
 * the look changes. Style goes on before the row, because restyle() writes the style's colour and
 * showRow() may then replace it.
 */
#include "kits/desk/desktextcell.h"

#include "core/theme/appcolors.h"
#include "kits/desk/deskformat.h"
#include "kits/desk/desknumber.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/deskrowmember.h"
#include "kits/desk/desktextpart.h"

#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQmlInfo>

namespace tessaron {

namespace {

// Text's enums, as its QML names them.
constexpr int alignRight = Qt::AlignRight;
constexpr int alignVCenter = Qt::AlignVCenter;
constexpr int plainText = Qt::PlainText;

} // namespace

// Like the other setters, stays silent when nothing changes: lookChanged makes each cell of this
// maker restyle and format its row again.
void DeskTextCellMaker::setRole(const QString &role)
{
    if (m_role == role)
        return;
    m_role = role;
    Q_EMIT lookChanged();
}

void DeskTextCellMaker::setFormat(const QString &format)
{
    if (m_format == format)
        return;
    m_format = format;
    Q_EMIT lookChanged();
}

// The three named formats read the member as a number; any other format, the empty one included,
// shows it as the text it holds.
QString DeskTextCellMaker::textOf(const QVariant &row) const
{
    const QVariant value = deskRowMember(row, m_role);
    if (m_format == u"price")
        return DeskFormat::price(deskNumber(value));
    if (m_format == u"compact")
        return DeskFormat::compact(deskNumber(value));
    if (m_format == u"signed")
        return DeskFormat::signedNumber(deskNumber(value));
    return value.toString();
}

void DeskTextCellMaker::setStyle(const AppTextStyle &style)
{
    if (m_style == style)
        return;
    m_style = style;
    Q_EMIT lookChanged();
}

void DeskTextCellMaker::setPlaceholderColor(const QColor &color)
{
    if (m_placeholderColor == color)
        return;
    m_placeholderColor = color;
    Q_EMIT lookChanged();
}

void DeskTextCellMaker::setToneBySign(bool toneBySign)
{
    if (m_toneBySign == toneBySign)
        return;
    m_toneBySign = toneBySign;
    Q_EMIT lookChanged();
}

void DeskTextCellMaker::setElide(int elide)
{
    if (m_elide == elide)
        return;
    m_elide = elide;
    Q_EMIT lookChanged();
}

// The sign's tone wins over the placeholder colour, so with toneBySign set a row without a figure
// also takes the tone that change() gives. The placeholder is recognised by the text shown, not by
// the row's value.
QColor DeskTextCellMaker::colorOf(const QVariant &row, const QString &text) const
{
    if (m_toneBySign)
        return DeskPalette::of().change(deskNumber(deskRowMember(row, m_role)));
    if (m_placeholderColor.isValid() && text == DeskFormat::placeholder)
        return m_placeholderColor;
    return m_style.textColor();
}

// Returns null when this maker has no QML engine or the Text cannot be created, so the caller must
// be ready for no cell.
QQuickItem *DeskTextCellMaker::make(DeskColumn *, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    DeskTextPart *part = DeskTextPart::of(qmlEngine(this));
    QQuickItem *text = part ? part->begin() : nullptr;
    if (!text)
        return nullptr;
    auto &p = part->properties;
    // The constructor makes the cell both QObject parent and visual parent of the text, so
    // deleting the cell deletes the text.
    auto *cell = new DeskTextCell(this, text, parent);
    cell->setX(x);
    cell->setWidth(width);
    text->setWidth(width);
    p.verticalAlignment.write(text, alignVCenter);
    p.horizontalAlignment.write(text, alignRight);
    p.maximumLineCount.write(text, 1);
    p.textFormat.write(text, plainText);
    cell->restyle();
    cell->setRow(row);
    // Laid out once, complete with its look and text.
    part->complete();
    // The text's height is known only after complete(), so the cell takes it here, and the text is
    // then given the cell's height.
    cell->setImplicitHeight(text->implicitHeight());
    text->setHeight(cell->height());
    return cell;
}

DeskTextCell::DeskTextCell(const DeskTextCellMaker *maker, QQuickItem *text, QQuickItem *parent)
    : QQuickItem(parent), m_maker(maker), m_text(text)
{
    setObjectName(QStringLiteral("deskTextCell"));
    text->setParent(this);
    text->setParentItem(this);
    connect(maker, &DeskTextCellMaker::lookChanged, this, [this] {
        restyle();
        showRow();
    });
    connect(text, &QQuickItem::implicitHeightChanged, this, [this] { setImplicitHeight(m_text->implicitHeight()); });
    // A tone of the sign is the palette's too.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] {
        // m_maker is a QPointer, as a cell can outlive its maker. Without toneBySign the row's
        // colour comes from the maker's own properties, whose setters announce a change
        // themselves.
        if (m_maker && m_maker->toneBySign())
            showRow();
    });
}

// rowChanged also notifies `text`, so it is sent after showRow() has written the new text.
void DeskTextCell::setRow(const QVariant &row)
{
    m_row = row;
    showRow();
    Q_EMIT rowChanged();
}

QString DeskTextCell::text() const
{
    return m_text->property("text").toString();
}

void DeskTextCell::showRow()
{
    // None once the engine has gone, which a cell may outlive.
    DeskTextPart *part = DeskTextPart::of(qmlEngine(m_text));
    if (!m_maker || !part)
        return;
    const auto &p = part->properties;
    const QString text = m_maker->textOf(m_row);
    p.text.write(m_text, text);
    // Written for every row once colours can differ, so a reused cell that showed the placeholder
    // gets the style's colour back with its next figure. Otherwise the colour from restyle()
    // stands.
    if (m_maker->placeholderColor().isValid() || m_maker->toneBySign())
        p.color.write(m_text, m_maker->colorOf(m_row, text));
}

void DeskTextCell::restyle()
{
    DeskTextPart *part = DeskTextPart::of(qmlEngine(m_text));
    if (!m_maker || !part)
        return;
    part->properties.setStyle(m_text, m_maker->style());
    part->properties.elide.write(m_text, m_maker->elide());
}

void DeskTextCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    m_text->setSize(newGeometry.size());
}

} // namespace tessaron
