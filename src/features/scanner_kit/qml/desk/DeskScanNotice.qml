import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.ScannerKit

// A notice bar over the results (amber unless a colour is given), with an
// optional progress bar and its label (default: the percent).
//   DeskScanNotice { icon: "clock-4"; text: "Candles still forming"; progress: 0.46 }
Rectangle {
    id: notice

    property string icon: "info"
    property var tint: null
    property string text
    property var progress: null
    property string progressLabel: ""

    readonly property color tone: tint !== null && tint !== undefined ? tint : DeskPalette.amber
    readonly property bool hasProgress: progress !== null && progress !== undefined

    implicitHeight: 36
    radius: 8
    color: Qt.rgba(tone.r, tone.g, tone.b, DeskPalette.isDark ? 0.10 : 0.08)

    Row {
        x: 12
        width: notice.width - 24
        height: notice.height
        spacing: 8
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: notice.icon
            size: 14
            color: notice.tone
        }
        AppText {
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - 22 - (notice.hasProgress ? progressRow.width + 12 : 0)
            text: notice.text
            style: DeskText.label.weight(600).color(DeskPalette.text)
            elide: Text.ElideRight
            maximumLineCount: 1
        }
        Row {
            id: progressRow
            anchors.verticalCenter: parent.verticalCenter
            visible: notice.hasProgress
            leftPadding: 4
            spacing: 10
            Rectangle {
                anchors.verticalCenter: parent.verticalCenter
                width: 96
                height: 4
                radius: 2
                color: Qt.rgba(notice.tone.r, notice.tone.g, notice.tone.b, 0.18)
                Rectangle {
                    width: parent.width * ScanKit.scalePlace(notice.hasProgress ? notice.progress : 0, 0, 1)
                    height: 4
                    radius: 2
                    color: notice.tone
                }
            }
            AppText {
                objectName: "noticeProgressLabel"
                text: notice.progressLabel.length > 0 ? notice.progressLabel
                                                      : Math.round((notice.progress ?? 0) * 100) + "%"
                style: DeskText.numberSmall.weight(600).color(notice.tone)
            }
        }
    }
}
