#pragma once

#include <QList>
#include <QString>

#include <functional>

#include <qcorotask.h>

namespace tessaron {

struct StockModel;

// One save of the target-alert sheet.
struct DeskAlertSubmission {
    QString symbol;
    QString stockName;
    QString alertType;
    QList<double> prices;
    bool operator==(const DeskAlertSubmission &) const = default;
};

// What the price-alert flow needs of the alerts feature and the page.
struct DeskPriceAlertHooks {
    using Submit = std::function<QCoro::Task<>(DeskAlertSubmission)>;
    // Opens the target-alert sheet on the record with the suggested prices and
    // completes once it has closed; each save awaits submit.
    std::function<QCoro::Task<>(StockModel initial, QList<double> prices, Submit submit)> openSheet;
    // Sends the new alert; a failure throws.
    std::function<QCoro::Task<>(DeskAlertSubmission)> addAlert;
    // Whether the page that asked is still shown (snack bars need it).
    std::function<bool()> mounted;
    std::function<void(const QString &)> showSuccess;
    std::function<void(const QString &)> showError;
};

// The price-alert flow of the quick view and the stock page: the sheet opens
// on the stock with a level 5 % above the price (none without a price); a
// save sends the alert and tells how it went, and never fails itself, so the
// sheet closes after every attempt. Completes when the sheet has closed.
QCoro::Task<> deskOpenPriceAlert(DeskPriceAlertHooks hooks, QString name, QString symbol, double price);

} // namespace tessaron
