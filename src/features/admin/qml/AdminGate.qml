import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.MarketTools

// Every console path opens here. The page asked for (`screen`) is built only
// while the signed-in user's token carries the claim "admin" as the boolean
// true, so it reads nothing before that; until the answer a spinner, then
// the refusal. The stand-in's rules refuse the same reads and writes.
Page {
    id: gate
    objectName: "adminGate"
    background: Rectangle { color: AppColors.background }

    required property string screen
    property var screenArguments: ({})
    property Router router
    property string location

    // "checking", "error", "denied" or "admin".
    readonly property string access: admin.value === null ? "error"
        : admin.value.loading ? "checking" : admin.value.isAdmin ? "admin" : "denied"
    readonly property string pageTitle: content.item && typeof content.item.pageTitle === "string"
        ? content.item.pageTitle : ""

    // The title each console page gives its own bar, so that a refusal or a
    // wait reads as the page asked for (the page itself is not built then).
    readonly property var screenTitles: ({
        AdminDashboardPage: "Admin Panel",
        AdminWeeklySummaryPage: "Weekly Summaries",
        AdminNepseNewsPage: "NEPSE News",
        AdminWeeklyWatchlistPage: "Weekly Watchlists",
        AdminBreakoutAlertsPage: "Breakout Alerts",
        AdminEducationPage: "Education Articles",
        AdminUsersPage: "User Management",
        AdminBrokersPage: "Manage Brokers",
        AdminStocksNearSupportPage: "Stocks Near Support",
        AdminBreakableResistancePage: "Breakable Resistance",
        AdminStrongConsolidationPage: "Strong Consolidation",
        AdminBreakoutStockPage: "Breakout Stocks",
        AdminWeeklyTradeSetupPage: "Weekly Trade Setups",
        AdminSipStocksPage: "SIP Stocks",
        AdminInvestmentStocksPage: "Investment Stocks",
        AdminAccumulationDistributionPage: "Acc/Dist Data Management",
        AdminAppSettingsPage: "App Settings",
        AdminPromoBannersPage: "Promo Banners",
        AdminPromoterUnlockPage: "Promoter Unlock",
        AdminIpoPipelinePage: "IPO Pipeline",
        AdminHoldingInfoPage: "Stock Holdings",
        AdminBroadcastNotificationPage: "Broadcast Notification",
        AdminReviewsPage: "App Reviews",
        AdminFeedbackPage: "Feedback"
    })

    IsAdminWatch { id: admin }
    AppRouterWatch { id: appRouter }

    CustomAppBar {
        id: bar
        objectName: "adminGateBar"
        width: parent.width
        visible: gate.access !== "admin"
        title: gate.screenTitles[gate.screen] ?? "Admin Panel"
        router: gate.router ? gate.router : appRouter.value
    }

    Item {
        anchors.top: bar.visible ? bar.bottom : parent.top
        anchors.bottom: parent.bottom
        width: parent.width
        visible: gate.access !== "admin"

        BusyIndicator {
            objectName: "adminChecking"
            anchors.centerIn: parent
            running: gate.access === "checking"
            visible: running
        }
        Column {
            objectName: "adminError"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 12
            visible: gate.access === "error"
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "alert-circle"; size: 56; color: AppColors.loss }
            AppText {
                width: parent.width
                text: "Error checking admin status"
                style: AppTextStyle.text16Medium.textPrimary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
        Column {
            objectName: "adminDenied"
            anchors.centerIn: parent
            width: Math.min(parent.width - 48, 420)
            spacing: 12
            visible: gate.access === "denied"
            Accessible.role: Accessible.StaticText
            Accessible.name: "Access Denied. You do not have admin privileges"
            AppIcon { anchors.horizontalCenter: parent.horizontalCenter; name: "lock"; size: 56; color: AppColors.textTertiary }
            AppText {
                width: parent.width
                text: "Access Denied"
                style: AppTextStyle.text18Bold.textPrimary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
            AppText {
                width: parent.width
                text: "You do not have admin privileges"
                style: AppTextStyle.text14Regular.textSecondary
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.WordWrap
            }
        }
    }

    RoutePageLoader {
        id: content
        objectName: "adminContent"
        anchors.fill: parent
        visible: gate.access === "admin"
        // Unloaded again when the answer turns to no (a sign-out).
        source: gate.access === "admin" ? (gate.router ? gate.router : appRouter.value).pageUrl(gate.screen) : ""
        pageName: gate.screen
        pageArguments: gate.screenArguments
        pageProperties: ({ router: gate.router ? gate.router : appRouter.value, location: gate.location })
    }
}
