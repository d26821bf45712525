/*
 * Creates the right-aligned number of one table column and keeps it in step with its row. The
 * maker builds a cell, places it, gives it the row and then starts it, so the first text is
 * already formatted when the label appears. After that a new row runs through show, which reads
 * the member named by the role, formats it and writes to the label just what differs. Colour and
 * font go through restyle, which also answers a palette change. The label and the engine's text
 * part are shared by these steps, and both must exist before anything is written.
 */
#include "features/desk_market/deskstocknumcell.h"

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
#include <QMetaProperty>
#include <QQmlContext>
#include <QQmlEngine>

namespace tessaron {

namespace {

// Text's own enumerations, as QML writes them.
constexpr int plainText = 0;
constexpr int proportionalHeight = 0;
constexpr int fixedHeight = 1;

// An empty or unknown name ends as price, so a maker without a format shows prices.
DeskStockNumCell::Format formatNamed(const QString &name)
{
    if (name == QLatin1String("change"))
        return DeskStockNumCell::Format::change;
    if (name == QLatin1String("compact"))
        return DeskStockNumCell::Format::compact;
    if (name == QLatin1String("whole"))
        return DeskStockNumCell::Format::whole;
    return DeskStockNumCell::Format::price;
}

} // namespace

DeskStockNumCell::DeskStockNumCell(
    DeskColumn *column, const QString &role, Format format, bool strong, QQuickItem *parent)
    : QQuickItem(parent), m_column(column), m_role(role), m_format(format), m_strong(strong)
{
    // A change's tone is of the palette too.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, [this] {
        // restyle prefers a valid stored tone to the palette's text colours, so the tone is taken
        // from the new palette first. The other formats keep an invalid tone and get their colour
        // in restyle.
        if (m_format == Format::change)
            m_tone = DeskPalette::of().change(DeskFormat::shownValue(deskNumber(deskRowMember(m_row, m_role))));
        restyle();
    });
}

// There is no test for an equal row: rowChanged goes out on each call, and show decides whether
// the label needs work.
void DeskStockNumCell::setRow(const QVariant &row)
{
    m_row = row;
    emit rowChanged();
    show();
}

// Runs once: a cell that has its label returns at the top, and so does one whose engine has no
// text part.
void DeskStockNumCell::start()
{
    auto *parts = DeskTextPart::of(qmlEngine(this));
    if (!parts || m_label)
        return;
    m_label = parts->begin(this);
    if (!m_label)
        return;
    // restyle returns early while this is unset, so it is stored before the first call.
    m_parts = parts;
    parts->properties.horizontalAlignment.write(m_label, int(Qt::AlignRight));
    parts->properties.verticalAlignment.write(m_label, int(Qt::AlignVCenter));
    parts->properties.elide.write(m_label, int(Qt::ElideRight));
    parts->properties.maximumLineCount.write(m_label, 1);
    parts->properties.textFormat.write(m_label, plainText);
    restyle();
    // A row set before this point could only leave its text in m_text, so it is written here.
    parts->properties.text.write(m_label, m_text);
    m_label->setSize(size());
    parts->complete();
    // Copied by hand once, because the connection below is made after the text is complete and
    // reports later changes alone.
    setImplicitHeight(m_label->implicitHeight());
    connect(
        m_label, &QQuickItem::implicitHeightChanged, this, [this] { setImplicitHeight(m_label->implicitHeight()); });
}

// Text and tone are compared separately: a rise from 1.00 to 1.05 rewrites the text, and restyle
// runs just when the tone differs too. For formats other than change the tone stays invalid.
void DeskStockNumCell::show()
{
    const std::optional<double> number = deskNumber(deskRowMember(m_row, m_role));
    QString text;
    QColor tone;
    switch (m_format) {
    case Format::price: text = DeskFormat::price(number); break;
    case Format::change:
        text = DeskFormat::signedNumber(number);
        tone = DeskPalette::of().change(DeskFormat::shownValue(number));
        break;
    case Format::compact: text = DeskFormat::compact(number); break;
    case Format::whole: text = DeskFormat::whole(number); break;
    }
    const bool toneChanged = tone != m_tone;
    m_tone = tone;
    if (text != m_text) {
        m_text = text;
        // The text part can be gone with its engine; the cell then still updates its own text and
        // signals it. The cast holds because start stores nothing but a DeskTextPart here.
        if (m_label && m_parts)
            static_cast<DeskTextPart *>(m_parts.data())->properties.text.write(m_label, m_text);
        emit textChanged();
    }
    if (toneChanged)
        restyle();
}

// The number style when strong, else the small one, in the tone of a change.
void DeskStockNumCell::restyle()
{
    auto *maker = static_cast<DeskTextPart *>(m_parts.data());
    if (!m_label || !maker)
        return;
    const DeskPalette &palette = DeskPalette::of();
    const QColor colour = m_tone.isValid() ? m_tone : (m_strong ? palette.text : palette.textSecondary);
    const AppTextStyle style = m_strong ? DeskText::number(palette).size(13).weight(600).color(colour)
                                        : DeskText::numberSmall(palette).size(12.5).color(colour);
    const QFont font = style.font();
    maker->properties.font.write(m_label, font);
    maker->properties.color.write(m_label, style.textColor());
    // The style's line height is a multiple of the font size, while the fixed mode wants pixels:
    // 1.4 at 13 px gives 18.2. A font sized in points reports a pixel size of -1, so QFontInfo
    // supplies the real one.
    if (style.lineHeight() > 0) {
        maker->properties.lineHeightMode.write(m_label, fixedHeight);
        maker->properties.lineHeight.write(
            m_label, style.lineHeight() * (font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize()));
    } else {
        // Both values are written back, else a fixed height from an earlier style would stay on
        // the label.
        maker->properties.lineHeightMode.write(m_label, proportionalHeight);
        maker->properties.lineHeight.write(m_label, 1.0);
    }
}

// The label has no anchors or bindings, so it takes a new size from here; a mere move leaves it
// alone.
void DeskStockNumCell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_label && newGeometry.size() != oldGeometry.size())
        m_label->setSize(newGeometry.size());
}

QQuickItem *DeskStockNumCellMaker::make(
    DeskColumn *column, QQuickItem *parent, const QVariant &row, qreal x, qreal width) const
{
    auto *cell = new DeskStockNumCell(column, m_role, formatNamed(m_format), m_strong, parent);
    // start finds its engine through the cell's context, so the column's context must be set
    // before it.
    if (QQmlContext *context = qmlContext(column))
        QQmlEngine::setContextForObject(cell, context);
    cell->setX(x);
    cell->setWidth(width);
    cell->setRow(row);
    cell->start();
    return cell;
}

} // namespace tessaron
