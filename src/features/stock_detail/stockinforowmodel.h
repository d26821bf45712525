#pragma once

#include <QAbstractListModel>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// Rows of label and value maps for a Repeater. A new list of the same labels
// changes the rows in place, so a live tick rewrites texts instead of
// rebuilding tiles; other lists reset the model. Roles are the maps' keys.
class StockInfoRowModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from StockInfoSections")
    Q_PROPERTY(int count READ rowCount NOTIFY countChanged)
public:
    explicit StockInfoRowModel(QObject *parent = nullptr);
    ~StockInfoRowModel() override;

    void setRows(const QVariantList &rows);
    const QVariantList &rows() const { return m_rows; }

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

Q_SIGNALS:
    void countChanged();

private:
    bool sameLabels(const QVariantList &rows) const;

    QVariantList m_rows;
};

} // namespace tessaron
