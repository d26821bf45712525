#pragma once

#include "core/state/gadgetlist.h"
#include "features/market_tools/lockinlabels.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The desk lock-in table's model over the page's rows (LockInRow values),
// keyed by id so that a new list keeps the table's rows and selection.
//   DeskLockInRows { id: rows; values: page.rows }   DeskTable { model: rows.rows }
class DeskLockInRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList values READ values WRITE setValues NOTIFY valuesChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
public:
    using QObject::QObject;

    const QVariantList &values() const { return m_values; }
    void setValues(const QVariantList &values);
    GadgetListModel *rows() { return &m_rows; }

Q_SIGNALS:
    void valuesChanged();

private:
    QVariantList m_values;
    GadgetList<LockInRow> m_rows {&LockInRow::id};
};

} // namespace tessaron
