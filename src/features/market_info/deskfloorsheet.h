#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"

#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class FloorSheetNotifier;
struct FloorSheetItem;
struct FloorSheetSort;

// One trade of the desktop floor sheet, with its number on the whole result.
struct DeskFloorRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int number MEMBER number)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString companyName MEMBER companyName)
    Q_PROPERTY(QString buyerId MEMBER buyerId)
    Q_PROPERTY(QString buyerName MEMBER buyerName)
    Q_PROPERTY(QString sellerId MEMBER sellerId)
    Q_PROPERTY(QString sellerName MEMBER sellerName)
    Q_PROPERTY(double quantity MEMBER quantity)
    Q_PROPERTY(double rate MEMBER rate)
    Q_PROPERTY(double amount MEMBER amount)
    Q_PROPERTY(QString time MEMBER time)
public:
    QString key; // contract id ":" symbol
    int number = 0;
    QString symbol;
    QString companyName;
    QString buyerId;
    QString buyerName;
    QString sellerId;
    QString sellerName;
    double quantity = 0;
    double rate = 0;
    double amount = 0;
    QString time; // "1:05:09 PM" in Nepal, or ""

    static DeskFloorRow of(const FloorSheetItem &item, qint64 number);
    bool operator==(const DeskFloorRow &) const = default;
};

namespace deskfloor {

// A broker's member number as typed: whole digits only, at most six of
// them; anything else is refused rather than cut or cast.
std::optional<QString> brokerNumber(const QString &text);
// "1:05:09 PM", Nepal's clock of a trade; "" when it has no time.
QString timeText(const FloorSheetItem &item);

// The table's columns in order: "#", Stock, Buyer, Seller, Shares, Rate,
// Amount and, when it fits and some trade has a time, Time.
struct Columns {
    bool time = false;
    double scale = 1;
};
Columns columns(double width, bool anyTime);

// The sort field of a column, or -1 ("#", Time).
int sortFieldOf(int column);
// A header tap: the same field flips, another starts ascending for Stock
// and descending for the rest; none for a column without a field.
std::optional<FloorSheetSort> headerTap(const std::optional<FloorSheetSort> &current, int column);
// "Buyer 45  ·  Seller 12", or "".
QString caption(const QString &buyer, const QString &seller);

} // namespace deskfloor

// The desktop floor sheet: the market-wide notifier's page of trades with the
// page's pending filters, its sort by the header and the pager.
class DeskFloorSheetModel : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool loading READ loading NOTIFY changed)
    Q_PROPERTY(bool failed READ failed NOTIFY changed)
    Q_PROPERTY(QString buyerText READ buyerText WRITE setBuyerText NOTIFY changed)
    Q_PROPERTY(QString sellerText READ sellerText WRITE setSellerText NOTIFY changed)
    Q_PROPERTY(QString buyerError READ buyerError NOTIFY changed)
    Q_PROPERTY(QString sellerError READ sellerError NOTIFY changed)
    // The picked Bikram Sambat day ("2081-05-07"), or "" for the latest.
    Q_PROPERTY(QString pendingDay READ pendingDay WRITE setPendingDay NOTIFY changed)
    Q_PROPERTY(QString pendingDayLabel READ pendingDayLabel NOTIFY changed)
    Q_PROPERTY(int resetGeneration READ resetGeneration NOTIFY changed)
    Q_PROPERTY(bool canApply READ canApply NOTIFY changed)
    Q_PROPERTY(QString appliedDate READ appliedDate NOTIFY changed)
    Q_PROPERTY(bool hasSummary READ hasSummary NOTIFY changed)
    Q_PROPERTY(QString trades READ trades NOTIFY changed)
    Q_PROPERTY(QString shares READ shares NOTIFY changed)
    Q_PROPERTY(QString amount READ amount NOTIFY changed)
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString caption READ caption NOTIFY changed)
    Q_PROPERTY(QString pageText READ pageText NOTIFY changed)
    Q_PROPERTY(bool canPrevious READ canPrevious NOTIFY changed)
    Q_PROPERTY(bool canNext READ canNext NOTIFY changed)
    Q_PROPERTY(double tableWidth READ tableWidth WRITE setTableWidth NOTIFY changed)
    Q_PROPERTY(bool timeShown READ timeShown NOTIFY changed)
    Q_PROPERTY(double scale READ scale NOTIFY changed)
    Q_PROPERTY(int sortIndex READ sortIndex NOTIFY changed)
    Q_PROPERTY(bool sortAscending READ sortAscending NOTIFY changed)
public:
    explicit DeskFloorSheetModel(QObject *parent = nullptr);
    ~DeskFloorSheetModel() override;

    GadgetList<DeskFloorRow> *rows() { return &m_rows; }
    bool loading() const;
    bool failed() const;
    const QString &buyerText() const { return m_buyerText; }
    void setBuyerText(const QString &text);
    const QString &sellerText() const { return m_sellerText; }
    void setSellerText(const QString &text);
    QString buyerError() const;
    QString sellerError() const;
    const QString &pendingDay() const { return m_pendingDay; }
    void setPendingDay(const QString &day);
    QString pendingDayLabel() const;
    int resetGeneration() const { return m_generation; }
    bool canApply() const;
    QString appliedDate() const;
    bool hasSummary() const;
    QString trades() const;
    QString shares() const;
    QString amount() const;
    QString title() const;
    QString caption() const;
    QString pageText() const;
    bool canPrevious() const;
    bool canNext() const;
    double tableWidth() const { return m_tableWidth; }
    void setTableWidth(double width);
    bool timeShown() const { return m_columns.time; }
    double scale() const { return m_columns.scale; }
    int sortIndex() const;
    bool sortAscending() const;

    Q_INVOKABLE void apply();
    // Clears the pending filters and reloads page 1 without filters or sort.
    Q_INVOKABLE void reset();
    Q_INVOKABLE void tapColumn(int column);
    Q_INVOKABLE void previousPage();
    Q_INVOKABLE void nextPage();

    // The pending filters as the notifier takes them: broker numbers and the
    // Gregorian day ("yyyy-MM-dd"); "" for none.
    QString pendingBuyer() const;
    QString pendingSeller() const;
    QString pendingDate() const;

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<FloorSheetNotifier> m_sheet;
    GadgetList<DeskFloorRow> m_rows {&DeskFloorRow::key};
    QString m_buyerText;
    QString m_sellerText;
    QString m_pendingDay;
    int m_generation = 0;
    double m_tableWidth = 0;
    deskfloor::Columns m_columns;
};

} // namespace tessaron
