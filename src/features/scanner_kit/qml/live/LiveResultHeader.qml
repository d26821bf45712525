import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// A live scanner's result line: the count and noun ("12 stocks"), then
// "Updating" while a refresh runs, else the freshness text (with the live dot
// while live data of an open market shows).
//   LiveResultHeader { count: rows.count; noun: "stock"; isLive: scan.isLive; marketOpen: market.isOpen
//                      refreshing: scan.refreshing; fetchedAt: scan.fetchedAt; marketDate: scan.marketDate }
Item {
    id: header

    property int count: 0
    property string noun: "stock"
    property bool isLive: false
    property bool marketOpen: false
    property bool refreshing: false
    property var fetchedAt: null
    property var marketDate: null

    readonly property string freshness: ScanKit.liveFreshnessLabel(marketDate, fetchedAt, isLive, marketOpen)

    implicitHeight: Math.max(countText.implicitHeight, 20)

    Row {
        id: countRow
        anchors.verticalCenter: parent.verticalCenter
        spacing: 7
        AppText {
            id: countText
            objectName: "liveCount"
            text: header.count
            style: AppTextStyle.text18Bold.textPrimary
        }
        AppText {
            objectName: "liveNoun"
            anchors.baseline: countText.baseline
            text: ScanKit.countNoun(header.count, header.noun)
            style: AppTextStyle.text13Medium.textSecondary
        }
    }

    Row {
        objectName: "liveUpdating"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: header.refreshing
        spacing: 7
        ProgressRing {
            anchors.verticalCenter: parent.verticalCenter
            width: 12
            height: 12
            strokeWidth: 2
            color: AppColors.brandGreen
        }
        AppText {
            text: "Updating"
            style: AppTextStyle.text12SemiBold.color(AppColors.brandGreen)
        }
    }

    Row {
        objectName: "liveFreshness"
        anchors.right: parent.right
        anchors.verticalCenter: parent.verticalCenter
        visible: !header.refreshing && header.freshness.length > 0
        spacing: 5
        LivePulseDot {
            objectName: "liveDot"
            anchors.verticalCenter: parent.verticalCenter
            visible: header.isLive && header.marketOpen
            size: 6
        }
        AppText {
            text: header.freshness
            style: AppTextStyle.text11Medium.textTertiary
        }
    }
}
