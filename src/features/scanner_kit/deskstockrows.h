#pragma once

#include "core/state/gadgetlistmodel.h"
#include "market/models/stockmodel.h"

#include <QList>
#include <QPointer>

#include <functional>

namespace tessaron {

// Follows a list of securities and hands it over once per change of the
// list, however many row signals that change sends. Lives inside `owner`.
class DeskStockRows {
public:
    using Read = std::function<void(QList<StockModel>)>;

    DeskStockRows(QObject &owner, Read read) : m_owner(owner), m_read(std::move(read)) { }

    GadgetListModel *model() const { return m_model; }
    // Follows `model` and reads it at once; false when it is the one followed.
    bool setModel(GadgetListModel *model);

private:
    void readRows();

    QObject &m_owner;
    Read m_read;
    QPointer<GadgetListModel> m_model;
    QList<QMetaObject::Connection> m_connections;
    bool m_pending = false;
};

} // namespace tessaron
