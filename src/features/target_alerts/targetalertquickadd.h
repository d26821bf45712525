#pragma once

#include "core/di/providerwatch.h"
#include "features/target_alerts/targetalertnotifier.h"
#include "kits/snackbar/snackbarproviders.h"

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <coroutine>
#include <functional>
#include <memory>

#include <qcoroqmltask.h>
#include <qcorotask.h>

namespace tessaron {

class AppSnackBar;
struct DeskAlertSubmission;
struct DeskPriceAlertHooks;

// A sheet's save stored through the notifier: the prices as the exact
// decimals of the doubles the sheet carries. An unknown type or a price that
// is no number throws before anything is sent.
QCoro::Task<> addSubmittedAlert(TargetAlertNotifier &alerts, DeskAlertSubmission submission);

// The stock pages' "set a price alert": the shared price-alert flow with its
// sheet shown by a QML host (sheetRequested, then sheetClosed) and each save
// sent as a new alert.
class TargetAlertQuickAdd : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from TargetAlertQuickAddWatch")
public:
    TargetAlertQuickAdd(TargetAlertNotifier &alerts, AppSnackBar &snackBar, QObject *parent = nullptr);
    ~TargetAlertQuickAdd() override;

    // The flow's hooks for a page; `page` decides whether snack bars still show.
    DeskPriceAlertHooks hooks(QPointer<QObject> page);

    // Settles once the sheet has closed.
    Q_INVOKABLE QCoro::QmlTask open(QObject *page, const QString &name, const QString &symbol, double price);
    // The open sheet's save; settles with "" (the flow tells the outcome itself).
    Q_INVOKABLE QCoro::QmlTask save(
        const QString &symbol, const QString &stockName, const QString &alertType, const QVariantList &prices);
    Q_INVOKABLE void sheetClosed();

Q_SIGNALS:
    // {symbol, securityName, companyName} and the suggested prices.
    void sheetRequested(QObject *page, const QVariantMap &stock, const QVariantList &prices);

private:
    struct SheetWait;
    QCoro::Task<> waitForSheet(QObject *page, QVariantMap stock, QVariantList prices);

    TargetAlertNotifier &m_alerts;
    AppSnackBar &m_snackBar;
    std::shared_ptr<SheetWait> m_sheet;
};

inline const auto targetAlertQuickAddProvider = construct<TargetAlertQuickAdd>(
    "targetAlertQuickAddProvider", ProviderLifetime::AutoDispose, targetAlertProvider, appSnackBarProvider);

// QML: TargetAlertQuickAddWatch { id: quick } gives quick.value.
class TargetAlertQuickAddWatch : public ProviderWatchOf<TargetAlertQuickAdd> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::TargetAlertQuickAdd *value READ value NOTIFY valueChanged)
public:
    explicit TargetAlertQuickAddWatch(QObject *parent = nullptr) : ProviderWatchOf(targetAlertQuickAddProvider, parent)
    {
    }
};

} // namespace tessaron
