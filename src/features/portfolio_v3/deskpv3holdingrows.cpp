/*
 * Turns the book's table for the current query into a list model, a lookup by symbol and a footer
 * map. A book change or a new query rebuilds all three, while a new width only fits the columns
 * again. Cells read the lookup and the footer when cellsChanged is emitted.
 */
#include "features/portfolio_v3/deskpv3holdingrows.h"

namespace tessaron {

DeskPv3HoldingRows::DeskPv3HoldingRows(QObject *parent) : QObject(parent)
{
    // A tick moves a few rows a little: moves keep every delegate.
    m_rows.setLiveOrder(true);
}

void DeskPv3HoldingRows::setBook(DeskPv3Book *book)
{
    if (m_book == book)
        return;
    disconnect(m_connection);
    m_book = book;
    if (m_book)
        m_connection = connect(m_book, &DeskPv3Book::changed, this, &DeskPv3HoldingRows::rebuild);
    rebuild();
    Q_EMIT bookChanged();
}

void DeskPv3HoldingRows::setQuery(const QString &query)
{
    if (m_query == query)
        return;
    m_query = query;
    rebuild();
    Q_EMIT queryChanged();
}

void DeskPv3HoldingRows::setWidth(double width)
{
    // The comparison is relative, so from the initial 0 any other width counts as a change.
    if (qFuzzyCompare(m_width, width))
        return;
    m_width = width;
    fitColumns();
    Q_EMIT widthChanged();
}

void DeskPv3HoldingRows::fitColumns()
{
    // Without a book or a positive width there are no columns.
    QVariantList columns = m_book && m_width > 0 ? m_book->columns(m_width, m_book->sold()) : QVariantList();
    if (columns == m_columns)
        return;
    m_columns = std::move(columns);
    Q_EMIT columnsChanged();
}

void DeskPv3HoldingRows::rebuild()
{
    fitColumns();
    DeskPv3Table table = m_book ? m_book->table(m_query) : DeskPv3Table {};
    // Before the model tells its changes: new delegates' cells read it.
    m_bySymbol.clear();
    // Copies the rows while the table still has them, as setRows() below moves them away. Of two
    // rows with the same symbol the later one stays.
    for (const DeskPv3Row &row : std::as_const(table.rows))
        m_bySymbol.insert(row.symbol, row);
    m_footer = std::move(table.footer);
    m_rows.setRows(std::move(table.rows));
    Q_EMIT cellsChanged();
    // The moves above took only the rows and the footer, so the summary is still whole here.
    if (table.summary != m_summary) {
        m_summary = std::move(table.summary);
        Q_EMIT summaryChanged();
    }
}

// The pointer leads into m_bySymbol and is good only until the next rebuild(), so callers use it
// at once and don't keep it.
const DeskPv3Row *DeskPv3HoldingRows::row(const QString &symbol) const
{
    const auto it = m_bySymbol.constFind(symbol);
    return it == m_bySymbol.cend() ? nullptr : &*it;
}

} // namespace tessaron

#include "moc_deskpv3holdingrows.cpp"
