/*
 * Runs the price-alert sheet as a coroutine and hands it a save callback that turns a failed save
 * into a message instead of an exception.
 */
#include "features/scanner_kit/deskquickviewalert.h"

#include "features/scanner_kit/deskquickview.h"

namespace tessaron {

namespace {

// Both arguments are taken by value, so they live in the coroutine's frame across the await.
QCoro::Task<> submitAlert(DeskPriceAlertHooks hooks, DeskAlertSubmission submission)
{
    bool saved = false;
    try {
        co_await hooks.addAlert(submission);
        saved = true;
    } catch (...) {
        // Told below; the sheet closes either way.
    }
    // Asked after the await, as the page can go meanwhile; without this hook it counts as shown.
    if (hooks.mounted && !hooks.mounted())
        co_return;
    if (saved && hooks.showSuccess)
        hooks.showSuccess(QStringLiteral("Alert set for ") + submission.symbol);
    else if (!saved && hooks.showError)
        hooks.showError(QStringLiteral("Could not save the alert. Try again."));
}

} // namespace

QCoro::Task<> deskOpenPriceAlert(DeskPriceAlertHooks hooks, QString name, QString symbol, double price)
{
    const StockModel initial = deskAlertStock(name, symbol, price);
    const QList<double> suggestions = deskAlertSuggestions(price);
    DeskPriceAlertHooks::Submit submit
        = [hooks](DeskAlertSubmission submission) { return submitAlert(hooks, std::move(submission)); };
    co_await hooks.openSheet(initial, suggestions, std::move(submit));
}

} // namespace tessaron
