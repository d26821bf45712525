#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace tessaron {

// The status bar's index chips for QML, one row each, by place: roles
// `chipName`, `chipValue` and `chipPercent`. A new list changes only the rows
// and roles that differ, so a live tick updates the chips shown in place.
class DeskStatusChips : public QAbstractListModel {
    Q_OBJECT
public:
    struct Chip {
        QString name;
        double value = 0;
        double percent = 0;
        bool operator==(const Chip &) const = default;
    };
    enum Role : int { NameRole = Qt::UserRole + 1, ValueRole, PercentRole };

    using QAbstractListModel::QAbstractListModel;

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    const QList<Chip> &chips() const { return m_chips; }
    void setChips(const QList<Chip> &chips);

private:
    QList<Chip> m_chips;
};

} // namespace tessaron
