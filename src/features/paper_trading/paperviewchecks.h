#pragma once

#include <QObject>
#include <QString>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class Decimal;

// The checks and previews that the paper-trading dialog, terminal and trade
// sheet run before an order leaves the page, in exact decimals.
namespace paperchecks {

// A typed number ("5", "5.", ".5"); none for "", "." or anything else.
std::optional<Decimal> readTyped(const QString &text);

// The set-capital amount: "" when 10000 to 1000000 (both included), else
// the message for the field. Commas are ignored.
QString capitalError(const QString &text);

// The terminal's order checks, first failing one wins; "" when the order may go.
struct TerminalOrder {
    bool hasStock = false;
    bool marketOpen = false;
    QString quantityText;
    bool isLimit = true;
    QString priceText;
    double lowPrice = 0; // of the stock as picked
    double highPrice = 0;
};
QString terminalError(const TerminalOrder &order);

// The trade sheet's checks (first failing one wins); "" when valid.
struct SheetOrder {
    bool isBuy = true;
    QString quantityText;
    bool hasSelection = false;
    double availableUnits = 0; // sellable units, else the holding's units
    double requiredAmount = 0; // the preview's net amount, else quantity x price
    double balance = 0;
    // The sellable units could not be read: a sale waits for them.
    bool sellableUnread = false;
};
// The sale held back while the sellable units are unread.
extern const char *const sellableUnreadText;
QString sheetError(const SheetOrder &order);

} // namespace paperchecks

// QML: PaperChecks.capitalError(text) and the rest.
class PaperViewChecks : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(PaperChecks)
    QML_SINGLETON
public:
    using QObject::QObject;

    // The typed number as a number, 0 when unreadable.
    Q_INVOKABLE double typedNumber(const QString &text) const;
    // The longest leading part of `text` that reads as digits, one point,
    // digits: "12a" -> "12", "1.2.3" -> "1.2", "1,000" -> "1".
    Q_INVOKABLE QString decimalInput(const QString &text) const;
    Q_INVOKABLE QString capitalError(const QString &text) const;
    Q_INVOKABLE double capitalAmount(const QString &text) const;
    Q_INVOKABLE QString terminalError(bool hasStock, bool marketOpen, const QString &quantityText, bool isLimit,
        const QString &priceText, double lowPrice, double highPrice) const;
    Q_INVOKABLE QString sheetError(bool isBuy, const QString &quantityText, bool hasSelection, double availableUnits,
        double requiredAmount, double balance, bool sellableUnread = false) const;
    // The brokerage as a per cent of the amount, two decimals ("0.36"); 0.00
    // for an amount not above 0.
    Q_INVOKABLE QString brokerageRate(double brokerage, double amount) const;
    // part / whole x 100 with `decimals` places ("-12.50"), of |part| when
    // `absolute`; "0.00" (to the places) for a whole not above 0.
    Q_INVOKABLE QString percentText(double part, double whole, int decimals, bool absolute = false) const;
    // a x b and a - b, exact: the sheet's totals and "Balance after trade".
    Q_INVOKABLE double times(double a, double b) const;
    Q_INVOKABLE double minus(double a, double b) const;
};

} // namespace tessaron
