#pragma once

#include <QAbstractItemModel>
#include <QList>
#include <QMetaObject>

namespace tessaron {

// Calls react on every change of the model's rows (reset, insert, remove,
// move, new order, new data), for a reader that derives its figures from
// the whole list. The connections end with context, or when disconnected.
template <typename React>
QList<QMetaObject::Connection> onEveryRowChange(const QAbstractItemModel *model, const QObject *context, React react)
{
    return {QObject::connect(model, &QAbstractItemModel::modelReset, context, react),
        QObject::connect(model, &QAbstractItemModel::rowsInserted, context, react),
        QObject::connect(model, &QAbstractItemModel::rowsRemoved, context, react),
        QObject::connect(model, &QAbstractItemModel::rowsMoved, context, react),
        QObject::connect(model, &QAbstractItemModel::layoutChanged, context, react),
        QObject::connect(model, &QAbstractItemModel::dataChanged, context, react)};
}

} // namespace tessaron
