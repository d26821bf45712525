/*
 * Builds a repeatable account history out of the simulated market. draw picks a few securities and
 * drafts each one's rows in day order while counting the units held, then merges all drafts by day
 * and works out the running balances again from the rows. The two counts have to agree, so units
 * that have no row must be added on both sides.
 */
#include "standin/depository/depositoryhistory.h"

#include "standin/market/marketrandom.h"
#include "standin/market/marketservice.h"

#include <QMap>

#include <algorithm>

namespace tessaron::standin {

namespace {

// The account's symbols; the last one lacks its oldest purchase.
const char *const Symbols[] = {"DEUBL", "SAGBL", "PHEBL"};
constexpr int ExtraSymbols = 2;
constexpr int BuysPerSymbol = 40;
constexpr int SpanDays = 700; // trading days the history reaches back

struct Draft {
    QString script;
    QString scriptDesc;
    int day = 0; // index into the market's days
    int quantity = 0;
    bool credit = true;
    QString historyDesc;
};

// Both numbers come from one draw, so TD repeats the end of TXID: 123456789012 gives TD:789012 and
// TXID:56789012.
QString tradeDesc(bool credit, std::uint64_t number)
{
    return QStringLiteral("%1 TD:%2 TXID:%3 CM:13700")
        .arg(credit ? QStringLiteral("ON-CR") : QStringLiteral("ON-DR"))
        .arg(number % 1000000)
        .arg(number % 100000000);
}

} // namespace

DepositoryAccountHistory DepositoryAccountHistory::draw(MarketService &market)
{
    MarketData &data = market.data();
    const auto &securities = data.universe().securities();
    QList<int> picked;
    for (const char *symbol : Symbols) {
        const int index = data.universe().indexOfSymbol(QString::fromLatin1(symbol));
        if (index >= 0)
            picked.append(index);
    }
    // Fills up to five picks from the start of the universe, which also replaces a symbol that it
    // lacks.
    for (int i = 0; i < data.universe().firstLateListing() && picked.size() < int(std::size(Symbols)) + ExtraSymbols;
         ++i) {
        if (!picked.contains(i))
            picked.append(i);
    }

    // Index 100 gives 99; an index of 0 or less gives day 0.
    const int lastDay = std::max(1, data.dayIndex(market.marketDay())) - 1; // the day before the market day
    const int firstDay = std::max(0, lastDay - SpanDays);
    // One generator serves all symbols in turn, so adding or dropping a draw changes what is drawn
    // after it.
    MarketRandom random(MarketRandom::derive(data.seed(), QStringLiteral("depository-demo")));
    QList<Draft> drafts;
    DepositoryAccountHistory history;

    for (qsizetype k = 0; k < picked.size(); ++k) {
        const Security &security = securities[std::size_t(picked[k])];
        const std::vector<DailyBar> &bars = data.bars(picked[k]);
        const QString desc = security.companyName;
        // With five picks this is k = 4, one of those filled in from the universe.
        const bool mismatched = k == picked.size() - 1;
        int held = 0;
        auto add = [&](int day, int quantity, bool credit, const QString &text) {
            drafts.append({security.symbol, desc, day, quantity, credit, text});
            held += credit ? quantity : -quantity;
        };
        // A day with a close, at or after the one asked for.
        auto tradingDay = [&](int day) {
            while (day < lastDay && (std::size_t(day) >= bars.size() || bars[std::size_t(day)].close <= 0))
                ++day;
            return day;
        };

        int day = firstDay + random.below(40);
        // k decides which kinds of rows a symbol gets. Of five picks, 0 and 3 start with an
        // offering, 1 and 4 get rights, 0, 2 and 3 get a bonus, and 1 gets the transfer.
        if (k % 3 == 0)
            add(day, 10 * (1 + random.below(3)), true, QStringLiteral("INITIAL PUBLIC OFFERING 00%1").arg(day));
        if (mismatched) {
            // Bought before the history starts: in the balance, not the rows.
            history.mismatchedSymbol = security.symbol;
            history.missingUnits = 50;
            held += history.missingUnits;
        }
        // Spreads the purchases over the days left: 680 days give 680 / 48 = 14. It is at least 1,
        // so that the bound 2 * step is never 0.
        const int step = std::max(1, (lastDay - day) / (BuysPerSymbol + 8));
        for (int i = 0; i < BuysPerSymbol; ++i) {
            day = tradingDay(std::min(lastDay, day + 1 + random.below(2 * step)));
            add(day, 10 * (1 + random.below(10)), true, tradeDesc(true, random.next()));
            // Sales can follow purchases 7, 14, 21, 28 and 35. More than 20 held makes held / 20
            // at least 1; with 95 held the bound is 4.
            if (i % 7 == 6 && held > 20) {
                day = tradingDay(std::min(lastDay, day + 1));
                add(day, 10 * (1 + random.below(held / 20)), false, tradeDesc(false, random.next()));
            }
            if (i == BuysPerSymbol / 2 && k % 3 == 1) {
                add(day, std::max(1, held / 10), true, QStringLiteral("CA-Rights %1 RIGHT SHARE").arg(day));
            }
        }
        if (k % 3 != 1)
            add(std::min(lastDay, day + 1), std::max(1, held / 10), true,
                QStringLiteral("CA-Bonus %1 BONUS SHARE").arg(day));
        if (k == 1) {
            // Out and in have the same day and cancel out; the stable sort below keeps the way out
            // first.
            const int moved = std::max(1, held / 4);
            add(std::min(lastDay, day + 2), moved, false, QStringLiteral("DEMAT TRANSFER OUT TO 1301370000099999"));
            add(std::min(lastDay, day + 2), moved, true, QStringLiteral("DEMAT TRANSFER IN FROM 1301370000099999"));
        }
        if (held > 0)
            history.balances.append({security.symbol, held});
    }

    // Oldest first for the running balance; each symbol's order as drawn.
    std::stable_sort(drafts.begin(), drafts.end(), [](const Draft &a, const Draft &b) { return a.day < b.day; });
    QMap<QString, int> running;
    // Makes this symbol's newest balance equal its entry in balances. With 50 units missing, a
    // first purchase of 30 shows a balance of 80.
    if (!history.mismatchedSymbol.isEmpty())
        running[history.mismatchedSymbol] = history.missingUnits;
    const auto &days = data.days();
    for (const Draft &draft : drafts) {
        int &balance = running[draft.script];
        balance += draft.credit ? draft.quantity : -draft.quantity;
        history.movements.append({draft.script, draft.scriptDesc, days[std::size_t(draft.day)], draft.quantity,
            draft.credit, draft.historyDesc, balance});
    }
    // Reversing, unlike a sort by falling date, also turns the rows within a day, so each balance
    // still follows from the same symbol's next older row.
    std::reverse(history.movements.begin(), history.movements.end());
    std::sort(history.balances.begin(), history.balances.end());
    return history;
}

} // namespace tessaron::standin
