import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.AiWatchlist

// How the score is made: the presets, the seven factors, the two bonuses. Fixed texts only.
Item {
    id: sheet
    objectName: "watchlistInfoSheet"

    property var dialog: null
    onDialogChanged: if (dialog)
        dialog.scroller = flick

    width: parent ? parent.width : 360
    implicitHeight: dialog && dialog.sized ? dialog.roomHeight : (Window.height > 0 ? Window.height : 800) * 0.72

    component SectionLabel: AppText {
        font.letterSpacing: 1.1
        style: AppTextStyle.text11Medium.textTertiary
    }
    component Paragraph: Row {
        id: para
        property string icon
        property color tint: AppColors.textSecondary
        property string title
        property string body
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(10)
        AppIcon { name: para.icon; size: DesignMetrics.sp(16); color: para.tint }
        Text {
            width: para.width - DesignMetrics.sp(16) - para.spacing
            wrapMode: Text.WordWrap
            textFormat: Text.StyledText
            font: AppTextStyle.text13Regular.font
            color: AppColors.textSecondary
            text: "<b><font color=\"" + AppColors.textPrimary + "\">" + para.title + "</font></b>&nbsp;&nbsp;" + para.body
        }
    }

    Flickable {
        id: flick
        anchors.fill: parent
        contentHeight: column.implicitHeight + DesignMetrics.w(32)
        clip: true
        Column {
            id: column
            x: DesignMetrics.w(18)
            y: DesignMetrics.w(8)
            width: flick.width - 2 * DesignMetrics.w(18)
            spacing: DesignMetrics.w(14)
            Row {
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sparkles"; size: DesignMetrics.sp(20); color: "#009E72" }
                AppText { anchors.verticalCenter: parent.verticalCenter; text: "How the score works"; style: AppTextStyle.text18Bold.textPrimary }
            }
            AppText {
                width: parent.width
                wrapMode: Text.WordWrap
                lineHeight: 1.5
                text: "Every stock gets one score from 0 to 100. We rate it on seven things, then add a few points when big players look active. Pick a preset to change what the score rewards."
                style: AppTextStyle.text13Regular.textSecondary
            }
            SectionLabel { text: "THE PRESETS" }
            Repeater {
                model: AiWatchlistWords.presets().filter(p => p.key === "swing" || p.key === "momentum")
                Row {
                    required property var modelData
                    objectName: "presetRow_" + modelData.key
                    width: column.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        width: DesignMetrics.w(34); height: width; radius: DesignMetrics.w(10)
                        color: AppColors.withOpacityFactor("#009E72", 0.12)
                        AppIcon { anchors.centerIn: parent; name: AiWatchlistWords.icon("preset:" + modelData.key); size: DesignMetrics.sp(16); color: "#009E72" }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        AppText { text: modelData.label; style: AppTextStyle.text14SemiBold.textPrimary }
                        AppText { text: modelData.tagline; style: AppTextStyle.text12Regular.textSecondary }
                    }
                }
            }
            SectionLabel { text: "WHAT WE RATE" }
            Repeater {
                model: AiWatchlistWords.factors()
                Paragraph {
                    required property var modelData
                    objectName: "factorRow_" + modelData.key
                    icon: AiWatchlistWords.icon(modelData.key)
                    title: modelData.label
                    body: modelData.description
                }
            }
            SectionLabel { text: "SMART MONEY SIGNALS" }
            Paragraph {
                icon: AiWatchlistWords.icon("shift")
                tint: AppColors.gain
                title: "Trend shift"
                body: "A few extra points when the price just made a fresh move up, or a few off when it broke down."
            }
            Paragraph {
                icon: AiWatchlistWords.icon("brokers")
                tint: AppColors.gain
                title: "Brokers buying"
                body: "Extra points when one broker is doing most of the buying over the past week, which can hint at quiet accumulation."
            }
            Rectangle {
                width: parent.width
                height: note.implicitHeight + DesignMetrics.w(24)
                radius: DesignMetrics.w(12)
                color: AppColors.withOpacityFactor("#009E72", 0.08)
                border.color: AppColors.withOpacityFactor("#009E72", 0.2)
                Row {
                    id: note
                    x: DesignMetrics.w(12)
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - 2 * DesignMetrics.w(12)
                    spacing: DesignMetrics.w(8)
                    AppIcon { name: "lightbulb"; size: DesignMetrics.sp(16); color: "#009E72" }
                    AppText {
                        width: parent.width - DesignMetrics.sp(16) - parent.spacing
                        wrapMode: Text.WordWrap
                        text: "Scores compare stocks against each other for the day. Pick a sector and stocks are ranked against their own kind, so a top bank is judged against other banks, not hydro."
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
            }
        }
    }
}
