#include "features/portfolio_v3/pv3display.h"

#include "market/portfolio/dividendmatching.h"
#include "market/portfolio/holdingengine.h"
#include "market/portfolio/pv3format.h"

namespace tessaron::Pv3Display {

int changeSign(const std::optional<Decimal> &value)
{
    if (!value || value->isZero())
        return 0;
    return value->isNegative() ? -1 : 1;
}

StockTransaction dividendTransaction(const DividendEstimate &estimate, const QString &portfolioId, const QDateTime &now)
{
    StockTransaction t;
    t.symbol = estimate.symbol;
    t.portfolioId = portfolioId;
    t.type = TransactionType::Dividend;
    t.units = estimate.units;
    t.price = estimate.units > Decimal() ? estimate.netCash() / estimate.units : Decimal();
    t.date = estimate.bookClosure().value_or(now);
    t.commission = Decimal();
    t.reason = QStringLiteral("Dividend ") + estimate.fiscalYear();
    t.source = std::nullopt;
    t.cgtRate = StockTransaction::defaultCgtRate();
    t.customWacc = std::nullopt;
    return t;
}

QString removeHoldingText(const QString &symbol, qsizetype count)
{
    return QStringLiteral("This deletes all %1 transaction%2 for %3. This cannot be undone.")
        .arg(count)
        .arg(count == 1 ? QString() : QStringLiteral("s"), symbol);
}

std::optional<QString> syncAddedText(std::optional<int> added)
{
    if (!added || *added <= 0)
        return std::nullopt;
    if (*added == 1)
        return QStringLiteral("Added 1 transaction from MeroShare");
    return QStringLiteral("Added %1 transactions from MeroShare").arg(*added);
}

QString alertStartPrice(Decimal ltp)
{
    if (!(ltp > Decimal()))
        return {};
    return (ltp * Decimal::fromString(u"1.1").value()).toFixed(0);
}

QString homeTitleFor(const QString &name)
{
    const QString title = Pv3Format::titleCase(name.trimmed());
    if (title.isEmpty())
        return QStringLiteral("Your Portfolio");
    if (title.toLower().contains(QLatin1String("portfolio")))
        return title;
    if (title.endsWith(QLatin1Char('s')) || title.endsWith(QLatin1Char('S')))
        return title + QStringLiteral("' Portfolio");
    return title + QStringLiteral("'s Portfolio");
}

QString countOf(qsizetype count, const QString &one, const QString &many)
{
    return QString::number(count) + QLatin1Char(' ') + (count == 1 ? one : many);
}

} // namespace tessaron::Pv3Display
