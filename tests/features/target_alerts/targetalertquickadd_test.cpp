/*
 * Follows a quick-added alert from the price sheet to storage and to the snack bar's message.
 * deskOpenPriceAlert() runs with hooks made for a page, sheetRequested reaches a connected lambda
 * that plays the sheet, and save() goes through the notifier into an in-memory repository. That
 * repository finishes its calls without suspending, and its refuse flag makes adds fail.
 */
#include "features/target_alerts/targetalertquickadd.h"

#include "asynctesting.h"
#include "fakeclock.h"
#include "features/scanner_kit/deskquickviewalert.h"
#include "kits/snackbar/appsnackbar.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace tessaron;

namespace {

// Answers at once: stores what is added and lists it back.
class InstantAlerts : public TargetAlertRepository {
public:
    QCoro::Task<QList<TargetAlert>> getTargetAlerts() override
    {
        QList<TargetAlert> listed = stored;
        co_return listed;
    }
    QCoro::Task<QString> addTargetAlert(TargetAlert alert) override
    {
        if (refuse)
            throw std::runtime_error("Failed to add target alert: {}");
        alert.id = QStringLiteral("id-%1").arg(stored.size() + 1);
        stored.append(alert);
        co_return alert.id;
    }
    QCoro::Task<> updateTargetAlert(TargetAlert) override { co_return; }
    QCoro::Task<> toggleAlert(TargetAlert, bool) override { co_return; }
    QCoro::Task<> deleteTargetAlert(QString) override { co_return; }

    QList<TargetAlert> stored;
    bool refuse = false;
};

// Members are built in declaration order and destroyed in reverse, so the quick add and the
// notifier go before the objects they were given.
struct QuickWorld {
    InstantAlerts repository;
    TargetAlertNotifier alerts {repository};
    test::FakeClock clock;
    AppSnackBar snackBar {clock};
    TargetAlertQuickAdd quick {alerts, snackBar};
};

TEST(TargetAlertQuickAdd, ASubmissionIsStoredWithExactPrices)
{
    QuickWorld w;
    DeskAlertSubmission submission {
        QStringLiteral("NABIL"), QStringLiteral("Nabil Bank"), QStringLiteral("stoploss"), {1250.5, 0.1, 567.45}};
    test::waitFor(addSubmittedAlert(w.alerts, submission));
    ASSERT_EQ(w.repository.stored.size(), 1);
    const TargetAlert &alert = w.repository.stored[0];
    EXPECT_EQ(alert.alertType, TargetAlertType::stoploss);
    EXPECT_EQ(alert.priceLevels[1].price, *Decimal::fromString(u"0.1"));
    EXPECT_EQ(alert.priceLevels[2].price, *Decimal::fromString(u"567.45")) << "not 567.450000000000045...";
    EXPECT_EQ(w.alerts.alerts().size(), 1) << "reloaded";

    // Type names are case-sensitive and NaN has no decimal value; both are refused before the
    // repository is called.
    for (const DeskAlertSubmission &bad : {DeskAlertSubmission {"A", "A", "TARGET", {1}},
             DeskAlertSubmission {"A", "A", "target", {std::numeric_limits<double>::quiet_NaN()}}}) {
        EXPECT_THROW(test::waitFor(addSubmittedAlert(w.alerts, bad)), std::invalid_argument);
    }
    EXPECT_EQ(w.repository.stored.size(), 1) << "nothing sent";
}

TEST(TargetAlertQuickAdd, TheFlowOpensTheSheetOnTheStock_ASaveSetsTheAlertAndSaysSo)
{
    QuickWorld w;
    QObject page;
    QVariantMap shownStock;
    QVariantList shownPrices;
    // Stands in for the sheet: it saves the very prices it was offered, then reports itself
    // closed. Both ends live on one thread, so the connection is direct and all of this happens
    // while the signal is being emitted.
    QObject::connect(&w.quick, &TargetAlertQuickAdd::sheetRequested, &page,
        [&](QObject *requester, const QVariantMap &stock, const QVariantList &prices) {
            EXPECT_EQ(requester, &page);
            shownStock = stock;
            shownPrices = prices;
            w.quick.save(stock.value("symbol").toString(), stock.value("securityName").toString(),
                QStringLiteral("target"), prices);
            w.quick.sheetClosed();
        });
    test::waitFor(deskOpenPriceAlert(w.quick.hooks(&page), QStringLiteral("Nabil Bank"), QStringLiteral("NABIL"), 500));
    EXPECT_EQ(shownStock.value("symbol").toString(), "NABIL");
    // The price offered for 500 is 525, handed over as a double and stored as the exact decimal
    // 525.
    EXPECT_EQ(shownPrices, (QVariantList {525.0}));
    ASSERT_EQ(w.repository.stored.size(), 1);
    EXPECT_EQ(w.repository.stored[0].priceLevels[0].price, Decimal::fromInt(525));
    EXPECT_EQ(w.snackBar.message(), "Alert set for NABIL");

    w.repository.refuse = true;
    // The flow itself still ends normally when the add throws; the failure shows as the snack
    // bar's own sentence, not as the exception's text.
    test::waitFor(deskOpenPriceAlert(w.quick.hooks(&page), QStringLiteral("Nabil Bank"), QStringLiteral("NABIL"), 500));
    EXPECT_EQ(w.snackBar.message(), "Could not save the alert. Try again.");
}

TEST(TargetAlertQuickAdd, WithoutAHostTheFlowEndsAtOnce)
{
    QuickWorld w;
    QObject page;
    // Nothing is connected to sheetRequested, so sheetClosed() would never be called; the flow has
    // to end without it.
    test::waitFor(deskOpenPriceAlert(w.quick.hooks(&page), QStringLiteral("Nabil Bank"), QStringLiteral("NABIL"), 500));
    EXPECT_TRUE(w.repository.stored.isEmpty());
}

} // namespace
