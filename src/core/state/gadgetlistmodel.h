#pragma once

#include <QAbstractListModel>
#include <QMetaProperty>
#include <QMetaType>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// A list of one Q_GADGET value type for QML: a role per property of the row
// type, named as the property, and "modelData" for the whole row. The rows
// live in a GadgetList<T>, which diffs new rows into this model by key.
class GadgetListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("A list model comes from the notifier that fills it")
    Q_PROPERTY(int count READ count NOTIFY countChanged)

public:
    enum : int { ModelDataRole = Qt::UserRole };

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;
    int count() const { return int(m_keys.size()); }

    // The whole row, or an invalid value outside the list.
    Q_INVOKABLE QVariant get(int row) const;

    // A live list (a stream's snapshots in a live order) tells any new order
    // as moves, however many rows it takes: the next snapshot shifts many
    // rows a little, and a view keeps the delegates of every row. A list with
    // no row in common is still one reset.
    void setLiveOrder(bool live) { m_liveOrder = live; }

    // How the diff compares one property of two rows: plain types are read
    // straight into locals (see the .cpp), others through QVariant.
    struct Comparer {
        bool (*differs)(const Comparer &, const void *, const void *);
        QMetaProperty property;
        void (*read)(QObject *, QMetaObject::Call, int, void **);
        int index; // in the meta-object that declares it
    };

Q_SIGNALS:
    void countChanged();
    // A new list's removes, moves, inserts and changes of rows come between
    // these two, so a model over this one can take them as one change.
    void rowChangesBegin();
    void rowChangesEnd();

protected:
    GadgetListModel(const QMetaObject &rowType, QMetaType rowMetaType, QObject *parent);

    // Turns the stored rows into the incoming ones, whose keys are given in
    // order, through removes, moves, inserts and changes (see the .cpp).
    void applyIncoming(QList<QString> keys);
    // Takes the incoming rows whole, as one reset.
    void resetIncoming(QList<QString> keys);
    // The keys of the stored rows, in order.
    const QList<QString> &storedKeys() const { return m_keys; }

private:
    // The row storage of GadgetList<T>; "incoming" is the list being applied.
    virtual const void *storedRow(int row) const = 0;
    virtual const void *incomingRow(int index) const = 0;
    virtual bool storedEqualsIncoming(int row, int index) const = 0;
    virtual void removeStored(int first, int count) = 0;
    virtual void moveStored(int from, int to) = 0;
    virtual void insertIncoming(int row, int index, int count) = 0;
    virtual void adoptIncoming() = 0;

    struct Plan;
    void resetTo(QList<QString> keys);
    void removeVanished(const Plan &plan);
    void moveSurvivors(const Plan &plan, const QList<QString> &keys);
    void insertNew(const Plan &plan, const QList<QString> &keys);
    void updateChanged(const QList<QString> &keys, const QList<bool> &isNew);
    // Marks the properties that differ between the rows, of those not yet marked.
    void markChangedProperties(int row, int index, QList<bool> &changed) const;

    const QMetaObject &m_rowType;
    QMetaType m_rowMetaType;
    // By property: derived from the others, so changed whenever its row is.
    QList<bool> m_derived;
    QList<Comparer> m_comparers; // by property
    QList<QString> m_keys; // one per stored row, unique
    bool m_liveOrder = false;
};

} // namespace tessaron
