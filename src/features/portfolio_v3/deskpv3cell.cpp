/*
 * Draws the figures of a table row as child items, one per column, each with a main text and
 * sometimes a smaller one under it. The row item listens for cellsChanged and hands each reading
 * to its cells, which compare every field with the one they hold and rewrite a text item only for
 * a difference. Layout has to come before reading: it creates, keys and sizes the cells, and it
 * waits for componentComplete(). Clearing m_shown is how a new source, symbol or column list
 * forces a reading on a row that is not live.
 */
#include "features/portfolio_v3/deskpv3cell.h"

#include "core/theme/appcolors.h"
#include "core/theme/apptextstyle.h"
#include "features/portfolio_v3/deskpv3holdingrows.h"
#include "kits/desk/deskpalette.h"
#include "kits/desk/desktext.h"
#include "kits/desk/desktextpart.h"

#include <QFont>
#include <QQmlEngine>
#include <QVariantMap>

namespace tessaron {

namespace {

// Text's own enumeration, as QML writes it.
constexpr int plainText = 0;
// The figures keep clear of the next column.
constexpr qreal rightInset = 14;
constexpr int subPixels = 11;

// The colour of a figure's tone as the portfolio book words it (as
// DeskPv3Tone does in QML): "" is the text colour.
QColor toneColour(const DeskPalette &p, const QString &tone)
{
    if (tone == u"gain")
        return p.gain;
    if (tone == u"loss")
        return p.loss;
    if (tone == u"neutral")
        return p.neutral;
    if (tone == u"muted")
        return p.textMuted;
    if (tone == u"amber")
        return p.amber;
    if (tone == u"secondary")
        return p.textSecondary;
    // A word not listed above ends here too.
    return p.text;
}

// Half an item's height, as anchors centre it: an odd whole height rounds up.
qreal centreOf(qreal height)
{
    // 21 gives 11 and 20 gives 10. Only the whole part decides, so 20.5 counts as even and gives
    // 10.25.
    const int whole = int(height);
    return whole % 2 ? (height + 1) / 2 : height / 2;
}

// Stores before it emits, so a handler that reads the property gets the new value. The result
// tells read() what to draw again.
template <typename Signal> bool assign(DeskPv3Cell *cell, QString &field, const QString &value, Signal changed)
{
    if (field == value)
        return false;
    field = value;
    Q_EMIT(cell->*changed)();
    return true;
}

} // namespace

DeskPv3Cell::DeskPv3Cell(const QString &key, DeskTextPart *part, QQuickItem *parent)
    : QQuickItem(parent), m_part(part), m_key(key)
{
    // Colours are written as values, not bound, so a new palette has to write them again;
    // restyle() does nothing until a line exists.
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &DeskPv3Cell::restyle);
}

// Only re-keys the cell: the figures of the new key come with the next read(), which layout() asks
// for after keying the cells.
void DeskPv3Cell::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    Q_EMIT keyChanged();
}

QQuickItem *DeskPv3Cell::makeText()
{
    QQuickItem *text = m_part ? m_part->begin(this) : nullptr;
    if (!text)
        return nullptr;
    // Written ahead of any figure, so a text holding "<" is drawn as it stands, not taken as
    // markup.
    m_part->properties.textFormat.write(text, plainText);
    m_part->complete();
    // A text's width decides its left edge, so a longer or shorter figure must be placed anew to
    // stay right-aligned.
    connect(text, &QQuickItem::widthChanged, this, &DeskPv3Cell::place);
    connect(text, &QQuickItem::heightChanged, this, &DeskPv3Cell::place);
    return text;
}

