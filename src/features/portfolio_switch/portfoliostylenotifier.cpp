/*
 * Holds the current style for the running application and works out what a closed style sheet
 * leads to. The style is read from the store once, at construction; set() then changes it in
 * memory, signals and writes it. sheetOutcome() translates QML values for
 * portfolioStyleSheetOutcome(), which computes a result and switches nothing itself.
 */
#include "features/portfolio_switch/portfoliostylenotifier.h"

#include "core/storage/boxstore.h"

namespace tessaron {

PortfolioStyleSheetOutcome portfolioStyleSheetOutcome(
    PortfolioStyle current, std::optional<PortfolioStyle> result, bool mounted, bool fromPortfolioPage)
{
    // The empty message and path mean nothing to show and no page to replace.
    if (!result || *result == current || !mounted)
        return {current, {}, {}};
    PortfolioStyleSheetOutcome outcome {*result, {}, {}};
    outcome.message = *result == PortfolioStyle::classic ? QStringLiteral("Switched to the classic portfolio")
                                                         : QStringLiteral("Switched to the new portfolio");
    if (fromPortfolioPage)
        outcome.replaceWith = portfolioStylePath(*result);
    return outcome;
}

PortfolioStyleNotifier::PortfolioStyleNotifier(BoxStore &store, QObject *parent)
    : QObject(parent), m_store(store), m_style(PortfolioStyleStore::read(store))
{
}

QCoro::Task<> PortfolioStyleNotifier::set(PortfolioStyle style)
{
    if (style == m_style)
        co_return;
    // Changed and signalled before the writes, so listeners follow at once and a failed write does
    // not undo the switch in memory.
    m_style = style;
    Q_EMIT styleChanged();
    BoxStore &store = m_store; // the notifier lives as long as the application
    co_await PortfolioStyleStore::write(store, style);
    // A switch also settles the check-in, so its question does not follow.
    co_await PortfolioStyleStore::markCheckInDone(store);
}

QCoro::QmlTask PortfolioStyleNotifier::set(const QString &style)
{
    return set(portfolioStyleFromStorage(style));
}

QCoro::QmlTask PortfolioStyleNotifier::markCheckInDone()
{
    return PortfolioStyleStore::markCheckInDone(m_store);
}

QVariantMap PortfolioStyleNotifier::sheetOutcome(
    const QString &current, const QVariant &result, bool mounted, bool fromPortfolioPage) const
{
    // A dismissed sheet brings no value. Passed on as text it would read as fresh and move a
    // classic user to the new screen, so it stays empty here.
    std::optional<PortfolioStyle> closedWith;
    if (result.isValid() && !result.isNull() && result.canConvert<QString>() && !result.toString().isEmpty())
        closedWith = portfolioStyleFromStorage(result.toString());
    const auto outcome
        = portfolioStyleSheetOutcome(portfolioStyleFromStorage(current), closedWith, mounted, fromPortfolioPage);
    return {
        {QStringLiteral("style"), portfolioStyleStorageValue(outcome.style)},
        {QStringLiteral("message"), outcome.message},
        {QStringLiteral("replaceWith"), outcome.replaceWith},
    };
}

QString openPortfolioPath(const PortfolioStyleNotifier *notifier, const BoxStore &store)
{
    // The notifier goes first because its style changes before the write has ended.
    return portfolioStylePath(notifier ? notifier->style() : PortfolioStyleStore::read(store));
}

} // namespace tessaron

#include "moc_portfoliostylenotifier.cpp"
