import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.CandlestickScanner

// A list of hits under its title: the error card first, then the loading
// card while nothing is shown, the empty card, else one card per hit.
Column {
    id: section

    property string title
    property bool busy: false
    property var rows: null
    property int count: 0
    property string error
    property var retryAction: null
    property string emptyTitle
    property string emptyMessage
    property string emptyIcon: "search-x"
    property bool showCount: false
    property var openAction: null

    spacing: DesignMetrics.w(12)

    Item {
        width: section.width
        height: Math.max(titleText.implicitHeight, countRow.implicitHeight)
        Row {
            id: countRow
            visible: section.showCount
            spacing: DesignMetrics.w(5)
            AppText {
                objectName: "resultsCount"
                anchors.baseline: parent.children[1].baseline
                text: String(section.count)
                style: AppTextStyle.base.size(16).weight(600).textPrimary
            }
            AppText {
                text: section.count === 1 ? "stock" : "stocks"
                style: AppTextStyle.base.size(13).weight(500).textSecondary
            }
        }
        Row {
            anchors.left: section.showCount ? undefined : parent.left
            anchors.right: section.showCount ? parent.right : undefined
            anchors.verticalCenter: parent.verticalCenter
            width: Math.min(implicitWidth, section.width - (section.showCount ? countRow.width + DesignMetrics.w(12) : 0))
            spacing: DesignMetrics.w(6)
            AppText {
                id: titleText
                objectName: "resultsTitle"
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, parent.width - (spinner.visible ? spinner.width + DesignMetrics.w(6) : 0))
                elide: Text.ElideRight
                maximumLineCount: 1
                text: section.title
                style: section.showCount ? AppTextStyle.base.size(12).weight(500).textTertiary
                                         : AppTextStyle.base.size(14).weight(600).textPrimary
            }
            BusyIndicator {
                id: spinner
                anchors.verticalCenter: parent.verticalCenter
                visible: section.busy && section.count > 0
                running: visible
                width: DesignMetrics.w(13)
                height: width
            }
        }
    }

    ScannerErrorCard {
        objectName: "resultsError"
        width: section.width
        visible: section.error.length > 0
        title: "Could not load this scan"
        message: section.error
        onRetry: if (typeof section.retryAction === "function") section.retryAction()
    }
    ScannerLoadingCard {
        objectName: "resultsLoading"
        width: section.width
        visible: section.error.length === 0 && section.busy && section.count === 0
        message: "Scanning stocks…"
    }
    ScannerEmptyCard {
        objectName: "resultsEmpty"
        width: section.width
        visible: section.error.length === 0 && !section.busy && section.count === 0
        title: section.emptyTitle
        message: section.emptyMessage
        icon: section.emptyIcon
    }
    Column {
        objectName: "resultsCards"
        width: section.width
        visible: section.error.length === 0 && section.count > 0
        spacing: DesignMetrics.w(10)
        Repeater {
            model: section.rows
            delegate: CandleHitCard {
                required property int index
                required property var modelData
                objectName: "hitCard" + index
                width: section.width
                hit: modelData
                onTapped: if (typeof section.openAction === "function") section.openAction(modelData)
            }
        }
    }
}
