#pragma once

#include "market/models/portfoliorecords.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QString>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class Clock;
class PortfolioNotifier;
class TransactionRow;

// The field checks and the charges preview of the classic entry sheet.
namespace TransactionEntry {

// Plain decimal text, blanks around it ignored; none for anything else.
std::optional<Decimal> readNumber(const QString &text);
// Empty when valid.
QString unitsError(const QString &text);
QString priceError(const QString &text);
// Whether the sheet charges fees: a sell, or a buy from any source but an IPO.
bool chargesApply(TransactionType type, TransactionSource source);
// The commission field's text: the total of the buy or sell charges of
// units x price at two places, "0" when none apply or the amount is not
// above 0 (unreadable units or price count as 0).
QString commissionPreview(
    TransactionType type, TransactionSource source, const QString &unitsText, const QString &priceText);

} // namespace TransactionEntry

// Where the sheet's finished transaction goes: the transactions of its symbol.
class TransactionEntryTarget {
public:
    virtual ~TransactionEntryTarget() = default;
    virtual QCoro::Task<> addTransaction(StockTransaction transaction) = 0;
    virtual QCoro::Task<> updateTransaction(StockTransaction transaction) = 0;
};

// The state of the add or edit transaction sheet: the type, source, stock,
// texts, date and tax rate, the preview and the submission. QML declares it
// in the sheet (it then writes through the application's transactions); a
// test builds it over its own clock and target.
class TransactionEntryForm : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    Q_INTERFACES(QQmlParserStatus)
    Q_PROPERTY(QString portfolioId READ portfolioId WRITE setPortfolioId NOTIFY changed)
    Q_PROPERTY(bool editing READ editing NOTIFY changed)
    Q_PROPERTY(int type READ typeIndex WRITE setTypeIndex NOTIFY changed)
    Q_PROPERTY(int source READ sourceIndex WRITE setSourceIndex NOTIFY changed)
    Q_PROPERTY(QStringList sourceLabels READ sourceLabels CONSTANT)
    Q_PROPERTY(QString unitsText READ unitsText WRITE setUnitsText NOTIFY changed)
    Q_PROPERTY(QString priceText READ priceText WRITE setPriceText NOTIFY changed)
    Q_PROPERTY(QString customWaccText READ customWaccText WRITE setCustomWaccText NOTIFY changed)
    Q_PROPERTY(QString reason READ reason WRITE setReason NOTIFY changed)
    Q_PROPERTY(QString commissionText READ commissionText NOTIFY changed)
    // The commission as the field shows it, grouped as every amount.
    Q_PROPERTY(QString commissionShown READ commissionShown NOTIFY changed)
    Q_PROPERTY(QString dateText READ dateText NOTIFY changed)
    Q_PROPERTY(QDateTime date READ date NOTIFY changed)
    // The date's day in Nepal, "yyyy-MM-dd": where the date picker opens.
    Q_PROPERTY(QString day READ day NOTIFY changed)
    Q_PROPERTY(bool lowerCgt READ lowerCgt NOTIFY changed)
    Q_PROPERTY(QString unitsError READ unitsError NOTIFY changed)
    Q_PROPERTY(QString priceError READ priceError NOTIFY changed)
    Q_PROPERTY(QString symbol READ symbol NOTIFY changed)
    Q_PROPERTY(QString waccHint READ waccHint NOTIFY changed)
public:
    explicit TransactionEntryForm(QObject *parent = nullptr);
    TransactionEntryForm(Clock &clock, TransactionEntryTarget &target, QObject *parent = nullptr);
    ~TransactionEntryForm() override;

    void classBegin() override { }
    void componentComplete() override;

    // Edit mode: the fields of the recorded transaction.
    void startEdit(const StockTransaction &transaction);
    Q_INVOKABLE void startEditRow(const tessaron::TransactionRow &row);
    // The chosen stock's symbol; the sheet shows the rest of it.
    Q_INVOKABLE void chooseStock(const QString &symbol);
    // The day picked in the date picker (local midnight of a JS Date).
    Q_INVOKABLE void pickDay(const QDate &day);
    Q_INVOKABLE void chooseCgt(bool lower);
    // The current average cost of the stock, for the custom WACC hint: the
    // first loaded holding of the symbol, or a figure given here.
    void setHoldings(PortfolioNotifier *holdings);
    void setCurrentWacc(std::optional<Decimal> wacc);
    Q_INVOKABLE void setCurrentWaccText(const QString &wacc);

    // Validates; writes the transaction when the fields are valid and a stock
    // is chosen. {ok: bool, message: text}: ok with the success message, or
    // not ok with the error message (empty when only the fields are wrong).
    QCoro::Task<QVariantMap> submit();
    Q_INVOKABLE QCoro::QmlTask submitTask() { return submit(); }
    // The transaction the fields make, without checks.
    StockTransaction transaction() const;

    const QString &portfolioId() const { return m_portfolioId; }
    void setPortfolioId(const QString &id);
    bool editing() const { return m_existing.has_value(); }
    TransactionType type() const { return m_type; }
    int typeIndex() const { return int(m_type); }
    void setType(TransactionType type);
    void setTypeIndex(int index);
    TransactionSource source() const { return m_source; }
    int sourceIndex() const { return int(m_source); }
    void setSource(TransactionSource source);
    void setSourceIndex(int index);
    QStringList sourceLabels() const;
    const QString &unitsText() const { return m_units; }
    void setUnitsText(const QString &text);
    const QString &priceText() const { return m_price; }
    void setPriceText(const QString &text);
    const QString &customWaccText() const { return m_customWacc; }
    void setCustomWaccText(const QString &text);
    const QString &reason() const { return m_reason; }
    void setReason(const QString &text);
    const QString &commissionText() const { return m_commission; }
    QString commissionShown() const;
    QString dateText() const;
    const QDateTime &date() const { return m_date; }
    QString day() const;
    Decimal cgtRate() const { return m_cgtRate; }
    bool lowerCgt() const;
    // The field messages: none until a submission has checked the fields.
    QString unitsError() const { return m_validated ? TransactionEntry::unitsError(m_units) : QString(); }
    QString priceError() const;
    QString symbol() const;
    QString waccHint() const;

Q_SIGNALS:
    void changed();

private:
    void recalculate();
    std::optional<Decimal> heldWacc() const;

    Clock *m_clock = nullptr;
    TransactionEntryTarget *m_target = nullptr;
    std::unique_ptr<TransactionEntryTarget> m_ownTarget;
    std::shared_ptr<void> m_held; // what the QML form keeps alive
    QString m_portfolioId;
    std::optional<StockTransaction> m_existing;
    QString m_chosenSymbol;
    TransactionType m_type = TransactionType::Buy;
    TransactionSource m_source = TransactionSource::SecondaryBuy;
    QDateTime m_date;
    Decimal m_cgtRate = StockTransaction::defaultCgtRate();
    QString m_units;
    QString m_price;
    QString m_commission = QStringLiteral("0");
    QString m_reason;
    QString m_customWacc;
    std::optional<Decimal> m_currentWacc;
    QPointer<PortfolioNotifier> m_holdings;
    bool m_validated = false;
};

} // namespace tessaron
