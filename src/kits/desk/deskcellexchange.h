#pragma once

#include <QObject>
#include <QPointer>

#include <vector>

namespace tessaron {

class DeskCellBox;
class DeskTableRows;

// The made cells that move between rows (DeskCellMaker::cellsMove) of the
// rows a table hands new rows in one change, settled when the change has
// been told: a cell that shows what another row of its column now shows goes
// to that row, so a row that only moved (a top list re-ranking) keeps its
// laid-out texts; the other rows show their new rows.
class DeskCellExchange : public QObject {
    Q_OBJECT

public:
    // The table's exchange, made with its first waiting cell.
    static DeskCellExchange *of(DeskTableRows *rows);

    // The box's new row is shown when the change has been told.
    void wait(DeskCellBox *box);

private:
    explicit DeskCellExchange(DeskTableRows *rows);
    void settle();

    std::vector<QPointer<DeskCellBox>> m_waiting;
};

} // namespace tessaron
