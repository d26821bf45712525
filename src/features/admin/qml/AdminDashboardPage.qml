import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.DeskFrame

// "/admin": the console's home, its pages as cards grouped in sections; each
// card pushes its page, so going back returns here as it was. The gate it
// opens in has already checked the claim. One layout in both frames, at a
// readable width on the desktop.
Page {
    id: page
    objectName: "adminDashboardPage"
    background: Rectangle { color: AppColors.background }

    property Router router

    AppRouterWatch { id: appRouter }
    readonly property Router shownRouter: router ? router : appRouter.value

    readonly property var sections: [
        { heading: "Premium Content Management", cards: [
            { title: "Weekly Market Summary", subtitle: "Add/Edit weekly NEPSE summaries", icon: "calendar-range", accent: "#3B82F6", path: "/admin/weekly-summary" },
            { title: "Stocks Near Support", subtitle: "Stocks near strong support levels", icon: "trending-down", accent: "#10B981", path: "/admin/stocks-near-support" },
            { title: "Breakable Resistance", subtitle: "Stocks approaching resistance", icon: "trending-up", accent: "#F59E0B", path: "/admin/breakable-resistance" },
            { title: "Strong Consolidation", subtitle: "Consolidating stocks", icon: "layers-2", accent: "#8B5CF6", path: "/admin/strong-consolidation" },
            { title: "Breakout Stock", subtitle: "Stocks with breakout patterns", icon: "activity", accent: "#EF4444", path: "/admin/breakout-stock" },
            { title: "Weekly Trade Setups", subtitle: "Weekly trade plans with levels", icon: "target", accent: "#0EA5E9", path: "/admin/weekly-trade-setup" },
            { title: "SIP Stocks", subtitle: "SIP investment recommendations", icon: "calendar-clock", accent: "#14B8A6", path: "/admin/sip-stocks" },
            { title: "Investment Stocks", subtitle: "Long-term investment picks", icon: "chart-pie", accent: "#6366F1", path: "/admin/investment-stocks" }
        ] },
        { heading: "Learn & Grow", cards: [
            { title: "Education Articles", subtitle: "Manage learning content", icon: "graduation-cap", accent: "#F97316", path: "/admin/education" }
        ] },
        { heading: "User Management", cards: [
            { title: "Users & Analytics", subtitle: "View analytics", icon: "users", accent: "#2563EB", path: "/admin/users" }
        ] },
        { heading: "Data Management", cards: [
            { title: "Promoter Unlock", subtitle: "Manage promoter & mutual fund lock-in data", icon: "lock-keyhole", accent: "#DB2777", path: "/admin/promoter-unlock" },
            { title: "IPO Pipeline", subtitle: "Manage IPO, FPO, Right Share entries", icon: "list-checks", accent: "#7C3AED", path: "/admin/ipo-pipeline" },
            { title: "Holding Information", subtitle: "Manage stock holding & share distribution", icon: "building-2", accent: "#0891B2", path: "/admin/holding-info" }
        ] },
        { heading: "Other Admin Features", cards: [
            { title: "Tradable Stocks", subtitle: "Manage tradable stocks list", icon: "shield-check", accent: "#059669", path: "/tradeable-stocks" },
            { title: "Brokers", subtitle: "Add, edit, remove brokers", icon: "tags", accent: "#9333EA", path: "/admin/brokers" },
            { title: "Promo Banners", subtitle: "Pop-up offers shown when the app opens", icon: "image", accent: "#E11D48", path: "/admin/promo-banners" },
            { title: "Broadcast Notification", subtitle: "Send push notification to all users", icon: "megaphone", accent: "#EA580C", path: "/admin/broadcast-notification" },
            { title: "App Reviews", subtitle: "View user ratings & feedback", icon: "star", accent: "#CA8A04", path: "/admin/reviews" },
            { title: "Feedback Queue", subtitle: "Review requests, mark done, or close", icon: "message-square", accent: "#0D9488", path: "/admin/feedback" },
            { title: "App Settings", subtitle: "Contact info, URLs, about content", icon: "settings", accent: "#475569", path: "/admin/app-settings" }
        ] }
    ]

    function open(path) {
        if (shownRouter)
            shownRouter.pushLocation(path)
    }

    CustomAppBar {
        id: bar
        width: parent.width
        title: "Admin Panel"
        router: page.shownRouter
    }

    Flickable {
        id: flick
        objectName: "adminCards"
        anchors.top: bar.bottom
        anchors.bottom: parent.bottom
        width: parent.width
        contentWidth: width
        contentHeight: column.implicitHeight + 32
        clip: true
        boundsBehavior: Flickable.StopAtBounds
        ScrollBar.vertical: ScrollBar { policy: page.DesktopLayout.isActive ? ScrollBar.AsNeeded : ScrollBar.AlwaysOff }

        Column {
            id: column
            x: (flick.width - width) / 2
            y: 16
            width: Math.min(flick.width - 32, page.DesktopLayout.isActive ? 760 : flick.width)

            Repeater {
                model: page.sections
                delegate: Column {
                    id: section
                    required property var modelData
                    required property int index
                    width: column.width
                    spacing: 8
                    topPadding: index === 0 ? 0 : 20

                    AppText {
                        objectName: "adminSection"
                        width: parent.width
                        text: section.modelData.heading
                        style: AppTextStyle.text16SemiBold.textPrimary
                        elide: Text.ElideRight
                    }
                    Repeater {
                        model: section.modelData.cards
                        delegate: AdminCard {
                            required property var modelData
                            width: section.width
                            accent: modelData.accent
                            subtitle: modelData.subtitle
                            iconName: modelData.icon
                            title: modelData.title
                            path: modelData.path
                            onActivated: page.open(modelData.path)
                        }
                    }
                }
            }
        }
    }
}
