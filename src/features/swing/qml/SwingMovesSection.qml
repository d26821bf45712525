import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Swing

// "Moves": the eight newest breaks, each with its sentence and, when the
// reply says so, how heavy its volume and how big its day were.
Column {
    id: section
    objectName: "swingMoves"

    property var analysis: null

    readonly property real inset: DesignMetrics.w(16)
    readonly property real inner: width - 2 * inset
    readonly property var moves: analysis ? analysis.allEvents.slice(0, 8) : []

    topPadding: DesignMetrics.w(6)
    bottomPadding: DesignMetrics.w(24)
    spacing: DesignMetrics.w(10)

    SwingEmptyCard {
        objectName: "noMoves"
        x: section.inset
        width: section.inner
        visible: section.moves.length === 0
        icon: "moon"
        title: "Nothing has moved lately"
        message: "No level has been broken recently. Quiet stretches are normal and usually not worth forcing."
    }

    Repeater {
        model: section.moves
        delegate: ScannerPanel {
            id: moveCard
            required property var modelData
            readonly property var move: modelData
            readonly property color tint: move.setup === "falseBreakout" ? AppColors.brandGreen : AppColors[move.tone]
            readonly property bool hasVolume: move.volumeRatio !== null && move.volumeRatio !== undefined
            readonly property bool hasSize: move.displacementAtr !== null && move.displacementAtr !== undefined
            objectName: "moveCard"
            x: section.inset
            width: section.inner
            border.color: AppColors.withOpacityFactor(tint, 0.2)
            Column {
                width: parent.width
                spacing: DesignMetrics.w(9)
                Row {
                    width: parent.width
                    spacing: DesignMetrics.w(10)
                    Rectangle {
                        anchors.verticalCenter: parent.verticalCenter
                        width: DesignMetrics.w(30)
                        height: width
                        radius: DesignMetrics.w(9)
                        color: AppColors.withOpacityFactor(moveCard.tint, 0.12)
                        SwingIcon {
                            anchors.centerIn: parent
                            code: SwingKit.setupIcon(moveCard.move.setup)
                            size: DesignMetrics.sp(15)
                            color: moveCard.tint
                        }
                    }
                    Column {
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - DesignMetrics.w(30) - parent.spacing - (strengthTag.visible ? strengthTag.width + parent.spacing : 0)
                        spacing: DesignMetrics.w(2)
                        AppText {
                            objectName: "moveTitle"
                            text: SwingKit.setupTitle(moveCard.move.setup)
                            style: AppTextStyle.text13SemiBold.color(moveCard.tint)
                        }
                        AppText {
                            text: moveCard.move.whenLabel
                            visible: text.length > 0
                            style: AppTextStyle.text10Regular.textTertiary
                        }
                    }
                    SwingTag {
                        id: strengthTag
                        objectName: "moveStrength"
                        anchors.verticalCenter: parent.verticalCenter
                        visible: moveCard.move.strength.length > 0
                        text: moveCard.move.isStrong ? "Strong" : "Light"
                        tint: moveCard.move.isStrong ? AppColors.gain : AppColors.textSecondary
                    }
                }
                AppText {
                    objectName: "moveSentence"
                    width: parent.width
                    wrapMode: Text.WordWrap
                    text: moveCard.move.sentence
                    style: AppTextStyle.text12Regular.textSecondary
                }
                Row {
                    width: parent.width
                    visible: moveCard.hasVolume || moveCard.hasSize
                    spacing: DesignMetrics.w(14)
                    topPadding: DesignMetrics.w(3)
                    Item {
                        width: (parent.width - parent.spacing) / 2
                        height: volumeMeter.implicitHeight
                        SwingStrengthMeter {
                            id: volumeMeter
                            objectName: "volumeMeter"
                            width: parent.width
                            visible: moveCard.hasVolume
                            label: "Volume"
                            valueText: moveCard.hasVolume ? SwingWords.volumeWord(moveCard.move.volumeRatio) : ""
                            fraction: moveCard.hasVolume ? moveCard.move.volumeRatio / 2 : 0
                            tint: moveCard.hasVolume && moveCard.move.volumeRatio >= 1.5 ? AppColors.gain : moveCard.tint
                        }
                    }
                    Item {
                        width: (parent.width - parent.spacing) / 2
                        height: sizeMeter.implicitHeight
                        SwingStrengthMeter {
                            id: sizeMeter
                            objectName: "dayMeter"
                            width: parent.width
                            visible: moveCard.hasSize
                            label: "Day's move"
                            valueText: moveCard.hasSize ? SwingWords.dayMoveWord(moveCard.move.displacementAtr) : ""
                            fraction: moveCard.hasSize ? moveCard.move.displacementAtr / 2 : 0
                            tint: moveCard.hasSize && moveCard.move.displacementAtr >= 1.0 ? AppColors.gain : moveCard.tint
                        }
                    }
                }
            }
        }
    }
}
