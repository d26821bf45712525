#pragma once

#include "core/state/gadgetlist.h"
#include "features/broker_accumulation/accdisttable.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The slow-accumulation table of a desktop view over the entries it is given
// (unsorted, in the server's order): their texts once, and the view's own sort.
//   AccDistDeskRows { entries: view.rows }  // then model: rows.rows
class AccDistDeskRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // AccDistEntry values.
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(QStringList headers READ headers CONSTANT)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY entriesChanged)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY sortChanged)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY sortChanged)

public:
    explicit AccDistDeskRows(QObject *parent = nullptr);

    QVariantList entries() const { return m_given; }
    void setEntries(const QVariantList &entries);
    QStringList headers() const { return accdisttable::headers(AccDistTableKind::slow); }
    GadgetList<AccDistTableRow> *rows() { return &m_rows; }
    int count() const { return int(m_entries.size()); }
    // -1 unsorted, 0 the symbol, then the data columns in header order.
    int sortColumn() const;
    bool sortAscending() const { return m_sort.order == AccDistSortOrder::ascending; }

    // Column as sortColumn numbers it.
    Q_INVOKABLE void tapHeader(int column);

signals:
    void entriesChanged();
    void sortChanged();

private:
    void applySort();

    QVariantList m_given;
    QList<AccDistEntry> m_entries;
    QList<AccDistTableRow> m_formatted;
    accdisttable::Sort m_sort;
    GadgetList<AccDistTableRow> m_rows {&AccDistTableRow::key};
};

} // namespace tessaron
