/*
 * Builds fixed sample portfolios, holdings and transactions in memory, with dates counted back
 * from the time the caller passes in. The two portfolio ids tie the functions together:
 * portfolios() hands them out, and the other two return rows only for ids they know.
 */
#include "market/repositories/portfoliomocks.h"

namespace tessaron::PortfolioMocks {

namespace {

// The text must parse as a decimal, since the result is dereferenced without a check; the callers
// pass literals from this file.
Decimal number(const char *text)
{
    return *Decimal::fromString(QString::fromLatin1(text));
}

const QString firstMock = QStringLiteral("mock_portfolio_1");
const QString secondMock = QStringLiteral("mock_portfolio_2");

PortfolioItem mockHolding(
    const QString &portfolioId, const char *symbol, const char *name, std::initializer_list<const char *> figures)
{
    // Figures in order: currentUnits, soldUnits, investment, wacc, soldValue,
    // dividend, lastTradedPrice, change, changePercentage, currentValue,
    // estimatedGainLoss, todaysGain, realGain, unrealGainLoss.
    PortfolioItem item;
    item.portfolioId = portfolioId;
    item.symbol = QString::fromLatin1(symbol);
    item.name = QString::fromLatin1(name);
    // Member pointers in the order of the figures, so the n-th text lands in the n-th member: for
    // NABIL the fourth, "1100", becomes wacc and the tenth, "11250", currentValue. A list may hold
    // at most these fourteen.
    Decimal PortfolioItem::*members[] = {&PortfolioItem::currentUnits, &PortfolioItem::soldUnits,
        &PortfolioItem::investment, &PortfolioItem::wacc, &PortfolioItem::soldValue, &PortfolioItem::dividend,
        &PortfolioItem::lastTradedPrice, &PortfolioItem::change, &PortfolioItem::changePercentage,
        &PortfolioItem::currentValue, &PortfolioItem::estimatedGainLoss, &PortfolioItem::todaysGain,
        &PortfolioItem::realGain, &PortfolioItem::unrealGainLoss};
    int index = 0;
    for (const char *figure : figures)
        item.*members[index++] = number(figure);
    return item;
}

} // namespace

QList<Portfolio> portfolios(const QDateTime &now)
{
    Portfolio first;
    first.id = firstMock;
    first.name = QStringLiteral("My Portfolio");
    first.createdAt = now.addDays(-30);
    first.isDefault = true;
    Portfolio second;
    second.id = secondMock;
    second.name = QStringLiteral("Long Term");
    second.createdAt = now.addDays(-15);
    return {first, second};
}

QList<PortfolioItem> holdings(const QString &portfolioId)
{
    if (portfolioId == firstMock) {
        // The figures agree with one another: 10 units at wacc 1100 make the investment 11000, at
        // the last price 1125 they are worth 11250, and the difference is the unrealised gain 250.
        return {
            mockHolding(firstMock, "NABIL", "Nabil Bank Limited",
                {"10", "5", "11000", "1100", "5600", "200", "1125", "15", "1.35", "11250", "250", "150", "200", "250"}),
            mockHolding(firstMock, "NCHL", "Nepal Clearing House Ltd",
                {"15", "0", "12750", "850", "0", "0", "850", "-10", "-1.16", "12750", "0", "-150", "0", "0"}),
        };
    }
    if (portfolioId == secondMock) {
        // With a last price of 0 the value is 0 too, so the whole investment, 20 units at 85,
        // shows as a loss of 1700.
        return {mockHolding(secondMock, "ACLBSL", "ACL BSL Pvt. Ltd.",
            {"20", "0", "1700", "85", "0", "0", "0", "0", "0", "0", "-1700", "0", "0", "-1700"})};
    }
    return {};
}

QList<StockTransaction> transactions(const QString &portfolioId, const QString &symbol, const QDateTime &now)
{
    if (portfolioId != firstMock || symbol != QLatin1String("NABIL"))
        return {};
    const struct {
        const char *id;
        TransactionType type;
        const char *units;
        const char *price;
        int daysAgo;
    } rows[] = {
        {"1", TransactionType::Buy, "10", "1100", 60},
        {"2", TransactionType::Buy, "5", "1000", 90},
        {"3", TransactionType::Sell, "5", "1120", 15},
        {"4", TransactionType::Dividend, "1", "200", 10},
    };
    // Rows keep the order written above, which is not by date: 60, 90, 15 and 10 days ago.
    QList<StockTransaction> list;
    for (const auto &row : rows) {
        StockTransaction transaction;
        transaction.id = QString::fromLatin1(row.id);
        transaction.symbol = symbol;
        transaction.portfolioId = portfolioId;
        transaction.type = row.type;
        transaction.units = number(row.units);
        transaction.price = number(row.price);
        transaction.date = now.addDays(-row.daysAgo);
        list.append(transaction);
    }
    return list;
}

} // namespace tessaron::PortfolioMocks
