import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// "Pattern": the turns as a staircase with its key, a note while a change is
// only hinted at, then the six latest turns, newest first.
Column {
    id: section
    objectName: "swingTurns"

    property var analysis: null

    readonly property real inset: DesignMetrics.w(16)
    readonly property real inner: width - 2 * inset
    readonly property var turns: analysis ? analysis.swings : []
    readonly property var latest: turns.slice(Math.max(0, turns.length - 6)).reverse()

    topPadding: DesignMetrics.w(6)
    bottomPadding: DesignMetrics.w(24)

    ScannerPanel {
        x: section.inset
        width: section.inner
        Column {
            width: parent.width
            spacing: DesignMetrics.w(8)
            SwingStructureLadder {
                objectName: "structureLadder"
                width: parent.width
                height: DesignMetrics.w(120)
                turns: section.turns
            }
            Row {
                spacing: DesignMetrics.w(14)
                Repeater {
                    model: [{ text: "Higher", tint: AppColors.gain }, { text: "Lower", tint: AppColors.loss }]
                    delegate: Row {
                        required property var modelData
                        spacing: DesignMetrics.w(5)
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: DesignMetrics.w(7)
                            height: width
                            radius: width / 2
                            color: parent.modelData.tint
                        }
                        AppText {
                            text: parent.modelData.text
                            style: AppTextStyle.text10Medium.textTertiary
                        }
                    }
                }
            }
        }
    }
    Item { width: 1; height: DesignMetrics.w(14) }

    SwingNoteCard {
        id: transitionNote
        objectName: "transitionNote"
        x: section.inset
        width: section.inner
        visible: section.analysis && section.analysis.trend === "transition"
                 && section.analysis.transitionConfirmedBy.length > 0
        icon: "alert-triangle"
        text: "One sharp move hints at a change. The turns have not agreed yet."
    }
    Item { width: 1; height: DesignMetrics.w(14); visible: transitionNote.visible }

    Column {
        x: section.inset
        width: section.inner
        visible: section.latest.length > 0
        spacing: DesignMetrics.w(8)
        SwingBlockLabel { width: parent.width; text: "LATEST TURNS" }
        Repeater {
            model: section.latest
            delegate: ScannerPanel {
                id: turnRow
                required property var modelData
                readonly property color tint: modelData.isHigh ? AppColors.loss : AppColors.gain
                readonly property string day: SwingKit.shortDate(modelData.date)
                readonly property bool confirmedLater: modelData.confirmedOn.length > 0 && modelData.confirmedOn !== modelData.date
                objectName: "turnRow"
                width: parent.width
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(30)
                        height: width
                        radius: DesignMetrics.w(9)
                        color: AppColors.withOpacityFactor(turnRow.tint, 0.12)
                        SwingIcon {
                            anchors.centerIn: parent
                            code: turnRow.modelData.isHigh ? 57456 : 57453
                            size: DesignMetrics.sp(15)
                            color: turnRow.tint
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - DesignMetrics.w(30) - turnPrice.width - 2 * parent.spacing
                        spacing: DesignMetrics.w(2)
                        AppText {
                            objectName: "turnName"
                            text: turnRow.modelData.plainName
                            style: AppTextStyle.text12SemiBold.color(turnRow.modelData.isHigher ? AppColors.gain
                                                                     : turnRow.modelData.isLower ? AppColors.loss
                                                                                                 : AppColors.textPrimary)
                        }
                        AppText {
                            objectName: "turnDates"
                            width: parent.width
                            text: turnRow.day + (turnRow.confirmedLater
                                                 ? "  ·  confirmed " + SwingKit.shortDate(turnRow.modelData.confirmedOn) : "")
                            fontSizeMode: Text.HorizontalFit
                            minimumPixelSize: 7
                            maximumLineCount: 1
                            style: AppTextStyle.text10Regular.textTertiary
                        }
                    }
                    AppText {
                        id: turnPrice
                        anchors.verticalCenter: parent.verticalCenter
                        text: SwingKit.price(turnRow.modelData.price)
                        style: AppTextStyle.text13SemiBold.textPrimary.tabular
                    }
                }
            }
        }
    }
}
