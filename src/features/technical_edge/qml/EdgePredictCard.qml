import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// How often the next session closed up (or down) after days like today, with
// its margin of error against a coin flip and the stock's base rate.
Item {
    id: oddsCard
    objectName: "edgePredict"

    property var predict
    readonly property var o: EdgeKit.odds(predict)
    readonly property color tone: o.tone === "gain" ? AppColors.gain : o.tone === "loss" ? AppColors.loss : AppColors.textTertiary
    readonly property color trustColor: o.trustTone === "brand" ? "#009E72" : o.trustTone === "amber" ? "#F59E0B" : AppColors.textTertiary

    implicitHeight: o.insufficient ? thin.height : frame.height

    Rectangle {
        id: thin
        objectName: "oddsInsufficient"
        visible: oddsCard.o.insufficient
        width: parent.width
        height: thinRow.height + DesignMetrics.w(24)
        radius: DesignMetrics.w(12)
        color: AppColors.surface
        border.width: 1
        border.color: AppColors.border
        Row {
            id: thinRow
            x: DesignMetrics.w(12)
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - DesignMetrics.w(24)
            spacing: DesignMetrics.w(8)
            AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(14); color: AppColors.textTertiary }
            AppText {
                width: parent.width - DesignMetrics.w(22)
                wrapMode: Text.WordWrap
                text: "Not enough similar days in this stock history to work out odds."
                style: AppTextStyle.base.size(12).textTertiary
            }
        }
    }

    Rectangle {
        id: frame
        visible: !oddsCard.o.insufficient
        width: parent.width
        height: column.height + DesignMetrics.w(28)
        radius: DesignMetrics.w(14)
        color: AppColors.card
        border.width: 1
        border.color: AppColors.border

        Column {
            id: column
            x: DesignMetrics.w(14)
            y: DesignMetrics.w(14)
            width: parent.width - 2 * DesignMetrics.w(14)
            spacing: DesignMetrics.w(10)

            Item {
                width: parent.width
                height: pill.height
                Row {
                    anchors.verticalCenter: parent.verticalCenter
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "dice-5"; size: DesignMetrics.sp(15); color: "#009E72" }
                    AppText { text: "Next day odds"; elide: Text.ElideRight; style: AppTextStyle.base.size(14).weight(600).textPrimary }
                }
                Rectangle {
                    id: pill
                    objectName: "trustPill"
                    property alias text: pillText.text
                    anchors.right: parent.right
                    width: pillText.width + DesignMetrics.w(14)
                    height: pillText.height + DesignMetrics.w(6)
                    radius: DesignMetrics.w(6)
                    color: Qt.alpha(oddsCard.trustColor, 0.12)
                    border.width: 1
                    border.color: Qt.alpha(oddsCard.trustColor, 0.3)
                    AppText { id: pillText; anchors.centerIn: parent; text: oddsCard.o.trustText; style: AppTextStyle.base.size(10).weight(600).color(oddsCard.trustColor) }
                }
            }
            AppText {
                objectName: "oddsSetup"
                visible: text.length > 0
                width: parent.width
                wrapMode: Text.WordWrap
                text: oddsCard.o.setupText
                style: AppTextStyle.base.size(12).textSecondary
            }
            Column {
                visible: oddsCard.o.closeCall
                width: parent.width
                spacing: DesignMetrics.w(4)
                Row {
                    spacing: DesignMetrics.w(6)
                    AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "scale"; size: DesignMetrics.sp(15); color: AppColors.textSecondary }
                    AppText { objectName: "closeCall"; text: "Too close to call"; style: AppTextStyle.base.size(16).weight(700).textPrimary }
                }
                AppText {
                    objectName: "closeSentence"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: oddsCard.o.closeSentence
                    style: AppTextStyle.base.size(12).textTertiary
                }
            }
            Row {
                visible: !oddsCard.o.closeCall
                spacing: DesignMetrics.w(8)
                AppText { id: headline; objectName: "oddsHeadline"; text: oddsCard.o.headline; style: AppTextStyle.base.size(30).weight(700).color(oddsCard.tone) }
                AppText { objectName: "oddsCaption"; anchors.baseline: headline.baseline; text: oddsCard.o.caption; style: AppTextStyle.base.size(12).textSecondary }
            }
            Column {
                visible: oddsCard.o.hasInterval
                width: parent.width
                spacing: DesignMetrics.w(4)
                Item {
                    id: interval
                    objectName: "oddsInterval"
                    width: parent.width
                    height: DesignMetrics.w(40)
                    function xOf(v) { return (Math.min(Math.max(v, 20), 80) - 20) / 60 * width }
                    readonly property real p: oddsCard.o.p ?? 50
                    readonly property real h: oddsCard.o.h ?? 0
                    AppText { x: 10 - width / 2; y: 6 - height / 2; text: "20%"; style: AppTextStyle.base.size(8).weight(500).textTertiary }
                    AppText { x: parent.width - 10 - width / 2; y: 6 - height / 2; text: "80%"; style: AppTextStyle.base.size(8).weight(500).textTertiary }
                    Rectangle { y: 20; width: parent.width; height: 6; radius: 3; color: AppColors.border }
                    Rectangle {
                        x: interval.xOf(interval.p - interval.h)
                        y: 20
                        width: Math.max(2, interval.xOf(interval.p + interval.h) - x)
                        height: 6
                        radius: 3
                        color: Qt.alpha(oddsCard.tone, 0.45)
                    }
                    Rectangle { x: interval.xOf(50) - 0.75; y: 13; width: 1.5; height: 20; color: AppColors.textPrimary }
                    Rectangle {
                        objectName: "baseTick"
                        visible: oddsCard.o.baseTick
                        x: interval.xOf(oddsCard.o.base) - 0.5
                        y: 16
                        width: 1
                        height: 14
                        color: AppColors.textTertiary
                    }
                    Rectangle {
                        x: interval.xOf(interval.p) - 5.5
                        y: 23 - 5.5
                        width: 11
                        height: 11
                        radius: 5.5
                        color: oddsCard.tone
                        border.width: 1.5
                        border.color: Qt.alpha(AppColors.textPrimary, 0.6)
                    }
                    AppText { x: interval.xOf(50) - width / 2; y: 40 - height / 2; text: "coin flip"; style: AppTextStyle.base.size(8).weight(500).textTertiary }
                }
                Item {
                    width: parent.width
                    height: rangeText.height + DesignMetrics.w(4)
                    AppText { id: rangeText; objectName: "oddsRange"; y: DesignMetrics.w(4); width: parent.width / 2; elide: Text.ElideRight; text: oddsCard.o.rangeText ?? ""; style: AppTextStyle.base.size(11).textTertiary }
                    AppText { y: DesignMetrics.w(4); anchors.right: parent.right; width: Math.min(implicitWidth, parent.width / 2); elide: Text.ElideRight; text: oddsCard.o.fromText; style: AppTextStyle.base.size(11).textTertiary }
                }
            }
            Rectangle { visible: oddsCard.o.edgeText.length > 0; width: parent.width; height: 1; color: AppColors.border }
            Row {
                visible: oddsCard.o.edgeText.length > 0
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: oddsCard.o.edgeTone === "gain" ? "trending-up" : oddsCard.o.edgeTone === "loss" ? "trending-down" : "minus"
                    size: DesignMetrics.sp(14)
                    color: oddsCard.o.edgeTone === "gain" ? AppColors.gain : oddsCard.o.edgeTone === "loss" ? AppColors.loss : AppColors.textTertiary
                }
                AppText { objectName: "oddsEdge"; width: parent.width - DesignMetrics.w(20); wrapMode: Text.WordWrap; text: oddsCard.o.edgeText; style: AppTextStyle.base.size(12).textSecondary }
            }
            Row {
                visible: oddsCard.o.sourceText.length > 0
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "alert-triangle"; size: DesignMetrics.sp(13); color: "#F59E0B" }
                AppText { objectName: "oddsSource"; width: parent.width - DesignMetrics.w(20); wrapMode: Text.WordWrap; text: oddsCard.o.sourceText; style: AppTextStyle.base.size(11).color("#F59E0B") }
            }
            Row {
                width: parent.width
                spacing: DesignMetrics.w(6)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "info"; size: DesignMetrics.sp(12); color: AppColors.textTertiary }
                AppText { width: parent.width - DesignMetrics.w(18); wrapMode: Text.WordWrap; text: "Odds from past days that looked like today. Not a prediction of tomorrow."; style: AppTextStyle.base.size(11).textTertiary }
            }
        }
    }
}
