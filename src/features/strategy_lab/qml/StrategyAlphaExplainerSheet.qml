import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.StrategyLab

// "What is TessaronAlpha?": the plan in plain words, its four parts and a caution.
Column {
    id: sheet
    objectName: "alphaExplainer"

    property var dialog: null
    readonly property color amber: "#C98F0A"

    width: parent ? parent.width : 360
    padding: DesignMetrics.w(20)
    spacing: DesignMetrics.w(14)

    AppText {
        width: sheet.width - 2 * sheet.padding
        text: "What is TessaronAlpha?"
        wrapMode: Text.WordWrap
        style: AppTextStyle.text20Bold.textPrimary
    }
    AppText {
        width: sheet.width - 2 * sheet.padding
        text: "It is a ready-made plan that tells you which stocks to hold and when to wait in cash. You do not need any experience. Just follow the simple actions on each card."
        wrapMode: Text.WordWrap
        style: AppTextStyle.text13Regular.textSecondary
    }
    Repeater {
        model: [
            { icon: "gauge", tone: AppColors.info, title: "The market health dial", text: "It shows if it is a good time to invest. Green and high means many stocks are doing well. Red and low means most are struggling, so the plan plays it safe." },
            { icon: "gift", tone: AppColors.brandGreen, title: "Dividend picks", text: "Some companies pay a bonus (a dividend) to people who own the stock before a deadline. The plan buys these in time and reminds you to sell before the deadline passes." },
            { icon: "shield", tone: AppColors.info, title: "Steady picks", text: "Calm stocks that do not jump around much. The plan holds a few of these while the market is healthy, for slow and steady growth." },
            { icon: "banknote", tone: AppColors.textSecondary, title: "Cash", text: "Money that is not invested sits safely as cash. Sometimes waiting in cash is the smartest move, and that is fine." }
        ]
        delegate: Item {
            required property var modelData
            width: sheet.width - 2 * sheet.padding
            implicitHeight: Math.max(box.height, texts.implicitHeight)
            Rectangle {
                id: box
                width: DesignMetrics.w(36)
                height: width
                radius: DesignMetrics.w(10)
                color: AppColors.withOpacityFactor(modelData.tone, 0.12)
                AppIcon { anchors.centerIn: parent; name: modelData.icon; size: DesignMetrics.sp(18); color: modelData.tone }
            }
            Column {
                id: texts
                x: box.width + DesignMetrics.w(12)
                width: parent.width - x
                spacing: DesignMetrics.w(3)
                AppText { width: parent.width; text: modelData.title; wrapMode: Text.WordWrap; style: AppTextStyle.text14SemiBold.textPrimary }
                AppText { width: parent.width; text: modelData.text; wrapMode: Text.WordWrap; style: AppTextStyle.text12Regular.textSecondary }
            }
        }
    }
    Rectangle {
        width: sheet.width - 2 * sheet.padding
        implicitHeight: caution.implicitHeight + 2 * DesignMetrics.w(12)
        radius: DesignMetrics.w(12)
        color: AppColors.withOpacityFactor(sheet.amber, 0.08)
        AppIcon { id: warn; x: DesignMetrics.w(12); y: DesignMetrics.w(12); name: "alert-triangle"; size: DesignMetrics.sp(16); color: sheet.amber }
        AppText {
            id: caution
            x: warn.x + warn.width + DesignMetrics.w(8)
            y: DesignMetrics.w(12)
            width: parent.width - x - DesignMetrics.w(12)
            text: "This is a guide, not a promise. Prices can go down as well as up. Only invest money you can afford to keep invested."
            wrapMode: Text.WordWrap
            style: AppTextStyle.text12Medium.color(sheet.amber)
        }
    }
}
