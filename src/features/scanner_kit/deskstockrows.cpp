/*
 * Watches one list model at a time and passes its full rows to a callback, at once when the model
 * is set and by a deferred read when it signals a change. The connections have the owner as
 * context but capture this object, so it must live as long as the owner.
 */
#include "features/scanner_kit/deskstockrows.h"

#include "core/base/afterthisturn.h"
#include "core/state/gadgetlist.h"

#include <QAbstractItemModel>

namespace tessaron {

bool DeskStockRows::setModel(GadgetListModel *model)
{
    if (model == m_model)
        return false;
    for (const auto &connection : std::as_const(m_connections))
        QObject::disconnect(connection);
    m_connections.clear();
    m_model = model;
    if (model) {
        const auto changed = [this] { runAfterThisTurn(&m_owner, m_pending, [this] { readRows(); }); };
        m_connections = {QObject::connect(model, &QAbstractItemModel::modelReset, &m_owner, changed),
            QObject::connect(model, &QAbstractItemModel::rowsInserted, &m_owner, changed),
            QObject::connect(model, &QAbstractItemModel::rowsRemoved, &m_owner, changed),
            QObject::connect(model, &QAbstractItemModel::rowsMoved, &m_owner, changed),
            QObject::connect(model, &QAbstractItemModel::dataChanged, &m_owner, changed)};
    }
    readRows();
    return true;
}

void DeskStockRows::readRows()
{
    m_pending = false;
    // A model that is gone, or of another type, still runs the callback, with an empty list.
    const auto *list = dynamic_cast<const GadgetList<StockModel> *>(m_model.data());
    m_read(list ? list->rows() : QList<StockModel>());
}

} // namespace tessaron
