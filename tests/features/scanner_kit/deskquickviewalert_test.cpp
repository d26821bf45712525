/*
 * Runs deskOpenPriceAlert from start to finish against hooks that record what they are given. The
 * sheet receives a stock and suggested levels and passes its saves to submit; these reach
 * addAlert, whose outcome becomes a success or error text unless the page is no longer mounted.
 * AlertWorld supplies the hooks and keeps the records, and each test waits for the whole task
 * before reading them.
 */
#include "asynctesting.h"
#include "features/scanner_kit/deskquickviewalert.h"
#include "market/models/stockmodel.h"

#include <gtest/gtest.h>
#include <qcorotimer.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// The alerts feature and the page, recorded: the sheet saves the levels it
// was offered (or 500 without any) once per entry of `saves`, each entry
// saying whether the backend takes it, then closes.
struct AlertWorld {
    QList<bool> saves {true};
    bool mounted = true;

    QList<StockModel> sheets;
    QList<QList<double>> offered;
    QList<DeskAlertSubmission> sent;
    QStringList successes;
    QStringList errors;
    int sheetClosed = 0;

    // The lambdas capture this, so the AlertWorld must outlive the task. Captures of a coroutine
    // lambda stay in the lambda object and aren't copied into the coroutine's frame, so the hooks
    // must also live until suspended calls have finished.
    DeskPriceAlertHooks hooks()
    {
        DeskPriceAlertHooks h;
        h.openSheet
            = [this](StockModel initial, QList<double> prices, DeskPriceAlertHooks::Submit submit) -> QCoro::Task<> {
            sheets.append(initial);
            offered.append(prices);
            // The sheet names the stock by its security name.
            DeskAlertSubmission save;
            save.symbol = initial.symbol;
            save.stockName = initial.securityName;
            save.alertType = QString::fromLatin1("target");
            save.prices = prices.isEmpty() ? QList<double>({500.0}) : prices;
            // Each save is awaited before the next begins. An exception leaving submit would end
            // the loop and skip the sheetClosed count, so that count shows whether failures are
            // handled inside submit.
            for (qsizetype i = 0; i < saves.size(); ++i)
                co_await submit(save);
            ++sheetClosed;
        };
        h.addAlert = [this](DeskAlertSubmission submission) -> QCoro::Task<> {
            // The number of earlier submissions picks the entry, so it has to be read before the
            // append. Past the end of saves the answer is acceptance.
            const bool accepted = saves.value(sent.size(), true);
            sent.append(submission);
            co_await QCoro::sleepFor(std::chrono::milliseconds(1)); // answered later, as the backend would
            if (!accepted)
                throw std::runtime_error("status 500");
            co_return;
        };
        h.mounted = [this] { return mounted; };
        h.showSuccess = [this](const QString &text) { successes.append(text); };
        h.showError = [this](const QString &text) { errors.append(text); };
        return h;
    }
};

} // namespace

TEST(DeskPriceAlert, SheetStartsFromTheStockAndASuggestionAboveThePrice)
{
    const struct {
        const char *name;
        double price;
        QList<double> offered;
        const char *stockName;
    } cases[] = {
        {"Nabil Bank Limited", 200, {210.0}, "Nabil Bank Limited"},
        {"", 0, {}, "NABIL"}, // no price: no level; no name: the symbol
    };
    for (const auto &c : cases) {
        AlertWorld world;
        test::waitFor(deskOpenPriceAlert(world.hooks(), QString::fromLatin1(c.name), "NABIL", c.price));
        ASSERT_EQ(world.sheets.size(), 1);
        EXPECT_EQ(world.sheets[0].symbol, "NABIL");
        EXPECT_EQ(world.sheets[0].securityName, c.stockName);
        EXPECT_EQ(world.sheets[0].ltp, c.price);
        EXPECT_EQ(world.offered[0], c.offered) << c.price;
        ASSERT_EQ(world.sent.size(), 1);
        EXPECT_EQ(world.sent[0].stockName, c.stockName);
        EXPECT_EQ(world.successes, QStringList {"Alert set for NABIL"});
    }
}

TEST(DeskPriceAlert, ARejectedSaveIsToldAndTheSheetStillCloses)
{
    AlertWorld world;
    // The first save fails and the second succeeds within the same sheet, so one text of each kind
    // is expected.
    world.saves = {false, true};
    test::waitFor(deskOpenPriceAlert(world.hooks(), "Nabil Bank Limited", "NABIL", 540.5));
    EXPECT_EQ(world.sent.size(), 2);
    EXPECT_EQ(world.errors, QStringList {"Could not save the alert. Try again."});
    EXPECT_EQ(world.successes, QStringList {"Alert set for NABIL"});
    EXPECT_EQ(world.sheetClosed, 1);
}

TEST(DeskPriceAlert, NoSnackBarOnceThePageIsGone)
{
    // Both outcomes are tried because each has its own text to hold back. The alert is still sent.
    for (const bool accepted : {true, false}) {
        AlertWorld world;
        world.saves = {accepted};
        world.mounted = false;
        test::waitFor(deskOpenPriceAlert(world.hooks(), "Nabil Bank Limited", "NABIL", 540.5));
        EXPECT_EQ(world.sent.size(), 1);
        EXPECT_TRUE(world.successes.isEmpty());
        EXPECT_TRUE(world.errors.isEmpty());
        EXPECT_EQ(world.sheetClosed, 1);
    }
}
