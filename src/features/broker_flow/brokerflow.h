#pragma once

#include <QJSValue>
#include <QList>
#include <QObject>
#include <QString>
#include <QVariant>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;
class QQuickItem;
Q_MOC_INCLUDE(<QQuickItem>)

namespace tessaron {

struct BrokerStockEntry;

// Which side of broker activity a list shows, in this order.
// QML: BrokerFlows.Buy; colours by BrokerFlowKit.flowColor.
namespace BrokerFlows {
Q_NAMESPACE
QML_ELEMENT
enum BrokerFlow { Buy, Holding, Sell };
Q_ENUM_NS(BrokerFlow)
// What each row of a broker list names.
enum BrokerRowSubject { Stock, Broker };
Q_ENUM_NS(BrokerRowSubject)
} // namespace BrokerFlows
using BrokerFlows::BrokerFlow;
using BrokerFlows::BrokerRowSubject;

// How a verdict reads: kept shares are good news, selling beyond buys bad.
enum class VerdictTone { Good, Bad, Neutral };

namespace brokerflow {

// "Example Capital Pvt. Ltd." -> "Example Capital"; at most three company-form
// suffixes go, and a name that would be left empty comes back unchanged.
QString shortBrokerName(const QString &name);
// A share count, never money: 1234567 -> "12.35 L", 7500 -> "7.5 K", 700 -> "700"; the sign is kept.
QString brokerShares(qint64 count);
// The one money style: 1234567 -> "Rs 12.35 L", 2500000000 -> "Rs 250.00 Cr", 950 -> "Rs 950".
QString brokerRupees(double amount);
// 123456.5 -> "1,23,456.50"
QString price(double value);

QString brokerVerdict(qint64 buyQty, qint64 sellQty);
VerdictTone verdictTone(qint64 buyQty, qint64 sellQty);
// The entry's part of the list's side in whole percent; nothing for a list
// of one, an empty side or a part that rounds to nothing.
std::optional<int> shareOfList(const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries);
// "12% of the buying": shareOfList in words.
std::optional<QString> brokerShareHint(
    const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries);
// Whether it sold dearer or cheaper than it bought; nothing unless it did both.
std::optional<QString> priceHint(const BrokerStockEntry &entry);
// The entry sheet's summary: the verdict, the share of the list and the prices.
QString entrySummary(const BrokerStockEntry &entry, BrokerFlow flow, const QList<BrokerStockEntry> &entries);
// "Buyer", "Holder", "Seller"
QString roleName(BrokerFlow flow);

// A buy-against-sell bar: each part's width in thousandths (neither part
// vanishes) and its percent label, empty when the part is too thin for one.
struct TugOfWar {
    int buyParts = 500;
    int sellParts = 500;
    QString buyLabel;
    QString sellLabel;
};
TugOfWar tugOfWar(qint64 buy, qint64 sell);
// The filled thousandths of a bar of value against maximum (0 when the
// maximum is none).
int magnitudeParts(qint64 value, qint64 maximum);

} // namespace brokerflow

// QML face of the kit. Entries are BrokerStockEntry values or objects with
// the same fields (buyQty, sellQty, buyAmt, sellAmt, qty, amount, avgRate).
class BrokerFlowKit : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit BrokerFlowKit(QQmlEngine *engine) : m_engine(engine) { }
    static BrokerFlowKit *create(QQmlEngine *engine, QJSEngine *) { return new BrokerFlowKit(engine); }

    Q_INVOKABLE static QString shortName(const QString &name) { return brokerflow::shortBrokerName(name); }
    Q_INVOKABLE static QString shares(double count);
    Q_INVOKABLE static QString rupees(double amount) { return brokerflow::brokerRupees(amount); }
    Q_INVOKABLE static QString price(double value) { return brokerflow::price(value); }
    Q_INVOKABLE static QString verdict(const QJSValue &entry);
    // "good", "bad" or "neutral"
    Q_INVOKABLE static QString verdictTone(const QJSValue &entry);
    // Empty when there is no hint.
    Q_INVOKABLE static QString shareHint(const QJSValue &entry, int flow, const QJSValue &entries);
    Q_INVOKABLE static QString summary(const QJSValue &entry, int flow, const QJSValue &entries);
    Q_INVOKABLE static QString roleName(int flow);
    // {buyParts, sellParts, buyLabel, sellLabel} of TugOfWarBar.
    Q_INVOKABLE static QVariantMap tugOfWar(double buy, double sell);
    Q_INVOKABLE static int magnitudeParts(double value, double maximum);

    // The share picture of a ranked list (brokershare.h); `dataTime` is a
    // date-time or nothing.
    Q_INVOKABLE static QString brokersTitle(int flow);
    Q_INVOKABLE static QString stocksTitle(int flow);
    Q_INVOKABLE static QString shareTitle(int flow, int subject, const QString &context);
    Q_INVOKABLE static QString shareKey(int flow, int subject, const QString &context, const QString &period,
        const QVariant &dataTime, const QJSValue &rows);
    Q_INVOKABLE static QString shareSummary(int flow, int subject, const QString &context, const QJSValue &rows,
        const QVariant &dataTime, const QString &link);
    Q_INVOKABLE static QString shareQty(double quantity);
    Q_INVOKABLE static QString shareAmount(double amount);
    Q_INVOKABLE static QString shareRowLabel(const QJSValue &row, int subject);
    Q_INVOKABLE static QString shareBarLabel(const QJSValue &row, int subject);
    // Empty without a date.
    Q_INVOKABLE static QString shareDataDate(const QVariant &dataTime);
    Q_INVOKABLE static QList<double> shareFractions(const QJSValue &rows);
    Q_INVOKABLE static double shareBarOpacity(int index);

    // Opens the entry sheet over the window of `context`; the promise gives
    // true when its action button closed it, and undefined otherwise. An
    // empty action label leaves the button out:
    //   BrokerFlowKit.showBrokerEntrySheet(page, "Open stock", "NABIL", row, flow, rows, 1, name, "#58")
    //       .then(acted => { if (acted === true) openStock() })
    Q_INVOKABLE QJSValue showBrokerEntrySheet(QQuickItem *context, const QString &actionLabel, const QString &subject,
        const QJSValue &entry, int flow, const QJSValue &entries, int rank, const QString &title,
        const QString &tag = QString());

    static BrokerStockEntry entryOf(const QJSValue &value);
    static QList<BrokerStockEntry> entriesOf(const QJSValue &value);

private:
    QQmlEngine *m_engine = nullptr;
};

} // namespace tessaron