void DeskPv3Cell::read(const DeskPv3HoldingRows &rows, const QString &symbol, bool footer)
{
    // A footer has no row, so a null row means a missing symbol only when `footer` is false; the
    // cell then keeps its last figures.
    const DeskPv3Row *row = footer ? nullptr : rows.row(symbol);
    if ((!row && !footer) || !m_part)
        return;
    const QVariantMap &cells = row ? row->cells : rows.footer();
    const auto it = cells.constFind(m_key);
    const bool found = it != cells.cend();
    const QVariantMap cell = found ? it->toMap() : QVariantMap();
    // A key the row lacks gives an empty map, which empties all four strings.
    const bool textMoved
        = assign(this, m_text, cell.value(QStringLiteral("text")).toString(), &DeskPv3Cell::textChanged);
    const bool toneMoved
        = assign(this, m_tone, cell.value(QStringLiteral("tone")).toString(), &DeskPv3Cell::toneChanged);
    const bool subMoved = assign(this, m_sub, cell.value(QStringLiteral("sub")).toString(), &DeskPv3Cell::subChanged);
    const bool subToneMoved
        = assign(this, m_subTone, cell.value(QStringLiteral("subTone")).toString(), &DeskPv3Cell::subToneChanged);
    const bool foundMoved = m_found != found;
    if (foundMoved) {
        m_found = found;
        Q_EMIT foundChanged();
    }
    // Set once a new line has been styled, which already covers a tone changed in this reading.
    bool restyled = false;
    if (!m_line && m_found) {
        m_line = makeText();
        // m_line stays null here, so the next reading that finds the cell tries again.
        if (!m_line)
            return;
        m_line->setObjectName(QStringLiteral("deskPv3CellLine"));
        // Written whatever textMoved says, since the item is new.
        m_part->properties.text.write(m_line, m_text);
        restyle();
        restyled = true;
    } else if (m_line && textMoved) {
        m_part->properties.text.write(m_line, m_text);
    }
    // The second line is made once a cell has one.
    if (!m_subLine && !m_sub.isEmpty() && m_line) {
        m_subLine = makeText();
        if (m_subLine) {
            m_subLine->setObjectName(QStringLiteral("deskPv3CellSub"));
            m_part->properties.text.write(m_subLine, m_sub);
            restyle();
            restyled = true;
        }
    } else if (m_subLine && subMoved) {
        m_part->properties.text.write(m_subLine, m_sub);
    }
    if ((toneMoved || subToneMoved) && !restyled)
        restyle();
    // Visibility goes before place(), which counts the second line's height only while that line
    // shows. When `sub` goes from "+2%" to empty, the second line hides and the first moves to the
    // middle.
    if (m_line && (foundMoved || subMoved)) {
        m_line->setVisible(m_found);
        if (m_subLine)
            m_subLine->setVisible(m_found && !m_sub.isEmpty());
        place();
    }
}

// The number style in the tone's colour, a label's in amber. The second line
// takes the small number style's colour and line height at 11 px in the
// application's own face, as the table's cells have always drawn it.
void DeskPv3Cell::restyle()
{
    if (!m_line || !m_part)
        return;
    const DeskPalette &palette = DeskPalette::of();
    const auto &p = m_part->properties;
    // Only the first line changes to the label style; an amber second line keeps the small number
    // style and takes its amber from toneColour().
    p.setStyle(m_line,
        m_tone == u"amber" ? DeskText::label(palette).color(palette.amber)
                           : DeskText::number(palette, toneColour(palette, m_tone)));
    if (m_subLine) {
        p.setStyle(m_subLine, DeskText::numberSmall(palette, toneColour(palette, m_subTone)).size(subPixels));
        QFont face;
        face.setPixelSize(subPixels);
        // Written after setStyle(), so that this face stands over a font the style may set.
        p.font.write(m_subLine, face);
    }
}

// As a right-anchored column of the lines, centred in the cell's height.
void DeskPv3Cell::place()
{
    if (!m_line)
        return;
    const bool second = m_subLine && m_subLine->isVisible();
    // In a height of 40, lines of 17 and 14 make 31, so top is 20 - 16 = 4 and the second line
    // starts at 21. The first line alone gives 20 - 9 = 11.
    const qreal top = centreOf(height()) - centreOf(m_line->height() + (second ? m_subLine->height() : 0));
    m_line->setPosition(QPointF(width() - rightInset - m_line->width(), top));
    if (m_subLine)
        m_subLine->setPosition(QPointF(width() - rightInset - m_subLine->width(), top + m_line->height()));
}

