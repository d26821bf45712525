#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"
#include "market/notifiers/livenepsesort.h"

#include <QColor>

#include <QtQml/qqmlregistration.h>
#include <optional>

#include <qcoroqmltask.h>

namespace tessaron {

class StockNotifier;
struct StockModel;

// One row of a change summary table: the texts shown and the numbers sorted by.
struct ChangeSummaryRow {
    Q_GADGET
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString ltpText MEMBER ltpText)
    Q_PROPERTY(QString highText MEMBER highText)
    Q_PROPERTY(QString lowText MEMBER lowText)
    Q_PROPERTY(QString changeText MEMBER changeText)
    Q_PROPERTY(QString changePercentText MEMBER changePercentText)
    Q_PROPERTY(QString previousCloseText MEMBER previousCloseText)
    Q_PROPERTY(bool positive MEMBER positive)
public:
    QString symbol;
    QString ltpText;
    QString highText;
    QString lowText;
    QString changeText;
    QString changePercentText;
    QString previousCloseText;
    double change = 0;
    double changePercent = 0;
    double ltp = 0;
    double high = 0;
    double low = 0;
    double previousClose = 0;
    bool positive = true; // the colour of the two change cells

    bool operator==(const ChangeSummaryRow &) const = default;
};

namespace changesummary {

// The rows of one tab (0 advanced ... 4 negative circuit; out of range
// clamped), in the stock list's order; unchanged rows by symbol.
QList<ChangeSummaryRow> rowsOf(int tab, const QList<StockModel> &stocks);
// The rows as the table shows them: `none` keeps the given order.
QList<ChangeSummaryRow> sortedRows(QList<ChangeSummaryRow> rows, const LiveNepseSortState &sort);
// The tab's first sort: CH% from the highest for advances, from the lowest for
// declines, none for the unchanged.
LiveNepseSortState initialSort(int tab);

} // namespace changesummary

// The table of one change summary tab over the live stock list. Its sort is
// the user's from its creation on: a new list keeps it.
class ChangeSummaryTableModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab READ tab WRITE setTab NOTIFY tabChanged)
    Q_PROPERTY(QString status READ status NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(int sortColumn READ sortColumn NOTIFY changed)
    Q_PROPERTY(bool ascending READ ascending NOTIFY changed)
public:
    explicit ChangeSummaryTableModel(QObject *parent = nullptr);
    ~ChangeSummaryTableModel() override;

    int tab() const { return m_tab; }
    // Sets the group and its first sort.
    void setTab(int tab);
    // "initial", "loading", "error" or "success": the stock list's state.
    const QString &status() const { return m_status; }
    GadgetList<ChangeSummaryRow> *rows() { return &m_rows; }
    int sortColumn() const { return int(m_sort.column); }
    bool ascending() const { return m_sort.isAscending(); }

    Q_INVOKABLE void tapHeader(int column);
    Q_INVOKABLE void clearSort();
    // Reloads the stock list after its failure.
    Q_INVOKABLE QCoro::QmlTask retry();

Q_SIGNALS:
    void tabChanged();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<StockNotifier> m_stocks;
    int m_tab = 0;
    LiveNepseSortState m_sort = changesummary::initialSort(0);
    QString m_status = QStringLiteral("initial");
    GadgetList<ChangeSummaryRow> m_rows {&ChangeSummaryRow::symbol};
    std::optional<int> m_rowsTab; // the tab the rows answer
};

} // namespace tessaron
