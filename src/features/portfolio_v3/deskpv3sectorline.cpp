/*
 * Follows one row of a book's sector list, pushing three texts into a bound object as properties
 * and signalling changes of the value, colour and tooltip it keeps for its getters. A new book, a
 * new index or sectorsChanged runs read(), which compares the row with the cached fields.
 * setLine() replays the cached texts into a new target.
 */
#include "features/portfolio_v3/deskpv3sectorline.h"

#include "features/portfolio_v3/deskpv3book.h"
#include "kits/desk/deskformat.h"

namespace tessaron {

DeskPv3SectorLine::DeskPv3SectorLine(QObject *parent) : QObject(parent) { }

void DeskPv3SectorLine::setBook(DeskPv3Book *book)
{
    if (m_book == book)
        return;
    disconnect(m_connection);
    m_book = book;
    if (m_book)
        m_connection = connect(m_book, &DeskPv3Book::sectorsChanged, this, &DeskPv3SectorLine::read);
    read();
    Q_EMIT inputChanged();
}

void DeskPv3SectorLine::setIndex(int index)
{
    if (m_index == index)
        return;
    m_index = index;
    read();
    Q_EMIT inputChanged();
}

void DeskPv3SectorLine::setLine(QObject *line)
{
    if (m_line == line)
        return;
    m_line = line;
    // The cached field is passed as both the old and the new text, so `always` is needed to get
    // past the equality test.
    show("name", m_name, m_name, true);
    show("valueText", m_valueText, m_valueText, true);
    show("shareText", m_shareText, m_shareText, true);
    Q_EMIT inputChanged();
}

void DeskPv3SectorLine::show(const char *name, QString &shown, const QString &text, bool always)
{
    if (!always && shown == text)
        return;
    // The cache is updated even when no line is set, which lets setLine() fill one that arrives
    // later.
    shown = text;
    if (m_line)
        m_line->setProperty(name, shown);
}

void DeskPv3SectorLine::read()
{
    const QList<DeskPv3Sector> none;
    const QList<DeskPv3Sector> &rows = m_book ? m_book->sectors() : none;
    // An index outside the list, such as the initial -1 or a row lost when the list shrank, reads
    // as a default sector, so old figures do not linger.
    const DeskPv3Sector sector = m_index >= 0 && m_index < rows.size() ? rows.at(m_index) : DeskPv3Sector {};
    // The book's own name is compared, not the shown one, so deskSectorName() runs just when the
    // source changes.
    if (sector.name != m_sourceName) {
        m_sourceName = sector.name;
        show("name", m_name, deskSectorName(sector.name));
    }
    show("valueText", m_valueText, DeskFormat::compact(sector.value, 1));
    show("shareText", m_shareText, sector.shareText);
    if (m_value != sector.value) {
        m_value = sector.value;
        Q_EMIT valueChanged();
    }
    if (m_colour != sector.colour) {
        m_colour = sector.colour;
        Q_EMIT colourChanged();
    }
    if (m_tooltip != sector.tooltip) {
        m_tooltip = sector.tooltip;
        Q_EMIT tooltipChanged();
    }
}

} // namespace tessaron

#include "moc_deskpv3sectorline.cpp"
