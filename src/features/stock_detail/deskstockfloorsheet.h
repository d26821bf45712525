#pragma once

#include "core/state/gadgetlist.h"
#include "market/models/floorsheetquery.h"

#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace tessaron {

class Clock;
class ClockTimer;
class FloorSheetNotifier;
class BrokerAnalysisNotifierBase;
struct BrokerAnalysisState;
struct BrokerStockEntry;
struct FloorSheetItem;
struct FloorSheetState;

// One trade of the stock page's floor sheet, as the table draws it.
struct DeskStockTradeRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString buyerId MEMBER buyerId)
    Q_PROPERTY(QString buyerName MEMBER buyerName)
    Q_PROPERTY(QString sellerId MEMBER sellerId)
    Q_PROPERTY(QString sellerName MEMBER sellerName)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
public:
    QString key; // the contract id
    QString time; // "11:05:00 AM" in Nepal, "-" without one
    QString buyerId;
    QString buyerName;
    QString sellerId;
    QString sellerName;
    double quantity = 0;
    double rate = 0;
    double amount = 0;

    static DeskStockTradeRow of(const FloorSheetItem &item);
    bool operator==(const DeskStockTradeRow &) const = default;
};

namespace deskstockfloor {

// The broker that leads one side of a day: id, name (may be empty) and its
// share of the day's shares in percent.
struct Leader {
    QString id;
    QString name;
    double share = 0;
    bool operator==(const Leader &) const = default;
};
enum class Side { buy, sell };

// A trade's instant: a full time stamp as Nepal time unless it names its
// zone; a clock alone on its business day in universal time.
std::optional<QDateTime> tradeInstant(const FloorSheetItem &item);
// "11:05:00 AM" on Nepal's clock, none without an instant.
std::optional<QString> tradeTime(const FloorSheetItem &item);
// The Nepal market day of the first trade that tells one.
std::optional<QDate> dayOf(const QList<FloorSheetItem> &items);
// "1 trade", "1,240 trades".
QString count(qint64 trades);
// A broker field's text as it may stand: up to three digits, else none.
std::optional<QString> brokerInput(const QString &text);

// The broker with the most shares on a side of a page's trades.
std::optional<Leader> fromTrades(const QList<FloorSheetItem> &items, Side side, qint64 dayShares);
// The broker with the most shares on a side of a broker analysis list.
std::optional<Leader> fromBrokers(const QList<BrokerStockEntry> &entries, Side side, qint64 dayShares);
// The day's leaders: from the page when it is the whole day, else from the
// stock's one-day broker analysis of the same day; none while filtered.
std::pair<std::optional<Leader>, std::optional<Leader>> leaders(
    const FloorSheetState &sheet, const BrokerAnalysisState *analysis);

// The server sort after a tap on the column of that label; the current one
// when the tap changes nothing.
std::optional<FloorSheetSort> sortAfterTap(const QString &label, const std::optional<FloorSheetSort> &current);
// The column label that shows the sort ("Time" for the server's order).
QString sortLabel(const std::optional<FloorSheetSort> &sort);

} // namespace deskstockfloor

