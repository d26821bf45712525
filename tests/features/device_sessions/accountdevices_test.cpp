#include "fakegateway.h"
#include "features/device_sessions/accountdevicescontroller.h"
#include "features/device_sessions/deviceapprovalcontroller.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace tessaron {
namespace {

using namespace std::chrono_literals;

TEST(AccountDevices, LastActiveLabel)
{
    const QDateTime now = QDateTime(QDate(2025, 3, 11), QTime(12, 0)).toUTC();
    struct Case {
        std::optional<qint64> secondsAgo;
        const char *label;
    } cases[] = {{std::nullopt, "Previously used"}, {-60, "Active recently"}, {90, "Active recently"},
        {59 * 60, "59 min ago"}, {23 * 3600 + 59 * 60, "23 hr ago"}, {30 * 3600, "1 day ago"},
        {6 * 86400 + 23 * 3600, "6 days ago"}, {7 * 86400, "Mar 4, 2025"}};
    for (const Case &c : cases) {
        std::optional<QDateTime> seen;
        if (c.secondsAgo)
            seen = now.addSecs(-*c.secondsAgo);
        EXPECT_EQ(AccountDevicesController::lastActiveLabel(seen, now), QString::fromLatin1(c.label));
    }
}

AccountDevice device(const QString &id, bool active, bool current = false)
{
    AccountDevice d;
    d.id = id;
    d.name = id;
    d.platform = QStringLiteral("windows");
    d.osVersion = QStringLiteral("23H2");
    d.isActive = active;
    d.isCurrent = current;
    return d;
}

class Devices : public ::testing::Test {
protected:
    test::FakeClock clock;
    std::shared_ptr<test::FakeGateway> gateway = std::make_shared<test::FakeGateway>(clock);
};

TEST_F(Devices, SplitsTheList_AndShowsTheSlotMeterOnlyWithALimitAndAnActiveDevice)
{
    AccountDevicesController page(gateway, clock);
    EXPECT_EQ(page.state(), QStringLiteral("loading"));
    gateway->devicesCallback({});
    EXPECT_EQ(page.state(), QStringLiteral("empty"));

    DeviceSessionSnapshot limit;
    limit.exists = true;
    limit.maxDevices = 3;
    gateway->push(limit);
    gateway->devicesCallback({device(QStringLiteral("old"), false)});
    EXPECT_EQ(page.slotMeter(), QString()) << "no active device, no meter";

    gateway->devicesCallback({device(QStringLiteral("a"), true, true), device(QStringLiteral("old"), false),
        device(QStringLiteral("b"), true)});
    EXPECT_EQ(page.state(), QStringLiteral("list"));
    EXPECT_EQ(page.activeDevices().size(), 2);
    EXPECT_EQ(page.signedOutDevices().size(), 1);
    EXPECT_EQ(page.slotMeter(), QStringLiteral("2 of 3 device spots in use"));

    gateway->devicesError(std::make_exception_ptr(std::runtime_error("offline")));
    EXPECT_EQ(page.state(), QStringLiteral("error"));
    page.retry();
    EXPECT_EQ(gateway->deviceWatches, 2);
    EXPECT_EQ(page.state(), QStringLiteral("loading"));
}

TEST_F(Devices, Actions_MarkTheDeviceBusy_AndReportTheOutcome)
{
    AccountDevicesController page(gateway, clock);
    QSignalSpy succeeded(&page, &AccountDevicesController::succeeded);
    QSignalSpy failed(&page, &AccountDevicesController::failed);

    page.act(QStringLiteral("b"), QStringLiteral("b was signed out."));
    EXPECT_EQ(page.busyDeviceId(), QStringLiteral("b"));
    gateway->removes.answer(0);
    EXPECT_EQ(page.busyDeviceId(), QString());
    ASSERT_EQ(succeeded.size(), 1);
    EXPECT_EQ(succeeded.at(0).at(0).toString(), QStringLiteral("b was signed out."));

    page.act(QStringLiteral("old"), QString());
    gateway->removes.fail(1, DeviceSessionFailure(QStringLiteral("This device is no longer on your account.")));
    page.act(QStringLiteral("old"), QString());
    gateway->removes.fail(2, std::runtime_error("socket closed"));
    ASSERT_EQ(failed.size(), 2);
    EXPECT_EQ(failed.at(0).at(0).toString(), QStringLiteral("This device is no longer on your account."));
    EXPECT_EQ(failed.at(1).at(0).toString(), QStringLiteral("Could not do that. Please try again."));
    EXPECT_EQ(gateway->removed, (QStringList {QStringLiteral("b"), QStringLiteral("old"), QStringLiteral("old")}));
}

TEST_F(Devices, ApprovalAnswersOnceAtATime_AndKeepsTheFailureMessage)
{
    DeviceApprovalController sheet(gateway);
    sheet.setRequestId(QStringLiteral("r1"));
    QSignalSpy answered(&sheet, &DeviceApprovalController::answered);
    sheet.respond(true);
    sheet.respond(true);
    EXPECT_TRUE(sheet.busy());
    EXPECT_EQ(gateway->answers.size(), 1) << "a second tap while busy sends nothing";
    gateway->responses.fail(0, std::runtime_error("socket closed"));
    EXPECT_FALSE(sheet.busy());
    EXPECT_EQ(sheet.error(), QStringLiteral("We could not complete that. Please try again."));

    sheet.respond(false);
    gateway->responses.answer(1);
    ASSERT_EQ(answered.size(), 1);
    EXPECT_FALSE(answered.at(0).at(0).toBool());
    EXPECT_TRUE(sheet.error().isEmpty());
}

} // namespace
} // namespace tessaron
