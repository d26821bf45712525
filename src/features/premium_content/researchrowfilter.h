#pragma once

#include <QSortFilterProxyModel>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The rows of a list whose `role` equals `value` exactly; every row while
// `value` is empty. A desk view's filter over a reading list, which holds
// no filter of its own.
//   ResearchRowFilter { source: notifier.rows; role: "breakoutType"; value: stage }
class ResearchRowFilter : public QSortFilterProxyModel {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel *source READ sourceModel WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(QString role READ role WRITE setRole NOTIFY filterChanged)
    Q_PROPERTY(QString value READ value WRITE setValue NOTIFY filterChanged)
    Q_PROPERTY(int count READ count NOTIFY countChanged)
public:
    explicit ResearchRowFilter(QObject *parent = nullptr);

    void setSource(QAbstractItemModel *source);
    const QString &role() const { return m_role; }
    void setRole(const QString &role);
    const QString &value() const { return m_value; }
    void setValue(const QString &value);
    int count() const { return rowCount(); }

    // The row's record, as the source model gives it.
    Q_INVOKABLE QVariant get(int row) const;

Q_SIGNALS:
    void sourceChanged();
    void filterChanged();
    void countChanged();

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;

private:
    int m_roleId = -1;
    QString m_role;
    QString m_value;
    void resolveRole();
};

} // namespace tessaron
