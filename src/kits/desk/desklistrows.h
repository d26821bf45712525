#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A page's own rows (maps) as a model for a desk table; each row is
// its "modelData". A new list replaces the rows at once.
class DeskListRows : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList rows READ rows WRITE setRows NOTIFY rowsChanged)
public:
    using QAbstractListModel::QAbstractListModel;

    const QVariantList &rows() const { return m_rows; }
    void setRows(const QVariantList &rows);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void rowsChanged();

private:
    QVariantList m_rows;
};

} // namespace tessaron
