#pragma once

#include "core/state/gadgetlist.h"
#include "market/models/accdistentry.h"

#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One broker in one stock as the flow tool shows it, the measures taken
// in the tool's side: what was kept (bought minus sold) or sold beyond buys.
struct SmFlowRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString brokerId MEMBER brokerId)
    Q_PROPERTY(QString brokerName MEMBER brokerName)
    Q_PROPERTY(int brokerNumber MEMBER brokerNumber)
    Q_PROPERTY(qint64 buyQty MEMBER buyQty)
    Q_PROPERTY(double buyAmt MEMBER buyAmt)
    Q_PROPERTY(qint64 sellQty MEMBER sellQty)
    Q_PROPERTY(double sellAmt MEMBER sellAmt)
    Q_PROPERTY(qint64 units MEMBER units)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(double average MEMBER average)
    Q_PROPERTY(double percent MEMBER percent)
public:
    QString key; // symbol "|" broker id
    QString symbol;
    QString brokerId;
    QString brokerName;
    int brokerNumber = 0; // the id read as a number, 0 when it is none
    qint64 buyQty = 0;
    double buyAmt = 0;
    qint64 sellQty = 0;
    double sellAmt = 0;
    qint64 units = 0; // |bought - sold|
    double amount = 0; // |bought for - sold for|
    double average = 0; // the side's average price; 0 without units on that side
    double percent = 0; // kept share of bought, or extra share of sold

    static SmFlowRow of(const AccDistEntry &entry, bool buySide);
    bool operator==(const SmFlowRow &) const = default;
};

// The flow tool's rows: the entries it is given, largest first by money or
// by units, with the figures of its summary and of its inspector lists.
//   SmFlowRows { entries: page.entries; buySide: true; byAmount: false }
class SmFlowRows : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList entries READ entries WRITE setEntries NOTIFY entriesChanged)
    Q_PROPERTY(bool buySide READ buySide WRITE setBuySide NOTIFY entriesChanged)
    Q_PROPERTY(bool byAmount READ byAmount WRITE setByAmount NOTIFY entriesChanged)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int count READ count NOTIFY rowsChanged)
    Q_PROPERTY(int stockCount READ stockCount NOTIFY rowsChanged)
    Q_PROPERTY(int brokerCount READ brokerCount NOTIFY rowsChanged)
    Q_PROPERTY(double unitsTotal READ unitsTotal NOTIFY rowsChanged)
    Q_PROPERTY(double amountTotal READ amountTotal NOTIFY rowsChanged)
public:
    explicit SmFlowRows(QObject *parent = nullptr);

    const QVariantList &entries() const { return m_entries; }
    void setEntries(const QVariantList &entries);
    bool buySide() const { return m_buySide; }
    void setBuySide(bool buySide);
    bool byAmount() const { return m_byAmount; }
    void setByAmount(bool byAmount);
    // For C++ readers and tests.
    void setRows(const QList<AccDistEntry> &entries);
    const QList<SmFlowRow> &sorted() const { return m_sorted; }

    GadgetListModel *rows() { return &m_rows; }
    int count() const { return int(m_sorted.size()); }
    int stockCount() const;
    int brokerCount() const;
    double unitsTotal() const;
    double amountTotal() const;

    // The first five other rows of the row's stock, most units first.
    Q_INVOKABLE QVariantList sameStock(const QString &key) const;
    // The first five other rows of the row's broker, most money first.
    Q_INVOKABLE QVariantList sameBroker(const QString &key) const;

Q_SIGNALS:
    void entriesChanged();
    void rowsChanged();

private:
    void rebuild();

    QVariantList m_entries;
    QList<AccDistEntry> m_source;
    bool m_buySide = true;
    bool m_byAmount = false;
    QList<SmFlowRow> m_sorted;
    GadgetList<SmFlowRow> m_rows {&SmFlowRow::key};
};

} // namespace tessaron
