#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Rows given as a plain list (of maps) for the desk table: each row is its
// "modelData". A new list resets the model.
class DiscoListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QVariantList &rows() const { return m_rows; }
    void setRows(const QVariantList &rows);
    int count() const { return int(m_rows.size()); }
    // The row, or an invalid value outside the list.
    Q_INVOKABLE QVariant get(int row) const;

Q_SIGNALS:
    void rowsChanged();

private:
    QVariantList m_rows;
};

} // namespace tessaron
