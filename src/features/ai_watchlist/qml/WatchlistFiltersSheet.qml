import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Desk
import Tessaron.Theme
import Tessaron.ScannerKit
import Tessaron.AiWatchlist

// "Which stocks to include": the liquidity guard and its two minimums. Every
// change goes straight into the query; "Reset" restores the defaults and
// "Done" only closes.
Item {
    id: sheet
    objectName: "watchlistFiltersSheet"

    property var notifier: null
    property var dialog: null
    readonly property var n: notifier
    readonly property bool guardOn: n ? n.guard : true

    signal selectionClick()
    signal lightImpact()

    width: parent ? parent.width : 360
    implicitHeight: column.implicitHeight + DesignMetrics.w(24)

    component SliderRow: Column {
        id: rowItem
        property string label
        property real value
        property real maximum
        property int divisions
        property var textOf: v => String(v)
        signal moved(real value)
        readonly property real shown: Math.max(0, Math.min(maximum, value))
        width: parent ? parent.width : 0
        spacing: DesignMetrics.w(4)
        Item {
            width: parent.width
            height: labelText.implicitHeight
            AppText { id: labelText; text: rowItem.label; style: AppTextStyle.text13Medium.textPrimary }
            AppText {
                objectName: "sliderValue"
                anchors.right: parent.right
                text: rowItem.textOf(rowItem.shown)
                style: AppTextStyle.text13SemiBold.color("#009E72")
            }
        }
        Slider {
            id: slider
            objectName: "slider"
            width: parent.width
            height: DesignMetrics.w(32)
            from: 0
            to: rowItem.maximum
            stepSize: rowItem.maximum / rowItem.divisions
            snapMode: Slider.SnapAlways
            value: rowItem.shown
            Accessible.name: rowItem.label
            onMoved: rowItem.moved(value)
            background: Rectangle {
                x: slider.leftPadding
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: slider.availableWidth
                height: 4
                radius: 2
                color: AppColors.border
                Rectangle { width: slider.visualPosition * parent.width; height: parent.height; radius: 2; color: "#009E72" }
            }
            handle: Rectangle {
                x: slider.leftPadding + slider.visualPosition * (slider.availableWidth - width)
                y: slider.topPadding + slider.availableHeight / 2 - height / 2
                width: 18
                height: 18
                radius: 9
                color: "#009E72"
                border.width: slider.pressed ? 8 : 0
                border.color: AppColors.withOpacityFactor("#009E72", 0.16)
            }
        }
    }

    Column {
        id: column
        x: DesignMetrics.w(18)
        y: DesignMetrics.w(8)
        width: parent.width - 2 * DesignMetrics.w(18)
        spacing: DesignMetrics.w(14)

        Item {
            width: parent.width
            height: Math.max(title.implicitHeight, reset.implicitHeight)
            Row {
                anchors.verticalCenter: parent.verticalCenter
                spacing: DesignMetrics.w(8)
                AppIcon { anchors.verticalCenter: parent.verticalCenter; name: "sliders-horizontal"; size: DesignMetrics.sp(18); color: "#009E72" }
                AppText { id: title; anchors.verticalCenter: parent.verticalCenter; text: "Which stocks to include"; style: AppTextStyle.text16Bold.textPrimary }
            }
            AppText {
                id: reset
                objectName: "resetFilters"
                anchors.right: parent.right
                anchors.verticalCenter: parent.verticalCenter
                text: "Reset"
                Accessible.role: Accessible.Button
                Accessible.name: "Reset"
                activeFocusOnTab: true
                Keys.onReturnPressed: doReset()
                function doReset() { sheet.selectionClick(); if (sheet.n) sheet.n.resetLiquidityDefaults() }
                style: AppTextStyle.text13SemiBold.color("#009E72")
                TapHandler { onTapped: reset.doReset() }
            }
        }
        AppText {
            width: parent.width
            wrapMode: Text.WordWrap
            text: "By default we hide cheap, barely-traded stocks so the list stays useful. Turn this off to see every stock."
            style: AppTextStyle.text12Regular.textSecondary
        }
        Rectangle {
            objectName: "guardToggle"
            width: parent.width
            height: guardRow.implicitHeight + DesignMetrics.w(24)
            radius: DesignMetrics.w(14)
            color: AppColors.card
            border.color: AppColors.border
            Row {
                id: guardRow
                x: DesignMetrics.w(12)
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width - 2 * DesignMetrics.w(12)
                spacing: DesignMetrics.w(10)
                AppIcon {
                    anchors.verticalCenter: parent.verticalCenter
                    name: AiWatchlistWords.icon(sheet.guardOn ? "preset:hold" : "guardOff")
                    size: DesignMetrics.sp(20)
                    color: sheet.guardOn ? AppColors.gain : AppColors.textSecondary
                }
                Column {
                    anchors.verticalCenter: parent.verticalCenter
                    width: parent.width - DesignMetrics.sp(20) - guardSwitch.width - 2 * parent.spacing
                    AppText { text: "Liquidity guard"; style: AppTextStyle.text14SemiBold.textPrimary }
                    AppText {
                        objectName: "guardState"
                        width: parent.width
                        wrapMode: Text.WordWrap
                        text: sheet.guardOn ? "On: shows tradeable names only" : "Off: shows everything"
                        style: AppTextStyle.text12Regular.textSecondary
                    }
                }
                ScannerSwitch {
                    id: guardSwitch
                    objectName: "guardSwitch"
                    anchors.verticalCenter: parent.verticalCenter
                    checked: sheet.guardOn
                    Accessible.name: "Liquidity guard"
                    onToggled: on => { sheet.selectionClick(); if (sheet.n) sheet.n.setGuardOn(on) }
                }
            }
        }
        Column {
            objectName: "sliders"
            width: parent.width
            spacing: DesignMetrics.w(14)
            enabled: sheet.guardOn
            opacity: sheet.guardOn ? 1 : 0.4
            Behavior on opacity { NumberAnimation { duration: 200 } }
            SliderRow {
                objectName: "minPriceRow"
                label: "Minimum price"
                value: sheet.n ? sheet.n.minPrice : 20
                maximum: 500
                divisions: 50
                textOf: v => "Rs " + v.toFixed(0)
                onMoved: v => { if (sheet.n) sheet.n.setMinPrice(v) }
            }
            SliderRow {
                objectName: "minTurnoverRow"
                label: "Minimum daily trading"
                value: sheet.n ? sheet.n.minTurnover : 500000
                maximum: 10000000
                divisions: 40
                textOf: v => DeskFormat.rupees(v, 1)
                onMoved: v => { if (sheet.n) sheet.n.setMinTurnover(v) }
            }
        }
        Rectangle {
            objectName: "filtersDone"
            width: parent.width
            height: DesignMetrics.w(46)
            radius: DesignMetrics.w(12)
            color: "#009E72"
            Accessible.role: Accessible.Button
            Accessible.name: "Done"
            activeFocusOnTab: true
            function done() { sheet.lightImpact(); if (sheet.dialog) sheet.dialog.close() }
            Keys.onReturnPressed: done()
            AppText { anchors.centerIn: parent; text: "Done"; style: AppTextStyle.text14SemiBold.color("#FFFFFF") }
            TapHandler { onTapped: parent.done() }
        }
    }
}
