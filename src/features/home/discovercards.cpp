/*
 * Keeps the fixed set of question cards and picks a rotating run of them for a carousel. The
 * choice depends only on the count, the seed and which titles are available, so equal inputs give
 * equal cards. A separate log lets a caller act on the first showing of a title and skip repeats.
 */
#include "features/home/discovercards.h"

#include <algorithm>
#include <cstdlib>

namespace tessaron {

const QList<DiscoverCard> &discoverCards()
{
    // Built once and returned by reference, valid for the rest of the program. Titles are matched
    // exactly against tool titles, so a changed letter cuts a card off from its tool, and
    // reordering changes which cards a seed picks.
    static const QList<DiscoverCard> cards {
        {QStringLiteral("Broker Dominance"), QStringLiteral("Who controls this stock?"),
            QStringLiteral("See if buyers or sellers are winning today.")},
        {QStringLiteral("Broker Activity"), QStringLiteral("Who is trading right now?"),
            QStringLiteral("See which brokers are busy and what they buy.")},
        {QStringLiteral("RSI Filter"), QStringLiteral("Which stocks look cheap?"),
            QStringLiteral("Find beaten down stocks before they bounce back.")},
        {QStringLiteral("Accumulation Distribution"), QStringLiteral("Is money coming in or going out?"),
            QStringLiteral("See the quiet buying and selling behind the price.")},
        {QStringLiteral("Price & Volume"), QStringLiteral("Is this move for real?"),
            QStringLiteral("Heavy buying may last. Light buying often fades.")},
        {QStringLiteral("Trending Stocks"), QStringLiteral("What is everyone watching?"),
            QStringLiteral("See where the crowd is going today.")},
        {QStringLiteral("Support & Resistance"), QStringLiteral("Where will it stop falling?"),
            QStringLiteral("See the levels a stock keeps bouncing off.")},
        {QStringLiteral("Broker Focus"), QStringLiteral("What does your broker buy?"),
            QStringLiteral("See the stocks they keep coming back to.")},
        {QStringLiteral("Candlestick Pattern"), QStringLiteral("What is the chart saying?"),
            QStringLiteral("We read the chart for you and show what it means.")},
        {QStringLiteral("Strong Trend"), QStringLiteral("Which stocks are really climbing?"),
            QStringLiteral("Find steady climbers, not one day jumps.")},
        {QStringLiteral("Top Brokers"), QStringLiteral("Who moved the most money?"),
            QStringLiteral("See the biggest brokers of the day.")},
        {QStringLiteral("Fundamental Scanner"), QStringLiteral("Which companies are strong?"),
            QStringLiteral("Look past the chart at real profit and numbers.")},
    };
    return cards;
}

QList<DiscoverCard> discoverCardsFor(
    int count, qint64 seed, const std::function<bool(const QString &title)> &isAvailable)
{
    QList<DiscoverCard> available;
    for (const DiscoverCard &card : discoverCards()) {
        // Filtering comes before the rotation so that unavailable cards leave no gaps in the run.
        // An empty function lets every card through.
        if (!isAvailable || isAvailable(card.title))
            available.append(card);
    }
    const qint64 n = available.size();
    // Must come before the remainders below, which would divide by zero when no card is available.
    if (n == 0 || count <= 0)
        return {};
    // The remainder of |seed| without overflowing on the most negative seed.
    const qint64 start = seed < 0 ? ((-(seed + 1)) % n + 1) % n : seed % n;
    // The cap keeps a card from appearing twice. With 12 cards, count 5 and seed 22, the start is
    // 10 and the picks are 10, 11, 0, 1, 2. Seed -7 with 5 cards starts at 2.
    const qint64 taken = std::min<qint64>(count, n);
    QList<DiscoverCard> chosen;
    chosen.reserve(taken);
    for (qint64 i = 0; i < taken; ++i)
        chosen.append(available[(start + i) % n]);
    return chosen;
}

bool DiscoverShownLog::markShown(const QString &title)
{
    if (m_shown.contains(title))
        return false;
    m_shown.append(title);
    return true;
}

} // namespace tessaron
