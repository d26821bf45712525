#pragma once

#include "market/models/bulktransactionmodel.h"
#include "market/models/bulktransactionsresult.h"

#include <QHash>
#include <QList>
#include <QSet>
#include <QString>
#include <QVariantList>

#include <limits>
#include <optional>

namespace tessaron {

// One broker's part of a stock's bulk money: who, and how many rupees.
struct BulkBrokerAmount {
    QString brokerId;
    QString brokerName;
    double amount = 0;

    bool operator==(const BulkBrokerAmount &) const = default;
};

// One symbol's bulk deals of a day, summed.
struct BulkStockRollup {
    QString symbol;
    QString companyName; // of the symbol's first deal
    double totalAmount = 0;
    qint64 totalQuantity = 0;
    qint64 dealCount = 0;
    // The lowest rate above 0; stays infinite when no deal had one.
    double lowRate = std::numeric_limits<double>::infinity();
    double highRate = 0;
    // Rupees bought (sold) per broker id, in first-seen order.
    QList<BulkBrokerAmount> buyAmounts;
    QList<BulkBrokerAmount> sellAmounts;
    // Every deal writes its buyer's and seller's names: the last one wins.
    QHash<QString, QString> brokerNames;

    // The largest buyer (seller), the first seen winning a tie, with its
    // name from brokerNames.
    std::optional<BulkBrokerAmount> topBuyer() const;
    std::optional<BulkBrokerAmount> topSeller() const;

    // Deals with an empty symbol are skipped; largest total first.
    static QList<BulkStockRollup> of(const QList<BulkTransactionModel> &deals);
};

// One broker's bulk deals of a day on both sides.
struct BulkBrokerRollup {
    QString brokerId;
    QString brokerName; // as the deal that first named the broker gave it
    double boughtAmount = 0;
    double soldAmount = 0;
    qint64 buyCount = 0;
    qint64 sellCount = 0;
    QSet<QString> symbols; // either side; an empty symbol is one member

    qsizetype stocks() const { return symbols.size(); }

    // Largest bought plus sold first. A broker on both sides of one deal
    // counts it on both.
    static QList<BulkBrokerRollup> of(const QList<BulkTransactionModel> &deals);
};

struct BulkDaySummary {
    double totalAmount = 0;
    qint64 totalQuantity = 0;
    qint64 dealCount = 0;
    qint64 stockCount = 0; // distinct symbols; an empty one counts
    double medianAmount = 0;
    // The earliest deal of the largest amount, pointing into the list given
    // to of(): a hint asks whether a deal is this very record.
    const BulkTransactionModel *biggest = nullptr;

    // Server totals, when given, set the three totals; the median, the
    // biggest deal and the stock count always come from the deals.
    static BulkDaySummary of(
        const QList<BulkTransactionModel> &deals, const std::optional<BulkDayTotals> &totals = std::nullopt);
};

// One day's deals with everything computed from them, once. Not copied, so
// that the summary's biggest deal keeps pointing into `deals`.
class BulkDay {
public:
    BulkDay(std::optional<QString> date, QList<BulkTransactionModel> deals,
        const std::optional<BulkDayTotals> &totals = std::nullopt);
    BulkDay(const BulkDay &) = delete;
    BulkDay &operator=(const BulkDay &) = delete;

    const std::optional<QString> &date() const { return m_date; }
    const QList<BulkTransactionModel> &deals() const { return m_deals; }
    const BulkDaySummary &summary() const { return m_summary; }
    const QList<BulkStockRollup> &stockRollups() const { return m_stockRollups; }
    const QList<BulkBrokerRollup> &brokerRollups() const { return m_brokerRollups; }

private:
    std::optional<QString> m_date;
    QList<BulkTransactionModel> m_deals;
    BulkDaySummary m_summary;
    QList<BulkStockRollup> m_stockRollups;
    QList<BulkBrokerRollup> m_brokerRollups;
};

// In this order; the chips colour them success, red, info and secondary.
enum class BulkHintTone { good, bad, info, neutral };

struct BulkHint {
    QString text;
    BulkHintTone tone = BulkHintTone::neutral;

    bool operator==(const BulkHint &) const = default;
};

namespace bulkdeals {

// What is special about one deal: its rate against today's price, its size
// against the day, and a broker on both sides.
QList<BulkHint> bulkDealHints(
    const BulkTransactionModel &deal, std::optional<double> todaysPrice, const BulkDaySummary &summary);
// The hints as the chips read them: {text, tone}, the tone "good", "bad",
// "info" or "neutral".
QVariantList hintValues(const QList<BulkHint> &hints);
bool isSameBrokerDeal(const BulkTransactionModel &deal);
// "Bought 3.0x more than it sold" and the like.
QString bulkBrokerVerdict(const BulkBrokerRollup &broker);
// 3.04 -> "3.0", 12.4 -> "12": one decimal below 10, none from there.
QString ratioText(double value);
// "37%", "Under 1%", "0%" for a whole not above 0.
QString pctOf(double part, double whole);
// "Rs 1,234.50"
QString rate(double value);

// A deal's tags on the desktop: the day's biggest (of two or more deals), else
// its size against the median from 1.5 times up, then a broker on both sides.
// The short form names them "Biggest", "2.3x" and "Same broker"; the long form
// "Biggest of the day", "2.3x median" and "Same broker".
enum class BulkFlagTone { blue, secondary };
struct BulkFlag {
    QString text;
    BulkFlagTone tone = BulkFlagTone::blue;

    bool operator==(const BulkFlag &) const = default;
};
QList<BulkFlag> bulkDeskFlags(const BulkTransactionModel &deal, const BulkDaySummary &summary, bool longForm);
// The desktop's share of a whole: "0%" for a whole not above 0, "<1%" below
// one percent, else the whole percent (halves away from zero).
QString deskPctOf(double part, double whole);

} // namespace bulkdeals

} // namespace tessaron
