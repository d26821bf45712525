/*
 * Holds the dividend leaderboard page's state and formats its figures. The clock comes from the
 * constructor or, for an object made in QML, from the provider container once the component is
 * complete. Until there is one, the fiscal years are worked out from the system time.
 */
#include "features/home/dividendspage.h"

#include "core/base/clock.h"
#include "core/di/clockprovider.h"
#include "core/di/providerwatch.h"
#include "core/time/figureformat.h"
#include "core/time/markettime.h"

#include <QtQml/qqml.h>

namespace tessaron {

// On 10 August 2025 the newest is 2025, giving "2024/2025" back to "2021/2022"; on 10 June 2025
// the list starts at "2023/2024".
QStringList FiscalYearOptions::recentYears(const QDate &today)
{
    // The Nepali fiscal year runs from mid-July to mid-July.
    const int newest = today.month() >= 7 ? today.year() : today.year() - 1;
    QStringList years;
    for (int i = 0; i < 4; ++i)
        years.append(QString::number(newest - 1 - i) + QLatin1Char('/') + QString::number(newest - i));
    return years;
}

DividendLeaderboardPageState::DividendLeaderboardPageState(QObject *parent) : QObject(parent) { }

DividendLeaderboardPageState::DividendLeaderboardPageState(std::shared_ptr<Clock> clock, QObject *parent)
    : QObject(parent), m_clock(std::move(clock))
{
}

DividendLeaderboardPageState::~DividendLeaderboardPageState() = default;

void DividendLeaderboardPageState::componentComplete()
{
    ProviderContainer *container = ProviderWatchBase::container(qmlEngine(this));
    if (!container || m_clock)
        return;
    m_clock = container->read(clockProvider);
    // The years may have been read already with the system time, so readers are told to ask again.
    Q_EMIT fiscalYearsChanged();
}

void DividendLeaderboardPageState::setExpandedSymbol(const QString &symbol)
{
    if (symbol == m_expanded)
        return;
    m_expanded = symbol;
    Q_EMIT expandedSymbolChanged();
}

void DividendLeaderboardPageState::toggle(const QString &symbol)
{
    // An empty symbol means that no card is open.
    setExpandedSymbol(symbol == m_expanded ? QString() : symbol);
}

// Nepal is 5:45 ahead of UTC, so 18:30 UTC on 30 June is already 1 July there and moves the list
// on by a year.
QStringList DividendLeaderboardPageState::fiscalYears() const
{
    // The fiscal year turns on Nepal's date, whatever the device's zone.
    const QDateTime now = m_clock ? m_clock->now() : QDateTime::currentDateTimeUtc();
    return FiscalYearOptions::recentYears(MarketTime::toNepal(now).date());
}

QString DividendText::percentText(double value)
{
    return QString::number(value, 'f', 2) + QLatin1Char('%');
}

QString DividendText::priceText(double value)
{
    return FigureFormat::price(value);
}

} // namespace tessaron

#include "moc_dividendspage.cpp"
