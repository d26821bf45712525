import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.Smc

// "Sort & filter" of one concept: the sort grid, the order and, for blocks,
// gaps and zones, the freshness switch. Every control applies at once
// through the notifier (which re-scans once a scan has run); "Show results"
// only closes the sheet. Shown in an AppBottomSheet, which hands it `dialog`.
Item {
    id: sheet

    required property string concept
    required property var notifier // the concept's SmcNotifier
    property var dialog: null

    readonly property var sortOptions: SmcKit.sortOptions(concept)
    readonly property string freshTitle: SmcKit.freshTitle(concept)

    signal selectionClick()

    implicitHeight: column.implicitHeight

    Column {
        id: column
        width: sheet.width

        Item {
            objectName: "filtersTitle"
            width: sheet.width
            height: DesignMetrics.w(44)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(8)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "sliders-horizontal"
                    size: DesignMetrics.sp(18)
                    color: AppColors.brandGreen
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Sort & filter"
                    style: AppTextStyle.text16SemiBold.textPrimary
                }
            }
            Row {
                objectName: "filtersReset"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(5)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: "rotate-ccw"
                    size: DesignMetrics.sp(14)
                    color: AppColors.textSecondary
                }
                AppText {
                    anchors.verticalCenter: parent.verticalCenter
                    text: "Reset"
                    style: AppTextStyle.text13Medium.textSecondary
                }
                TapHandler {
                    onTapped: {
                        sheet.selectionClick()
                        sheet.notifier.resetExtras()
                    }
                }
                HoverHandler { cursorShape: Qt.PointingHandCursor }
            }
        }
        Rectangle { width: sheet.width; height: 1; color: AppColors.border }
        Item { width: 1; height: DesignMetrics.w(16) }

        SmcBlockLabel { width: sheet.width; text: "SORT BY" }
        Item { width: 1; height: DesignMetrics.w(10) }
        Flow {
            id: grid
            objectName: "sortGrid"
            width: sheet.width
            spacing: DesignMetrics.w(10)
            readonly property real cardWidth: (width - spacing) / 2 - 0.5
            Repeater {
                model: sheet.sortOptions
                delegate: Rectangle {
                    id: card
                    required property var modelData
                    readonly property bool selected: sheet.notifier.sort === modelData.key
                    objectName: "sort-" + modelData.key
                    width: grid.cardWidth
                    height: DesignMetrics.w(46)
                    radius: DesignMetrics.w(12)
                    color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.12) : AppColors.card
                    border.color: selected ? AppColors.withOpacityFactor(AppColors.brandGreen, 0.85) : AppColors.border
                    border.width: selected ? 1.4 : 1
                    Behavior on color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }
                    Behavior on border.color { ColorAnimation { duration: 180; easing.type: Easing.OutCubic } }

                    Row {
                        anchors.centerIn: parent
                        width: Math.min(implicitWidth, card.width - 2 * DesignMetrics.w(10))
                        Item {
                            anchors.verticalCenter: parent.verticalCenter
                            width: card.selected ? DesignMetrics.w(20) : 0
                            height: DesignMetrics.w(16)
                            clip: true
                            Behavior on width { NumberAnimation { duration: 160; easing.type: Easing.OutCubic } }
                            AppIcon {
                                anchors.verticalCenter: parent.verticalCenter
                                name: "check-circle-2"
                                size: DesignMetrics.sp(15)
                                color: AppColors.brandGreen
                            }
                        }
                        AppText {
                            anchors.verticalCenter: parent.verticalCenter
                            width: Math.min(implicitWidth, card.width - 2 * DesignMetrics.w(10) - (card.selected ? DesignMetrics.w(20) : 0))
                            text: card.modelData.label
                            maximumLineCount: 1
                            elide: Text.ElideRight
                            style: AppTextStyle.text13SemiBold.color(card.selected ? AppColors.brandGreen : AppColors.textPrimary)
                        }
                    }
                    TapHandler {
                        onTapped: {
                            sheet.selectionClick()
                            sheet.notifier.setSort(card.modelData.key)
                        }
                    }
                    HoverHandler { cursorShape: Qt.PointingHandCursor }
                }
            }
        }

        Item { width: 1; height: DesignMetrics.w(20) }
        SmcBlockLabel { width: sheet.width; text: "ORDER" }
        Item { width: 1; height: DesignMetrics.w(10) }
        SmcSegmentBar {
            objectName: "directionToggle"
            width: sheet.width
            options: ["Lowest first", "Highest first"]
            value: sheet.notifier.direction === "asc" ? "Lowest first" : "Highest first"
            onPicked: label => {
                sheet.selectionClick()
                sheet.notifier.setDirection(label === "Highest first" ? "desc" : "asc")
            }
        }

        Column {
            objectName: "freshBlock"
            visible: sheet.freshTitle !== ""
            width: sheet.width
            Item { width: 1; height: DesignMetrics.w(20) }
            SmcBlockLabel { width: sheet.width; text: "FRESHNESS" }
            Item { width: 1; height: DesignMetrics.w(10) }
            SmcPanel {
                id: freshCard
                objectName: "freshCard"
                width: sheet.width
                function flip() {
                    sheet.selectionClick()
                    sheet.notifier.setFreshOnly(!sheet.notifier.freshOnly)
                }
                Item {
                    width: parent.width
                    height: Math.max(freshTexts.implicitHeight, freshSwitch.implicitHeight)
                    Column {
                        id: freshTexts
                        anchors.verticalCenter: parent.verticalCenter
                        width: parent.width - freshSwitch.width - DesignMetrics.w(10)
                        AppText {
                            objectName: "freshTitle"
                            width: parent.width
                            text: sheet.freshTitle
                            style: AppTextStyle.text14SemiBold.textPrimary
                        }
                        AppText {
                            width: parent.width
                            wrapMode: Text.WordWrap
                            text: SmcKit.freshHint(sheet.concept)
                            style: AppTextStyle.text11Regular.textTertiary
                        }
                    }
                    TapHandler { onTapped: freshCard.flip() }
                    Switch {
                        id: freshSwitch
                        objectName: "freshSwitch"
                        anchors.right: parent.right
                        anchors.verticalCenter: parent.verticalCenter
                        checked: sheet.notifier.freshOnly
                        palette.highlight: AppColors.brandGreen
                        onToggled: {
                            // The notifier's state decides what the switch shows.
                            checked = Qt.binding(() => sheet.notifier.freshOnly)
                            freshCard.flip()
                        }
                    }
                }
            }
        }

        Item { width: 1; height: DesignMetrics.w(22) }
        Rectangle {
            objectName: "filtersDone"
            width: sheet.width
            height: DesignMetrics.w(50)
            radius: DesignMetrics.w(12)
            color: AppColors.brandGreen
            AppText {
                anchors.centerIn: parent
                text: "Show results"
                style: AppTextStyle.base.size(14).weight(600).color("white")
            }
            TapHandler {
                onTapped: {
                    PremiumHaptics.confirm()
                    if (sheet.dialog)
                        sheet.dialog.closeWith(undefined)
                }
            }
            HoverHandler { cursorShape: Qt.PointingHandCursor }
        }
        Item { width: 1; height: DesignMetrics.w(8) }
    }
}
