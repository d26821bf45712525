import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Chart
import Tessaron.MarketScanner

// One stock as the scan sees it: header, three headline figures, the level
// preview and chart (not for company size), the kind's detail body and the
// way to the stock's own page. It fills in when the detail arrives.
Item {
    id: sheet

    property var notifier: null
    property var row: ({})
    // Set by the bottom sheet that shows this.
    property var dialog: null
    // Fills the sheet under its handle; the list scrolls under the header.
    property real sheetHeight: dialog && dialog.sized ? dialog.roomHeight : 600
    onDialogChanged: if (dialog)
        dialog.scroller = list

    // Every state change words the sheet again.
    readonly property var view: {
        if (!notifier)
            return ({})
        notifier.loadingDetailSymbol
        return notifier.stockSheet(row)
    }
    readonly property string kind: notifier ? notifier.kind : ""

    MarketScanTones { id: tones }

    objectName: "stockSheet"
    implicitHeight: sheetHeight

    Column {
        id: header
        width: sheet.width
        Item {
            width: (parent ? parent.width : 0)
            height: DesignMetrics.w(62)
            Column {
                x: DesignMetrics.w(16)
                anchors.verticalCenter: parent.verticalCenter
                width: (parent ? parent.width : 0) - 2 * DesignMetrics.w(16) - badge.width - DesignMetrics.w(8)
                AppText {
                    objectName: "sheetSymbol"
                    text: sheet.view.symbol ?? ""
                    style: AppTextStyle.text22Bold.textPrimary
                }
                AppText {
                    width: (parent ? parent.width : 0)
                    text: sheet.view.subtitle ?? ""
                    style: AppTextStyle.text12Regular.textSecondary
                    elide: Text.ElideRight
                    maximumLineCount: 1
                }
            }
            MarketScanBadge {
                id: badge
                objectName: "sheetBadge"
                anchors.right: parent.right
                anchors.rightMargin: DesignMetrics.w(16)
                anchors.verticalCenter: parent.verticalCenter
                label: sheet.view.badgeLabel ?? ""
                tint: tones.app(sheet.view.badgeTone ?? "")
            }
        }
        Rectangle { width: (parent ? parent.width : 0); height: 1; color: AppColors.border }
    }

    Flickable {
        id: list
        objectName: "stockSheetList"
        anchors.top: header.bottom
        anchors.bottom: parent.bottom
        width: sheet.width
        contentHeight: column.implicitHeight + DesignMetrics.w(24)
        clip: true
        boundsBehavior: Flickable.StopAtBounds

        Column {
            id: column
            x: DesignMetrics.w(16)
            y: DesignMetrics.w(12)
            width: sheet.width - 2 * DesignMetrics.w(16)
            spacing: DesignMetrics.w(12)

            MarketScanPanel {
                objectName: "headline"
                width: column.width
                Row {
                    width: (parent ? parent.width : 0)
                    Repeater {
                        model: sheet.view.stats ?? []
                        delegate: Row {
                            required property var modelData
                            required property int index
                            width: column.width / 3 - DesignMetrics.w(8)
                            Rectangle {
                                visible: index > 0
                                width: 1
                                height: stat.height
                                color: AppColors.border
                            }
                            Column {
                                id: stat
                                width: (parent ? parent.width : 0) - (index > 0 ? 1 : 0)
                                leftPadding: index > 0 ? DesignMetrics.w(10) : 0
                                AppText {
                                    text: modelData.label
                                    style: AppTextStyle.text10Medium.textTertiary.letterSpacing(1.1)
                                }
                                AppText {
                                    objectName: "stat_" + modelData.label
                                    width: (parent ? parent.width : 0) - parent.leftPadding
                                    text: modelData.value
                                    style: AppTextStyle.text16SemiBold.weight(700).color(tones.app(modelData.tone))
                                    elide: Text.ElideRight
                                    maximumLineCount: 1
                                }
                            }
                        }
                    }
                }
            }

            MarketScanPreviewCard {
                visible: sheet.kind !== "capitalization"
                width: column.width
                notifier: sheet.notifier
                row: sheet.row
            }

            Loader {
                objectName: "sheetChart"
                active: sheet.kind !== "capitalization" && (sheet.view.symbol ?? "").length > 0
                visible: active
                width: column.width
                sourceComponent: FeatureChartCard {
                    width: column.width
                    symbol: sheet.view.symbol
                    chartHeight: 232
                    kind: sheet.kind === "pivot" ? FeatureChartKinds.FeatureChartKind.pivot
                          : sheet.kind === "fibonacci" ? FeatureChartKinds.FeatureChartKind.fibonacci
                          : FeatureChartKinds.FeatureChartKind.supportResistance
                }
            }

            MarketScanSheetLoading {
                visible: sheet.view.loadingBody === true
                width: column.width
            }

            MarketScanPivotLadder {
                visible: sheet.kind === "pivot" && sheet.view.loadingBody !== true
                width: column.width
                info: sheet.view.pivot ?? ({})
            }
            MarketScanSrLadder {
                visible: sheet.kind === "supportResistance" && sheet.view.loadingBody !== true
                width: column.width
                rows: sheet.view.ladder ?? []
            }
            MarketScanCapDetail {
                visible: sheet.kind === "capitalization" && sheet.view.loadingBody !== true
                width: column.width
                info: sheet.view.cap ?? ({})
            }
            MarketScanFibDetail {
                visible: sheet.kind === "fibonacci" && sheet.view.loadingBody !== true
                width: column.width
                info: sheet.view.fib ?? ({})
            }

            Rectangle {
                objectName: "openStock"
                width: column.width
                height: DesignMetrics.w(46)
                radius: DesignMetrics.w(12)
                color: tones.alpha(AppColors.brandGreen, 0.14)
                border.width: 1
                border.color: tones.alpha(AppColors.brandGreen, 0.3)
                Row {
                    anchors.centerIn: parent
                    spacing: DesignMetrics.w(8)
                    AppIcon {
                        anchors.verticalCenter: parent.verticalCenter
                        name: "external-link"
                        size: DesignMetrics.sp(16)
                        color: AppColors.brandGreen
                    }
                    AppText {
                        anchors.verticalCenter: parent.verticalCenter
                        text: sheet.view.openLabel ?? ""
                        style: AppTextStyle.text13SemiBold.color(AppColors.brandGreen)
                    }
                }
                TapHandler {
                    onTapped: if (sheet.dialog) sheet.dialog.closeWith("open")
                }
            }
        }
    }
}
