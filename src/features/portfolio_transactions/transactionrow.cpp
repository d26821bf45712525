/*
 * Derives the display texts of one transaction from its stored record, choosing labels by type and
 * leaving number and date styles to TransactionFormat. Nothing is cached, so a text is built again
 * on each read.
 */
#include "features/portfolio_transactions/transactionrow.h"

#include "features/portfolio_transactions/transactionformat.h"

namespace tessaron {

QString TransactionRow::typeName() const
{
    return TransactionFormat::typeName(m_transaction.type);
}

QString TransactionRow::sourceTag() const
{
    // Both conditions are needed: the source is optional, and a bonus that carries one still shows
    // no tag.
    if (m_transaction.type != TransactionType::Buy || !m_transaction.source)
        return {};
    return TransactionFormat::sourceTag(*m_transaction.source);
}

QString TransactionRow::unitsLabel() const
{
    switch (m_transaction.type) {
    case TransactionType::Dividend: return QStringLiteral("Amount");
    case TransactionType::Bonus: return QStringLiteral("Bonus Units");
    default: return QStringLiteral("Number of Units");
    }
}

QString TransactionRow::units() const
{
    return TransactionFormat::units(m_transaction.units);
}

QString TransactionRow::priceLabel() const
{
    return m_transaction.type == TransactionType::Dividend ? QStringLiteral("Per Share")
                                                           : QStringLiteral("Price per Unit");
}

QString TransactionRow::price() const
{
    return TransactionFormat::money(m_transaction.price);
}

bool TransactionRow::showsTotal() const
{
    // Only tells the view whether to draw the total; total() itself does not check the type.
    return m_transaction.type == TransactionType::Buy || m_transaction.type == TransactionType::Sell;
}

QString TransactionRow::total() const
{
    // Commission is not part of this figure: 10 units at 250 with a commission of 15 still give a
    // total of 2,500.
    return TransactionFormat::money(m_transaction.units * m_transaction.price);
}

QString TransactionRow::commission() const
{
    return TransactionFormat::money(m_transaction.commission);
}

QString TransactionRow::shortDate() const
{
    return TransactionFormat::shortDate(m_transaction.date);
}

QString TransactionRow::longDate() const
{
    return TransactionFormat::longDate(m_transaction.date);
}

QString TransactionRow::deleteMessage() const
{
    return TransactionFormat::deleteMessage(m_transaction);
}

} // namespace tessaron

#include "moc_transactionrow.cpp"
