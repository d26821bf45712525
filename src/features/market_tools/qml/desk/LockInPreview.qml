import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit
import Tessaron.BrokerFlow

// A lock-in's stock quick view with its breakdown under "Lock-in": when it
// ends, the locked and all shares, and the lock's dates and holder.
DeskStockQuickView {
    id: preview
    property var row: null
    property var host: null
    readonly property var r: row ?? ({})
    readonly property color tone: row && host ? host.toneOf(row) : DeskPalette.textSecondary

    symbol: row ? row.symbol : ""
    extraSectionTitle: "Lock-in"
    extraSection: Component {
        Column {
            objectName: "deskLockInBreakdown"
            width: parent ? parent.width : 0
            spacing: 14
            Row {
                spacing: 8
                DeskLockInPill { anchors.verticalCenter: parent.verticalCenter; row: preview.r; tone: preview.tone }
                AppText {
                    objectName: "deskLockInWhen"
                    anchors.verticalCenter: parent.verticalCenter
                    text: (preview.r.remainingDays < 1 ? "Unlocked " : "Unlocks ") + DeskFormat.day(preview.r.endAt)
                    style: DeskText.label.color(DeskPalette.text)
                }
            }
            DeskSummaryRow {
                width: parent.width
                DeskSummaryTile { caption: "Locked"; value: DeskFormat.compact(preview.r.lockedShare); valueColor: preview.tone }
                DeskSummaryTile { caption: "All shares"; value: DeskFormat.compact(preview.r.totalShare) }
                DeskSummaryTile { caption: "Of company"; value: preview.r.percentLabel; valueColor: preview.tone }
            }
            DeskKeyValueList {
                width: parent.width
                rows: [
                    { label: "Locked on", value: DeskFormat.date(preview.r.allotmentAt) },
                    { label: preview.r.remainingDays < 1 ? "Unlocked on" : "Unlocks on", value: DeskFormat.date(preview.r.endAt), color: preview.tone },
                    { label: "Locked for", value: preview.r.lockLength },
                    { label: "Held by", value: preview.r.type === "mutualFund" ? "Mutual Fund" : "Promoter" }
                ]
            }
        }
    }
}
