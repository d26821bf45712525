import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.MarketTools

// One lock-in in full, in an AppBottomSheet: the summary sentence, its
// shares and dates, and "Open <symbol> details", which closes the sheet
// with true.
Column {
    id: sheet
    objectName: "lockInSheet"

    property var row: null
    property var dialog: null
    readonly property color tone: LockInTones.tones[row ? row.urgency : "later"]

    spacing: 14
    bottomPadding: 12

    Item {
        width: parent.width
        height: Math.max(names.implicitHeight, pill.height)
        Column {
            id: names
            width: parent.width - pill.width - 12
            spacing: 2
            AppText {
                objectName: "sheetSymbol"
                width: parent.width
                textFormat: Text.PlainText
                text: sheet.row ? sheet.row.symbol : ""
                style: AppTextStyle.text20Bold
                font.family: "SpaceGrotesk"
                font.pixelSize: 20
                font.bold: true
            }
            AppText {
                width: parent.width
                textFormat: Text.PlainText
                text: sheet.row ? sheet.row.name : ""
                wrapMode: Text.WordWrap
                maximumLineCount: 2
                elide: Text.ElideRight
                style: AppTextStyle.text13Regular.textSecondary
            }
        }
        Rectangle {
            id: pill
            objectName: "sheetPill"
            anchors.right: parent.right
            width: pillText.implicitWidth + 20
            height: 28
            radius: height / 2
            color: AppColors.withOpacityFactor(sheet.tone, 0.14)
            AppText {
                id: pillText
                anchors.centerIn: parent
                text: sheet.row ? sheet.row.pillLabel : ""
                style: AppTextStyle.text12SemiBold
                color: sheet.tone
            }
        }
    }

    Rectangle { width: parent.width; height: 1; color: AppColors.divider }

    Rectangle {
        width: parent.width
        height: summaryRow.implicitHeight + 24
        radius: 12
        color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.08)
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.3)
        Row {
            id: summaryRow
            x: 12
            y: 12
            width: parent.width - 24
            spacing: 10
            AppIcon { name: "info"; size: 18; color: AppColors.brandGreen }
            AppText {
                objectName: "sheetSummary"
                width: parent.width - 28
                textFormat: Text.PlainText
                text: sheet.row ? sheet.row.summary : ""
                wrapMode: Text.WordWrap
                style: AppTextStyle.text13Regular
            }
        }
    }

    ScannerBlockLabel { width: parent.width; text: "SHARES" }
    RowLayout {
        width: parent.width
        spacing: 8
        LockInTile {
            objectName: "lockedTile"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Locked shares"
            value: sheet.row ? sheet.row.lockedShares : ""
            tone: sheet.tone
        }
        LockInTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "All shares"
            value: sheet.row ? sheet.row.totalShares : ""
        }
        LockInTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Of company"
            value: sheet.row ? sheet.row.percentLabel : ""
            tone: sheet.tone
        }
    }

    ScannerBlockLabel { width: parent.width; text: "DATES" }
    RowLayout {
        width: parent.width
        spacing: 8
        LockInTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Locked on"
            value: sheet.row ? sheet.row.allotmentDate : ""
        }
        LockInTile {
            objectName: "endTile"
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: sheet.row && sheet.row.unlocked ? "Unlocked on" : "Unlocks on"
            value: sheet.row ? sheet.row.endDate : ""
            tone: sheet.tone
        }
        LockInTile {
            Layout.fillWidth: true
            Layout.preferredWidth: 1
            label: "Locked for"
            value: sheet.row ? sheet.row.lockLength : ""
        }
    }

    ScannerPrimaryButton {
        objectName: "openStock"
        width: parent.width
        label: "Open " + (sheet.row ? sheet.row.symbol : "") + " details"
        icon: "arrow-right"
        onTapped: if (sheet.dialog) sheet.dialog.closeWith(true)
    }
}
