import QtQuick
import Tessaron.MarketScanner
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// The results under a kind's filters: the scan's state, or the count line
// and one card per stock in the server's order.
Column {
    id: section

    property var notifier: null
    property var openAction: null
    property var retryAction: null

    readonly property string state: notifier ? notifier.resultsState : "waiting"
    readonly property string kind: notifier ? notifier.kind : "pivot"
    readonly property bool dated: kind === "fibonacci" || kind === "supportResistance"

    objectName: "scanResultsSection"
    spacing: DesignMetrics.w(10)

    ScannerLoadingCard {
        objectName: "resultsLoading"
        width: section.width
        visible: section.state === "waiting" || section.state === "scanning"
        message: section.state === "scanning" ? "Scanning the market..."
                 : ({ pivot: "Loading pivots...", capitalization: "Loading companies..." })[section.kind] ?? "Loading levels..."
    }
    ScannerErrorCard {
        objectName: "resultsError"
        width: section.width
        visible: section.state === "error"
        title: "Scan did not finish"
        message: section.notifier ? section.notifier.scanError : ""
        onRetry: if (typeof section.retryAction === "function") section.retryAction()
    }
    MarketScanEmptyPrompt {
        objectName: "resultsEmpty"
        width: section.width
        visible: section.state === "empty"
        title: section.notifier ? section.notifier.emptyTitle : ""
        message: section.notifier ? section.notifier.emptyMessage : ""
    }

    // Fibonacci: how many rows sit on each level.
    Flickable {
        objectName: "levelCountRow"
        width: section.width
        height: visible ? countRow.height : 0
        visible: section.state === "list" && section.kind === "fibonacci" && section.notifier.levelCounts.length > 0
        contentWidth: countRow.width
        flickableDirection: Flickable.HorizontalFlick
        clip: true
        Row {
            id: countRow
            spacing: DesignMetrics.w(8)
            Repeater {
                model: section.notifier ? section.notifier.levelCounts : []
                delegate: Rectangle {
                    required property var modelData
                    width: countContent.implicitWidth + 2 * DesignMetrics.w(10)
                    height: DesignMetrics.w(30)
                    radius: height / 2
                    color: AppColors.card
                    border.width: 1
                    border.color: AppColors.border
                    Row {
                        id: countContent
                        anchors.centerIn: parent
                        spacing: DesignMetrics.w(6)
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            text: modelData.label
                            style: AppTextStyle.text12SemiBold.textPrimary
                        }
                        Rectangle {
                            anchors.verticalCenter: parent.verticalCenter
                            width: countText.implicitWidth + DesignMetrics.w(10)
                            height: countText.implicitHeight + DesignMetrics.w(4)
                            radius: DesignMetrics.w(6)
                            color: Qt.rgba(AppColors.brandGreen.r, AppColors.brandGreen.g, AppColors.brandGreen.b, 0.14)
                            AppText {
                                id: countText
                                anchors.centerIn: parent
                                text: String(modelData.count)
                                style: AppTextStyle.text11Bold.color(AppColors.brandGreen)
                            }
                        }
                    }
                }
            }
        }
    }

    Item {
        width: section.width
        height: visible ? Math.max(countLine.implicitHeight, dateSelector.visible ? dateSelector.implicitHeight : 0) : 0
        visible: section.state === "list"
        Row {
            anchors.verticalCenter: parent.verticalCenter
            spacing: DesignMetrics.w(8)
            AppText {
                id: countLine
                objectName: "countLine"
                anchors.verticalCenter: parent.verticalCenter
                text: section.notifier ? section.notifier.countLine : ""
                style: AppTextStyle.text12SemiBold.textSecondary
            }
            ProgressRing {
                anchors.verticalCenter: parent.verticalCenter
                visible: section.notifier !== null && section.notifier.scanning
                width: DesignMetrics.w(14)
                height: width
                strokeWidth: 2
                color: AppColors.brandGreen
            }
            AppText {
                objectName: "updating"
                anchors.verticalCenter: parent.verticalCenter
                visible: section.notifier !== null && section.notifier.scanning
                text: "Updating…"
                style: AppTextStyle.text11Medium.color(AppColors.brandGreen)
            }
        }
        ScannerDateSelector {
            id: dateSelector
            objectName: "resultsDate"
            picksText: true
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            visible: section.dated
            date: section.notifier ? section.notifier.responseDate ?? section.notifier.date : null
            isLatest: section.notifier === null || section.notifier.date === null
            enabled: section.notifier !== null && !section.notifier.scanning
            onPick: pickDate(section.notifier.date ?? section.notifier.responseDate).then(day => {
                if (day)
                    section.notifier.setDate(day)
            })
            onClear: section.notifier.setDate(null)
        }
    }

    Column {
        objectName: "resultCards"
        width: section.width
        spacing: DesignMetrics.w(10)
        visible: section.state === "list"
        opacity: section.notifier !== null && section.notifier.scanning ? 0.45 : 1
        Behavior on opacity { NumberAnimation { duration: 180 } }
        Repeater {
            model: section.notifier ? section.notifier.rows : null
            delegate: MarketScanResultCard {
                required property var modelData
                required property int index
                objectName: "resultCard" + index
                width: section.width
                item: modelData
                onTapped: if (typeof section.openAction === "function") section.openAction(modelData)
            }
        }
    }
}
