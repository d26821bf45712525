#pragma once

#include "core/state/gadgetlist.h"
#include "features/broker_intel/brokerintelmodels.h"

#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

namespace brokerintel {

// The biggest quantity first; equal quantities keep the server's order.
QList<SmShareRow> sharesByQuantity(QList<SmShareRow> rows);

} // namespace brokerintel

// The share tool's rows: a copy of the notifier's, by quantity.
//   SmShareRowsByQuantity { id: byQuantity; source: notifier.rows }   ...   rows: byQuantity.rows
class SmShareRowsByQuantity : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *source READ source WRITE setSource NOTIFY sourceChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rowsModel CONSTANT)
public:
    explicit SmShareRowsByQuantity(QObject *parent = nullptr);

    GadgetListModel *source() const { return m_source; }
    void setSource(GadgetListModel *source);
    GadgetListModel *rowsModel() { return &m_rows; }

Q_SIGNALS:
    void sourceChanged();

private:
    void recompute();

    QPointer<GadgetListModel> m_source;
    GadgetList<SmShareRow> m_rows {&SmShareRow::key};
};

} // namespace tessaron
