/*
 * Connects a price-alert flow written as a coroutine to a sheet that QML shows. open() gives the
 * shared flow a set of hooks; the openSheet hook stores the flow's submit callback in m_sheet,
 * emits sheetRequested and suspends until sheetClosed() resumes it. Between those two points
 * save() reaches the callback through the same m_sheet, and outside them it does nothing. The
 * hooks hold this object and the page by QPointer, so a hook called after either is gone finds
 * null.
 */
#include "features/target_alerts/targetalertquickadd.h"

#include "features/scanner_kit/deskquickviewalert.h"
#include "kits/snackbar/snackbarextension.h"
#include "market/models/stockmodel.h"

#include <QMetaMethod>

#include <stdexcept>

namespace tessaron {

// The state of one open sheet. It is shared because sheetClosed() drops m_sheet while the
// suspended wait, or a save still running, goes on using it.
struct TargetAlertQuickAdd::SheetWait {
    DeskPriceAlertHooks::Submit submit;
    bool closed = false;
    std::coroutine_handle<> waiter;
};

namespace {

// Suspends until the sheet closes. `keep` owns the SheetWait that both raw pointers point into, so
// they stay valid for as long as the coroutine is suspended.
struct QuickSheetAwaiter {
    std::shared_ptr<void> keep;
    bool *closed;
    std::coroutine_handle<> *waiter;
    // True when the sheet closed before the wait began; suspending then would leave nobody to
    // resume the coroutine.
    bool await_ready() const noexcept { return *closed; }
    void await_suspend(std::coroutine_handle<> handle) noexcept { *waiter = handle; }
    void await_resume() const noexcept { }
};

} // namespace

QCoro::Task<> addSubmittedAlert(TargetAlertNotifier &alerts, DeskAlertSubmission submission)
{
    const auto type = targetAlertTypeFromWire(submission.alertType);
    if (!type)
        throw std::invalid_argument("Unknown alert type");
    QList<Decimal> prices;
    for (const double price : submission.prices) {
        const auto exact = Decimal::fromDouble(price);
        if (!exact)
            throw std::invalid_argument("Invalid price");
        prices.append(*exact);
    }
    co_await alerts.addAlert(submission.symbol, submission.stockName, *type, prices);
}

TargetAlertQuickAdd::TargetAlertQuickAdd(TargetAlertNotifier &alerts, AppSnackBar &snackBar, QObject *parent)
    : QObject(parent), m_alerts(alerts), m_snackBar(snackBar)
{
}

TargetAlertQuickAdd::~TargetAlertQuickAdd()
{
    // Resumes a flow that is still waiting, which would otherwise stay suspended for good. In the
    // destructor's body the members are still alive for whatever the flow does next.
    sheetClosed();
}

DeskPriceAlertHooks TargetAlertQuickAdd::hooks(QPointer<QObject> page)
{
    DeskPriceAlertHooks h;
    QPointer<TargetAlertQuickAdd> self(this);
    h.openSheet
        = [self, page](StockModel initial, QList<double> prices, DeskPriceAlertHooks::Submit submit) -> QCoro::Task<> {
        if (!self)
            co_return;
        const QVariantMap stock {{QStringLiteral("symbol"), initial.symbol},
            {QStringLiteral("securityName"), initial.securityName},
            {QStringLiteral("companyName"), initial.companyName}};
        QVariantList suggested;
        for (const double p : prices)
            suggested.append(p);
        self->m_sheet = std::make_shared<SheetWait>();
        // Stored before the request goes out, so a save made from inside the signal's handler
        // already finds it.
        self->m_sheet->submit = std::move(submit);
        co_await self->waitForSheet(page.data(), stock, suggested);
    };
    h.addAlert = [self](DeskAlertSubmission submission) -> QCoro::Task<> {
        if (!self)
            throw std::runtime_error("The alerts are gone");
        co_await addSubmittedAlert(self->m_alerts, std::move(submission));
    };
    h.mounted = [page] { return !page.isNull(); };
    h.showSuccess = [self](const QString &text) {
        if (self)
            SnackBarExtension::showSuccessSnackBar(&self->m_snackBar, text);
    };
    h.showError = [self](const QString &text) {
        if (self)
            SnackBarExtension::showErrorSnackBar(&self->m_snackBar, text);
    };
    return h;
}

QCoro::Task<> TargetAlertQuickAdd::waitForSheet(QObject *page, QVariantMap stock, QVariantList prices)
{
    // A copy of its own, because a handler may call sheetClosed() during the emit and so clear
    // m_sheet.
    const auto sheet = m_sheet;
    Q_EMIT sheetRequested(page, stock, prices);
    static const QMetaMethod requested = QMetaMethod::fromSignal(&TargetAlertQuickAdd::sheetRequested);
    if (!isSignalConnected(requested))
        sheet->closed = true; // no host to show it
    QuickSheetAwaiter awaiter {sheet, &sheet->closed, &sheet->waiter};
    co_await awaiter;
}

QCoro::QmlTask TargetAlertQuickAdd::open(QObject *page, const QString &name, const QString &symbol, double price)
{
    return deskOpenPriceAlert(hooks(QPointer<QObject>(page)), name, symbol, price);
}

QCoro::QmlTask TargetAlertQuickAdd::save(
    const QString &symbol, const QString &stockName, const QString &alertType, const QVariantList &prices)
{
    // Captures nothing: the parameters are moved into the coroutine's frame, so they outlive both
    // this lambda and save().
    auto run = [](std::shared_ptr<SheetWait> sheet, DeskAlertSubmission submission) -> QCoro::Task<QString> {
        if (sheet && sheet->submit)
            co_await sheet->submit(std::move(submission));
        co_return QString();
    };
    DeskAlertSubmission submission;
    submission.symbol = symbol;
    submission.stockName = stockName;
    submission.alertType = alertType;
    for (const QVariant &price : prices)
        submission.prices.append(price.toDouble());
    return run(m_sheet, std::move(submission));
}

void TargetAlertQuickAdd::sheetClosed()
{
    // Cleared first, so a second call returns early and code run by the resume below sees no open
    // sheet.
    const auto sheet = std::exchange(m_sheet, nullptr);
    if (!sheet || sheet->closed)
        return;
    sheet->closed = true;
    // The waiter is empty when the close comes from inside the emit; the closed flag then keeps
    // the wait from suspending. Otherwise the flow continues right here, before this call returns.
    if (const auto waiter = std::exchange(sheet->waiter, {}))
        waiter.resume();
}

} // namespace tessaron

#include "moc_targetalertquickadd.cpp"
