import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ScannerKit

// The trading-day control of a scanner list header: "Latest" or the day
// ("5th Jan"); a picked day (`date` given, not `isLatest`) shows a close
// icon that clears it. Disabled (`enabled` false), it is half transparent
// and ignores taps. `date` is a Date, a "yyyy-MM-dd" text (the market day as
// written) or null; a pick comes back as a Date, or as "yyyy-MM-dd" when
// `picksText` is set (for the text days of a server scan's notifier).
//   onPick: selector.pickDate(query.day).then(day => { if (day) query.day = day })
Item {
    id: selector

    property var date: null
    property bool isLatest: true
    property bool picksText: false

    signal pick()
    signal clear()
    signal selectionClick()
    signal lightImpact()

    readonly property bool clearable: MobileScannerKit.dayKey(date) !== "" && !isLatest
    readonly property string label: MobileScannerKit.dateSelectorLabel(date)
    readonly property color brand: AppColors.brandGreen

    // Opens the trading-day picker on `selected` (a Date or a "yyyy-MM-dd"
    // text; else today): the last two years up to today in Nepal, Saturdays
    // excluded. Promise of the day (see `picksText`) or undefined.
    function pickDate(selected) {
        const days = MobileScannerKit.tradingDayRange(AppPickers.today(), selected === undefined ? null : selected)
        const picked = AppPickers.showAppDatePicker(selector, days.first, days.initial, days.last,
                                                    { title: "Select trading day", isDayEnabled: d => d.getDay() !== 6 })
        return picksText ? picked.then(day => day ? MobileScannerKit.dayKey(day) : day) : picked
    }

    implicitWidth: row.implicitWidth + DesignMetrics.w(11) + (clearable ? DesignMetrics.w(12) : DesignMetrics.w(20))
    implicitHeight: row.implicitHeight + 2 * DesignMetrics.w(9)
    opacity: enabled ? 1 : 0.5

    Rectangle {
        anchors.fill: parent
        radius: DesignMetrics.w(16)
        color: AppColors.withOpacityFactor(selector.brand, selector.clearable ? 0.18 : 0.13)
        border.width: 1
        border.color: AppColors.withOpacityFactor(selector.brand, selector.clearable ? 0.75 : 0.55)
    }
    TapHandler {
        enabled: selector.enabled
        onTapped: {
            selector.selectionClick()
            selector.pick()
        }
    }
    Row {
        id: row
        x: DesignMetrics.w(11)
        anchors.verticalCenter: parent.verticalCenter
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "calendar"
            size: DesignMetrics.sp(14)
            color: selector.brand
        }
        Item { width: DesignMetrics.w(7); height: 1 }
        AppText {
            objectName: "dateSelectorLabel"
            anchors.verticalCenter: parent.verticalCenter
            text: selector.label
            style: AppTextStyle.text12SemiBold.color(selector.brand)
        }
        Item { width: DesignMetrics.w(4); height: 1 }
        AppIcon {
            anchors.verticalCenter: parent.verticalCenter
            name: "chevron-down"
            size: DesignMetrics.sp(14)
            color: AppColors.withOpacityFactor(selector.brand, 0.8)
        }
        Item { visible: selector.clearable; width: DesignMetrics.w(2); height: 1 }
        Item {
            objectName: "dateSelectorClear"
            visible: selector.clearable
            anchors.verticalCenter: parent.verticalCenter
            width: DesignMetrics.sp(13) + 2 * DesignMetrics.w(3)
            height: width
            AppIcon {
                anchors.centerIn: parent
                name: "x"
                size: DesignMetrics.sp(13)
                color: AppColors.withOpacityFactor(selector.brand, 0.75)
            }
            // The close icon is a target of its own.
            ExclusiveTap {
                enabled: selector.enabled
                onTapped: {
                    selector.lightImpact()
                    selector.clear()
                }
            }
        }
    }
}