// The floor sheet of the stock page's floor-sheet tab: the inputs of its
// toolbar (broker fields with their 600 ms debounce, the Nepali day), the
// header's sort as the server's, the pager, the day's figures and leaders.
// The trades, filters and sort live in the stock's floor-sheet notifier.
class DeskStockFloorSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *sheet READ sheet WRITE setSheet NOTIFY changed)
    Q_PROPERTY(QObject *analysis READ analysis WRITE setAnalysis NOTIFY changed)
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(QString buyerText READ buyerText WRITE setBuyerText NOTIFY changed)
    Q_PROPERTY(QString sellerText READ sellerText WRITE setSellerText NOTIFY changed)
    // The chosen Bikram Sambat day ("2081-04-05"), or "" for the latest.
    Q_PROPERTY(QString chosenDay READ chosenDay NOTIFY changed)
    Q_PROPERTY(QString pickerDay READ pickerDay NOTIFY changed)
    Q_PROPERTY(QString dayLabel READ dayLabel NOTIFY changed)
    Q_PROPERTY(QString dayTooltip READ dayTooltip NOTIFY changed)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool firstLoad READ firstLoad NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(bool timeShown READ timeShown NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(bool hasPager READ hasPager NOTIFY changed)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY changed)
    Q_PROPERTY(int totalPages READ totalPages NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
    Q_PROPERTY(bool canReset READ canReset NOTIFY changed)
    Q_PROPERTY(QString buyerFilter READ buyerFilter NOTIFY changed)
    Q_PROPERTY(QString sellerFilter READ sellerFilter NOTIFY changed)
    Q_PROPERTY(QString sortLabel READ sortLabel NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
    // The figures of the summary strip: {label, value, sub, tooltip, flex}.
    Q_PROPERTY(QVariantList stats READ stats NOTIFY changed)
    Q_PROPERTY(bool debouncing READ debouncing NOTIFY changed)
public:
    static constexpr int DebounceMs = 600;

    explicit DeskStockFloorSheetModel(QObject *parent = nullptr);
    // Tests drive the debounce and "today" with their own clock.
    explicit DeskStockFloorSheetModel(Clock &clock, QObject *parent = nullptr);
    ~DeskStockFloorSheetModel() override;

    QObject *sheet() const;
    void setSheet(QObject *sheet);
    QObject *analysis() const;
    void setAnalysis(QObject *analysis);
    GadgetList<DeskStockTradeRow> *rows() { return &m_rows; }
    const QString &buyerText() const { return m_buyerText; }
    // Refused unless up to three digits; a new text restarts the debounce.
    void setBuyerText(const QString &text);
    const QString &sellerText() const { return m_sellerText; }
    void setSellerText(const QString &text);
    QString chosenDay() const;
    QString pickerDay() const;
    QString dayLabel() const;
    QString dayTooltip() const;
    bool loading() const;
    bool firstLoad() const;
    bool failed() const;
    bool timeShown() const { return m_timeShown; }
    QString title() const;
    bool hasPager() const;
    int currentPage() const;
    int totalPages() const;
    bool canPrevious() const;
    bool canNext() const;
    bool canReset() const;
    QString buyerFilter() const;
    QString sellerFilter() const;
    QString sortLabel() const;
    bool sortAscending() const;
    const QVariantList &stats() const { return m_stats; }
    bool debouncing() const { return m_debounce != nullptr; }

    // The filters of the fields and the day, now.
    Q_INVOKABLE void apply();
    // Enter in a field, or its clear button (with "").
    Q_INVOKABLE void submitBuyer(const QString &text);
    Q_INVOKABLE void submitSeller(const QString &text);
    // A day from the Nepali date picker, or "" for the latest; applied at once.
    Q_INVOKABLE void chooseDay(const QString &bsDay);
    // A broker tag of a row: that broker into its field, applied at once.
    Q_INVOKABLE void filterBuyer(const QString &id);
    Q_INVOKABLE void filterSeller(const QString &id);
    // Fields, day, filters and sort cleared; page 1.
    Q_INVOKABLE void reset();
    // The current page again, filters and sort unchanged.
    Q_INVOKABLE void reload();
    Q_INVOKABLE void tapHeader(const QString &label);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();
    // The brokers tab's broker: shown in the fields at once, applied once the
    // notifier's own first load has finished.
    Q_INVOKABLE void handDown(const QString &buyer, const QString &seller);

    // The filters as they would be applied: none for empty.
    std::optional<QString> pendingBuyer() const;
    std::optional<QString> pendingSeller() const;
    std::optional<QString> pendingDate() const;

Q_SIGNALS:
    void changed();

private:
    Clock &clock() const;
    FloorSheetNotifier *notifier() const;
    void applySoon();
    void sheetChanged();
    void recompute();

    Clock *m_clock = nullptr;
    mutable std::shared_ptr<Clock> m_appClock;
    QPointer<FloorSheetNotifier> m_sheet;
    QPointer<BrokerAnalysisNotifierBase> m_analysis;
    QMetaObject::Connection m_sheetConnection;
    QMetaObject::Connection m_analysisConnection;
    GadgetList<DeskStockTradeRow> m_rows {&DeskStockTradeRow::key};
    QString m_buyerText;
    QString m_sellerText;
    QString m_bsDay; // the chosen Nepali day, "" for the latest
    std::unique_ptr<ClockTimer> m_debounce;
    bool m_handDownPending = false;
    bool m_timeShown = true;
    QVariantList m_stats;
};

} // namespace tessaron
