#pragma once

#include <QAbstractListModel>
#include <QMetaType>
#include <QString>
#include <QVariant>

#include <utility>

// Rows of a desk table's tests: a symbol and a price that may be missing
// (an invalid QVariant), as a plain list model with the roles "symbol" and "ltp".
struct PriceRow {
    QString symbol;
    QVariant ltp;
};

class PriceRows : public QAbstractListModel {
    Q_OBJECT

public:
    enum Role { SymbolRole = Qt::UserRole, LtpRole };

    explicit PriceRows(QList<PriceRow> rows = {}) : m_rows(std::move(rows)) { }

    int rowCount(const QModelIndex &parent = {}) const override { return parent.isValid() ? 0 : int(m_rows.size()); }
    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return {};
        const PriceRow &row = m_rows.at(index.row());
        return role == SymbolRole ? QVariant(row.symbol) : role == LtpRole ? row.ltp : QVariant();
    }
    QHash<int, QByteArray> roleNames() const override { return {{SymbolRole, "symbol"}, {LtpRole, "ltp"}}; }

    const QList<PriceRow> &rows() const { return m_rows; }
    void append(const PriceRow &row)
    {
        beginInsertRows({}, int(m_rows.size()), int(m_rows.size()));
        m_rows.append(row);
        endInsertRows();
    }
    void removeFirst()
    {
        beginRemoveRows({}, 0, 0);
        m_rows.removeFirst();
        endRemoveRows();
    }
    // Moves one row to stand before `before` (counted before the move).
    void move(int row, int before)
    {
        beginMoveRows({}, row, row, {}, before);
        m_rows.move(row, before > row ? before - 1 : before);
        endMoveRows();
    }
    void setLtp(int row, const QVariant &ltp)
    {
        m_rows[row].ltp = ltp;
        Q_EMIT dataChanged(index(row), index(row), {LtpRole});
    }

private:
    QList<PriceRow> m_rows;
};
