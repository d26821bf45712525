#include "features/portfolio_v3/deskpv3cell.h"

#include "features/portfolio_v3/deskpv3holdingrows.h"

#include <QVariantMap>

namespace tessaron {

namespace {

template <typename Signal> void assign(DeskPv3Cell *cell, QString &field, const QString &value, Signal changed)
{
    if (field == value)
        return;
    field = value;
    Q_EMIT(cell->*changed)();
}

} // namespace

DeskPv3Cell::DeskPv3Cell(QObject *parent) : QObject(parent) { }

void DeskPv3Cell::setRows(DeskPv3HoldingRows *rows)
{
    if (m_rows == rows)
        return;
    disconnect(m_connection);
    m_rows = rows;
    if (m_rows)
        m_connection = connect(m_rows, &DeskPv3HoldingRows::cellsChanged, this, &DeskPv3Cell::refresh);
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cell::setSymbol(const QString &symbol)
{
    if (m_symbol == symbol)
        return;
    m_symbol = symbol;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cell::setKey(const QString &key)
{
    if (m_key == key)
        return;
    m_key = key;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cell::setLive(bool live)
{
    if (m_live == live)
        return;
    m_live = live;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cell::setFooter(bool footer)
{
    if (m_footer == footer)
        return;
    m_footer = footer;
    refresh();
    Q_EMIT inputChanged();
}

void DeskPv3Cell::refresh()
{
    if (m_live || !m_shown)
        read();
}

void DeskPv3Cell::read()
{
    if (!m_rows)
        return;
    const DeskPv3Row *row = m_footer ? nullptr : m_rows->row(m_symbol);
    if (!row && !m_footer)
        return;
    const QVariantMap &cells = row ? row->cells : m_rows->footer();
    m_shown = true;
    const auto it = cells.constFind(m_key);
    const bool found = it != cells.cend();
    const QVariantMap cell = found ? it->toMap() : QVariantMap();
    assign(this, m_text, cell.value(QStringLiteral("text")).toString(), &DeskPv3Cell::textChanged);
    assign(this, m_tone, cell.value(QStringLiteral("tone")).toString(), &DeskPv3Cell::toneChanged);
    assign(this, m_sub, cell.value(QStringLiteral("sub")).toString(), &DeskPv3Cell::subChanged);
    assign(this, m_subTone, cell.value(QStringLiteral("subTone")).toString(), &DeskPv3Cell::subToneChanged);
    if (m_found != found) {
        m_found = found;
        Q_EMIT foundChanged();
    }
}

} // namespace tessaron

#include "moc_deskpv3cell.cpp"