void DeskPv3Cell::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    place();
}

DeskPv3Cells::DeskPv3Cells(QQuickItem *parent) : QQuickItem(parent) { }

void DeskPv3Cells::setRows(DeskPv3HoldingRows *rows)
{
    if (m_rows == rows)
        return;
    disconnect(m_connection);
    m_rows = rows;
    if (m_rows)
        m_connection = connect(m_rows, &DeskPv3HoldingRows::cellsChanged, this, &DeskPv3Cells::refresh);
    // The figures on show came from the former source, so refresh() must read even when the row is
    // not live.
    m_shown = false;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cells::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    m_shown = false;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cells::setColumns(const QVariantList &columns)
{
    if (m_columns == columns)
        return;
    m_columns = columns;
    // Needs no refresh() of its own, as layout() ends in one. Before completion layout() returns
    // at once and componentComplete() runs it later.
    layout();
    Q_EMIT inputChanged();
}

void DeskPv3Cells::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    // Turning live on catches up with the ticks passed over; turning it off reads nothing once the
    // row has been shown.
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cells::setFooter(bool footer)
{
    if (m_footer == footer)
        return;
    m_footer = footer;
    m_shown = false;
    // Not just refresh(): the cells' object names carry a prefix that depends on the footer flag.
    layout();
    Q_EMIT inputChanged();
}

void DeskPv3Cells::componentComplete()
{
    QQuickItem::componentComplete();
    layout();
}

void DeskPv3Cells::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    // Cell widths come from the column list, so only the height is passed on; each cell then
    // places its lines through its own geometryChange().
    if (newGeometry.height() != oldGeometry.height()) {
        for (DeskPv3Cell *cell : m_cells)
            cell->setHeight(newGeometry.height());
    }
}

// A cell per column, kept by its place: a new column list re-keys them.
void DeskPv3Cells::layout()
{
    if (!isComponentComplete())
        return;
    DeskTextPart *part = DeskTextPart::of(qmlEngine(this));
    const QString prefix = m_footer ? QStringLiteral("deskPv3Foot_") : QStringLiteral("deskPv3Cell_");
    // Surplus cells go from the back, so the others keep their index: from five columns to three,
    // cells 4 and 3 are deleted.
    while (m_cells.size() > std::size_t(m_columns.size())) {
        delete m_cells.back();
        m_cells.pop_back();
    }
    qreal x = 0;
    for (qsizetype i = 0; i < m_columns.size(); ++i) {
        const QVariantMap column = m_columns.at(i).toMap();
        const QString key = column.value(QStringLiteral("key")).toString();
        if (std::size_t(i) == m_cells.size())
            m_cells.push_back(new DeskPv3Cell(key, part, this));
        DeskPv3Cell *cell = m_cells[std::size_t(i)];
        cell->setKey(key);
        cell->setObjectName(prefix + key);
        const qreal width = column.value(QStringLiteral("width")).toReal();
        cell->setPosition(QPointF(x, 0));
        cell->setSize(QSizeF(width, height()));
        // Widths of 80 and 60 put the cells at 0 and 80 and leave x at 140, the row's implicit
        // width.
        x += width;
    }
    // A positioner places an item that has a width.
    setImplicitWidth(x);
    // A re-keyed cell still holds its former column's figures.
    m_shown = false;
    refresh();
}

void DeskPv3Cells::refresh()
{
    if (m_live || !m_shown)
        read();
}

void DeskPv3Cells::read()
{
    if (!m_rows || !isComponentComplete())
        return;
    // Returns before m_shown is set, so a row whose symbol is not in the table yet tries again at
    // each cellsChanged, live or not.
    if (!m_footer && !m_rows->row(m_symbol))
        return;
    m_shown = true;
    for (DeskPv3Cell *cell : m_cells)
        cell->read(*m_rows, m_symbol, m_footer);
}

} // namespace tessaron

#include "moc_deskpv3cell.cpp"
