import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.MarketTools

// One lock-in in the tracker's list; `row` is a LockInRow. A tap runs
// `tapped`.
Rectangle {
    id: card
    objectName: "lockInCard"

    property var row: null
    signal tapped()

    readonly property color tone: LockInTones.tones[row ? row.urgency : "later"]

    implicitHeight: content.implicitHeight + 28
    radius: 14
    color: tap.pressed ? AppColors.surface : AppColors.card
    border.width: 1
    border.color: AppColors.border

    Accessible.role: Accessible.Button
    Accessible.name: row ? row.symbol + ", " + row.pillLabel : ""

    MouseArea {
        id: tap
        objectName: "lockInCardTap"
        anchors.fill: parent
        onClicked: card.tapped()
    }

    Column {
        id: content
        x: 14
        y: 14
        width: parent.width - 28
        spacing: 10

        Item {
            width: parent.width
            height: Math.max(names.implicitHeight, pill.height)
            Column {
                id: names
                width: parent.width - pill.width - 10
                spacing: 2
                AppText {
                    objectName: "cardSymbol"
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.row ? card.row.symbol : ""
                    elide: Text.ElideRight
                    style: AppTextStyle.text16Bold
                    font.family: "SpaceGrotesk"
                    font.pixelSize: 16
                    font.bold: true
                }
                AppText {
                    width: parent.width
                    textFormat: Text.PlainText
                    text: card.row ? card.row.name : ""
                    elide: Text.ElideRight
                    maximumLineCount: 1
                    style: AppTextStyle.text12Regular.textSecondary
                }
            }
            Rectangle {
                id: pill
                objectName: "cardPill"
                anchors.right: parent.right
                width: pillRow.implicitWidth + 18
                height: 26
                radius: height / 2
                color: AppColors.withOpacityFactor(card.tone, 0.12)
                border.width: 1
                border.color: AppColors.withOpacityFactor(card.tone, 0.4)
                Row {
                    id: pillRow
                    anchors.centerIn: parent
                    spacing: 4
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: card.row && card.row.unlocked ? "lock-open" : "hourglass"
                        size: 12
                        color: card.tone
                    }
                    AppText {
                        objectName: "cardPillText"
                        anchors.verticalCenter: parent.verticalCenter
                        text: card.row ? card.row.pillLabel : ""
                        style: AppTextStyle.text12SemiBold
                        color: card.tone
                    }
                }
            }
        }

        Row {
            spacing: 6
            AppIcon {
                anchors.verticalCenter: parent.verticalCenter
                name: card.row && card.row.unlocked ? "lock-open" : "calendar"
                size: 14
                color: AppColors.textTertiary
            }
            AppText {
                objectName: "cardWhen"
                anchors.verticalCenter: parent.verticalCenter
                text: card.row ? (card.row.unlocked ? "Unlocked on " : "Unlocks on ") + card.row.endDate : ""
                style: AppTextStyle.text13Medium
            }
        }

        Flow {
            width: parent.width
            spacing: 8
            LockInHint {
                objectName: "cardShareHint"
                icon: "percent"
                text: card.row ? card.row.percentLabel + " of the company" : ""
                tone: card.tone
            }
            LockInHint {
                objectName: "cardSharesHint"
                icon: "chart-pie"
                text: card.row ? card.row.lockedSharesShort
                                 + (card.row.unlocked ? " shares free to sell" : " shares become free") : ""
                tone: AppColors.textSecondary
            }
        }
    }
}
