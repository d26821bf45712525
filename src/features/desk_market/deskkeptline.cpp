/*
 * Draws single lines of text from a shaped layout that is kept between calls. A draw compares its
 * text and font with the kept ones, shapes again only on a difference, then places the line from
 * the rectangle and flags. The measures taken while shaping serve later draws, so the rectangle
 * and flags can change without a new layout.
 */
#include "features/desk_market/deskkeptline.h"

#include <QPainter>
#include <QRectF>
#include <QTextLayout>

namespace tessaron {

// Defaulted here because the header only forward-declares QTextLayout, and unique_ptr needs the
// complete type to delete it.
DeskKeptLine::DeskKeptLine() = default;
DeskKeptLine::~DeskKeptLine() = default;
DeskKeptLine::DeskKeptLine(DeskKeptLine &&) noexcept = default;
DeskKeptLine &DeskKeptLine::operator=(DeskKeptLine &&) noexcept = default;

// As drawText lays out a line that does not wrap: left to right, trailing
// spaces kept, one line as wide as it needs.
void DeskKeptLine::layOut(const QString &text, const QFont &font)
{
    m_text = text;
    m_font = font;
    m_layout = std::make_unique<QTextLayout>(text, font);
    m_layout->setCacheEnabled(true);
    QTextOption option(Qt::AlignLeft);
    option.setTextDirection(Qt::LeftToRight);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    m_layout->setTextOption(option);
    m_layout->beginLayout();
    QTextLine line = m_layout->createLine();
    if (line.isValid()) {
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
    }
    m_layout->endLayout();
    m_width = line.isValid() ? line.naturalTextWidth() : 0;
    m_advance = line.isValid() ? line.horizontalAdvance() : 0;
    m_height = line.isValid() ? line.ascent() + line.descent() : 0;
}

void DeskKeptLine::draw(QPainter &painter, const QRectF &rect, int flags, const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return;
    // The null test also covers a moved-from object, whose layout is gone whatever its text and
    // font compare to.
    if (!m_layout || text != m_text || font != m_font)
        layOut(text, font);
    const QTextLine line = m_layout->lineAt(0);
    if (!line.isValid())
        return;
    double yoff = 0;
    if (flags & Qt::AlignBottom)
        yoff = rect.height() - m_height;
    else if (flags & Qt::AlignVCenter)
        yoff = (rect.height() - m_height) / 2;
    double boundsOff = 0;
    double xoff = 0;
    if (flags & Qt::AlignRight) {
        // The clip test uses the drawn width, the pen position the advance. In a rectangle 100
        // wide, a line of width 40 and advance 42 starts at 58, while its tested box starts at 60.
        boundsOff = rect.width() - m_width;
        xoff = rect.width() - m_advance;
    } else if (flags & Qt::AlignHCenter) {
        boundsOff = (rect.width() - m_width) / 2;
        xoff = (rect.width() - m_advance) / 2;
    }
    // Clipped to the rectangle only where the text overflows it, as drawText.
    const bool clip = !rect.contains(QRectF(rect.x() + boundsOff, rect.y() + yoff, m_width, m_height));
    if (clip) {
        painter.save();
        painter.setClipRect(rect, Qt::IntersectClip);
    }
    line.draw(&painter, QPointF(rect.x() + xoff, rect.y() + yoff));
    if (clip)
        painter.restore();
}

} // namespace tessaron
