#include "kits/desk/deskcellexchange.h"

#include "kits/desk/deskcolumn.h"
#include "kits/desk/deskrowcells.h"
#include "kits/desk/desktablerows.h"

#include <QQuickItem>

#include <utility>

namespace tessaron {

namespace {

const QString ExchangeName = QStringLiteral("deskCellExchange");

} // namespace

DeskCellExchange::DeskCellExchange(DeskTableRows *rows) : QObject(rows)
{
    setObjectName(ExchangeName);
    connect(rows, &DeskTableRows::told, this, &DeskCellExchange::settle);
}

DeskCellExchange *DeskCellExchange::of(DeskTableRows *rows)
{
    auto *exchange = rows->findChild<DeskCellExchange *>(ExchangeName, Qt::FindDirectChildrenOnly);
    return exchange ? exchange : new DeskCellExchange(rows);
}

void DeskCellExchange::wait(DeskCellBox *box)
{
    m_waiting.emplace_back(box);
}

void DeskCellExchange::settle()
{
    struct Waiting {
        DeskCellBox *box;
        QQuickItem *cell;
        QVariant cellRow;
        QVariantList wants; // the column's fields of the box's new row
        QVariantList shows; // those its cell shows
    };
    std::vector<Waiting> waiting;
    for (const QPointer<DeskCellBox> &box : std::exchange(m_waiting, {})) {
        if (!box || !box->m_waiting)
            continue;
        box->m_waiting = false;
        if (!box->exchangeable()) {
            box->followRow();
            continue;
        }
        waiting.push_back(
            {box, box->m_custom, box->m_cellRow, box->fieldsOf(box->m_row), box->fieldsOf(box->m_cellRow)});
    }
    const size_t count = waiting.size();
    const auto sameKind = [&](size_t a, size_t b) {
        return waiting[a].box->m_column == waiting[b].box->m_column
            && waiting[a].box->m_customType == waiting[b].box->m_customType;
    };
    // The cell each box takes: its own where it still fits, else one that
    // shows its new row's fields, else its own, else any left in its column.
    std::vector<size_t> given(count, count);
    std::vector<bool> taken(count, false);
    const auto give = [&](size_t box, size_t cell) {
        given[box] = cell;
        taken[cell] = true;
    };
    for (size_t i = 0; i < count; ++i) {
        if (waiting[i].shows == waiting[i].wants)
            give(i, i);
    }
    for (size_t i = 0; i < count; ++i) {
        for (size_t c = 0; given[i] == count && c < count; ++c) {
            if (!taken[c] && sameKind(i, c) && waiting[c].shows == waiting[i].wants)
                give(i, c);
        }
    }
    for (size_t i = 0; i < count; ++i) {
        if (given[i] == count && !taken[i])
            give(i, i);
    }
    for (size_t i = 0; i < count; ++i) {
        for (size_t c = 0; given[i] == count && c < count; ++c) {
            if (!taken[c] && sameKind(i, c))
                give(i, c);
        }
    }
    // Every cell leaves its box before any is taken, so none is held twice.
    for (size_t i = 0; i < count; ++i) {
        if (given[i] != i)
            waiting[i].box->dropCell();
    }
    for (size_t i = 0; i < count; ++i) {
        if (given[i] != i)
            waiting[i].box->holdCell(waiting[given[i]].cell, waiting[given[i]].cellRow);
    }
    for (const Waiting &w : waiting)
        w.box->followRow();
}

} // namespace tessaron

#include "moc_deskcellexchange.cpp"
