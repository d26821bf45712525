/*
 * Wraps one transaction record as a value that QML can read property by property. The record is
 * the only state: plain fields are handed out directly, texts are computed from it on request, and
 * the shows... flags tell the view which lines to draw for this type.
 */
#pragma once

#include "market/models/portfoliorecords.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// One transaction as the history list and its detail sheet draw it: the
// record itself (for editing and deleting) and its texts.
class TransactionRow {
    // The properties are CONSTANT because a row has no setters or signals; a changed transaction
    // is shown by replacing the row.
    Q_GADGET
    QML_VALUE_TYPE(transactionRow)
    Q_PROPERTY(QString id READ id CONSTANT)
    Q_PROPERTY(QString symbol READ symbol CONSTANT)
    Q_PROPERTY(QString portfolioId READ portfolioId CONSTANT)
    Q_PROPERTY(int type READ typeIndex CONSTANT)
    Q_PROPERTY(QString typeName READ typeName CONSTANT)
    Q_PROPERTY(QString sourceTag READ sourceTag CONSTANT)
    Q_PROPERTY(QString unitsLabel READ unitsLabel CONSTANT)
    Q_PROPERTY(QString units READ units CONSTANT)
    Q_PROPERTY(bool showsPrice READ showsPrice CONSTANT)
    Q_PROPERTY(QString priceLabel READ priceLabel CONSTANT)
    Q_PROPERTY(QString price READ price CONSTANT)
    Q_PROPERTY(bool showsTotal READ showsTotal CONSTANT)
    Q_PROPERTY(QString total READ total CONSTANT)
    Q_PROPERTY(bool showsCommission READ showsCommission CONSTANT)
    Q_PROPERTY(QString commission READ commission CONSTANT)
    Q_PROPERTY(QString shortDate READ shortDate CONSTANT)
    Q_PROPERTY(QString longDate READ longDate CONSTANT)
    Q_PROPERTY(QString reason READ reason CONSTANT)
    Q_PROPERTY(QString deleteMessage READ deleteMessage CONSTANT)
public:
    // Gives a row around a default record, so the type can be created without a transaction.
    TransactionRow() = default;
    // Takes the record by value and moves it in, so the row owns its copy and does not depend on
    // the list it came from.
    explicit TransactionRow(StockTransaction transaction) : m_transaction(std::move(transaction)) { }

    const StockTransaction &transaction() const { return m_transaction; }
    const QString &id() const { return m_transaction.id; }
    const QString &symbol() const { return m_transaction.symbol; }
    const QString &portfolioId() const { return m_transaction.portfolioId; }
    // QML sees the enum's number, so reordering TransactionType changes what the views compare
    // against.
    int typeIndex() const { return int(m_transaction.type); }
    QString typeName() const;
    // A buy's source, empty otherwise.
    QString sourceTag() const;
    // "Amount", "Bonus Units" or "Number of Units" (the history row adds ": ").
    QString unitsLabel() const;
    QString units() const;
    // A bonus row draws no price, though price() would still return a text for it.
    bool showsPrice() const { return m_transaction.type != TransactionType::Bonus; }
    QString priceLabel() const;
    QString price() const;
    bool showsTotal() const;
    QString total() const;
    // A zero commission hides the line.
    bool showsCommission() const { return m_transaction.commission > Decimal(); }
    QString commission() const;
    QString shortDate() const;
    QString longDate() const;
    const QString &reason() const { return m_transaction.reason; }
    QString deleteMessage() const;

    // Compares the whole record, so a change in a field that is not displayed also makes two rows
    // unequal.
    friend bool operator==(const TransactionRow &, const TransactionRow &) = default;

private:
    StockTransaction m_transaction;
};

} // namespace tessaron
