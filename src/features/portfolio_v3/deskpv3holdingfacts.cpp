/*
 * Takes a fresh detail of one symbol from the book whenever the book changes or another book or
 * symbol is set, and compares it with the detail last shown. Standing facts share one signal, each
 * price text has its own, and the figures go into a list model keyed by label.
 */
#include "features/portfolio_v3/deskpv3holdingfacts.h"

namespace tessaron {

DeskPv3HoldingFacts::DeskPv3HoldingFacts(QObject *parent) : QObject(parent) { }

void DeskPv3HoldingFacts::setBook(DeskPv3Book *book)
{
    if (m_book == book)
        return;
    disconnect(m_connection);
    m_book = book;
    if (m_book)
        m_connection = connect(m_book, &DeskPv3Book::changed, this, &DeskPv3HoldingFacts::refresh);
    refresh();
    Q_EMIT bookChanged();
}

void DeskPv3HoldingFacts::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    refresh();
    Q_EMIT symbolChanged();
}

void DeskPv3HoldingFacts::refresh()
{
    // Without a book the detail is a default one, which goes through the same comparison and so
    // clears what was shown.
    DeskPv3Detail fresh = m_book ? m_book->holdingDetail(m_symbol) : DeskPv3Detail {};
    const auto assign = [this](QString &field, QString value, void (DeskPv3HoldingFacts::*changed)()) {
        if (field == value)
            return;
        field = std::move(value);
        Q_EMIT(this->*changed)();
    };
    // Compared before the fields below are overwritten, but told only after the texts and figures
    // are stored.
    const bool standing = fresh.found != m_shown.found || fresh.name != m_shown.name || fresh.open != m_shown.open
        || fresh.hasPrice != m_shown.hasPrice || fresh.lastClose != m_shown.lastClose
        || fresh.missingPrice != m_shown.missingPrice;
    m_shown.found = fresh.found;
    m_shown.name = std::move(fresh.name);
    m_shown.open = fresh.open;
    m_shown.hasPrice = fresh.hasPrice;
    m_shown.lastClose = fresh.lastClose;
    m_shown.missingPrice = fresh.missingPrice;
    // Each text is stored and told in turn, so a handler of priceTextChanged still sees the former
    // changeText.
    assign(m_shown.priceText, std::move(fresh.priceText), &DeskPv3HoldingFacts::priceTextChanged);
    assign(m_shown.changeText, std::move(fresh.changeText), &DeskPv3HoldingFacts::changeTextChanged);
    assign(
        m_shown.changePercentText, std::move(fresh.changePercentText), &DeskPv3HoldingFacts::changePercentTextChanged);
    assign(m_shown.changeTone, std::move(fresh.changeTone), &DeskPv3HoldingFacts::changeToneChanged);
    // Taken before setRows(), which replaces the rows being counted.
    const int count = m_figures.size();
    m_figures.setRows(std::move(fresh.figures));
    if (standing)
        Q_EMIT standingChanged();
    if (m_figures.size() != count)
        Q_EMIT figureCountChanged();
    // Comes after setRows(), so listeners read the new list; DeskPv3FigureLine does its own
    // comparing.
    Q_EMIT figuresChanged();
}

} // namespace tessaron

#include "moc_deskpv3holdingfacts.cpp"
