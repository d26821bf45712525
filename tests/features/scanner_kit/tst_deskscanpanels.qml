import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk
import Tessaron.ScannerKit

TestCase {
    id: testCase
    name: "DeskScanPanels"
    when: windowShown
    visible: true
    width: 760
    height: 720

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // The inputs of a filter column beside the pieces of a why panel.
    Component {
        id: sheetComponent
        Rectangle {
            width: 740
            height: 700
            color: DeskPalette.surface
            Column {
                objectName: "inputs"
                x: 16
                y: 16
                width: 300
                spacing: 10
                DeskScanSubLabel { width: parent.width; text: "RSI range" }
                DeskScanNumberRow { width: parent.width; fields: [{ label: "Min", value: 14.0, hint: "0" }, { label: "Max", value: 2.5, decimal: true }] }
                DeskScanSwitchRow { width: parent.width; label: "Only crossed today"; value: true }
                DeskScanTradingDay { objectName: "latestDay"; width: parent.width }
                DeskScanTradingDay { objectName: "pickedDay"; width: parent.width; day: "2025-03-07"; latest: false }
                DeskTradingDayPicker { objectName: "disabledPicker"; width: parent.width; day: "2025-03-07"; enabled: false }
                Row {
                    spacing: 8
                    DeskSortDirectionButton { objectName: "sortButton"; descending: true }
                    DeskScanHeaderNote { text: "Order blocks mark where large orders sat." }
                }
                DeskRankRowC { width: parent.width; title: "Hydropower"; total: "12"; selected: true
                               counts: [{ count: 5, color: DeskPalette.gain }, { count: 0, color: DeskPalette.loss }] }
                DeskSplitBarC { width: parent.width; segments: [{ label: "Up", count: 3, color: DeskPalette.gain }, { label: "Flat", count: 0, color: DeskPalette.textMuted }, { label: "Down", count: 1, color: DeskPalette.loss }] }
                DeskScanFilterSkeleton { width: parent.width }
            }
            Column {
                objectName: "panels"
                x: 340
                y: 16
                width: 380
                spacing: 10
                DeskScanWhy {
                    width: parent.width
                    DeskScanCallout { icon: "trending-down"; title: "Oversold"; body: "RSI 27.4 on the daily close." }
                    DeskScanFacts { objectName: "noFacts"; facts: [] }
                    DeskScanFacts { facts: [{ label: "RSI (14)", value: "27.4", color: DeskPalette.loss }, { label: "Zone", value: "Oversold" }] }
                }
                DeskScanNotice { objectName: "notice"; width: parent.width; icon: "clock-4"; text: "Candles still forming"; progress: 0.456 }
                Row {
                    spacing: 16
                    DeskScanMeter { value: 27.4; band: [30, 70]; label: "27.4"; color: DeskPalette.loss }
                    DeskFillBar { fraction: 0.7; fill: DeskPalette.gain }
                    DeskRangePositionBar { position: 0.3; markerColor: DeskPalette.blue }
                }
                DeskRangePositionBar { width: parent.width; expand: true; position: 0.62; lowLabel: "Rs 410"; highLabel: "Rs 452" }
                Row {
                    spacing: 8
                    DeskScanTag { text: "Oversold"; color: "#00FF88"; icon: "trending-down" }
                    DeskScanTag { text: "Overbought"; color: "#FF5A5A" }
                }
                DeskShareBar { objectName: "shareCard"; width: parent.width; title: "Setups"
                               parts: [{ value: 4, color: DeskPalette.gain, label: "Breakout" }, { value: 0, color: DeskPalette.amber, label: "Pullback" }, { value: 2, color: DeskPalette.blue, label: "Range" }] }
            }
        }
    }

    function test_inputsAndPanels() {
        const sheet = createTemporaryObject(sheetComponent, testCase)
        const latest = findChild(sheet, "latestDay")
        compare(findChild(latest, "tradingDayText").text, "Latest session")
        verify(!findChild(latest, "tradingDayLatest").visible)
        const picked = findChild(sheet, "pickedDay")
        verify(findChild(picked, "tradingDayLatest").visible)
        const disabled = findChild(sheet, "disabledPicker")
        compare(findChild(disabled, "tradingDayText").text, "Latest session")
        compare(disabled.opacity, 0.55)
        compare(findChild(sheet, "sortButton").tooltip, "Highest first")
        compare(findChild(sheet, "noFacts").height, 0)
        compare(findChild(sheet, "noticeProgressLabel").text, "46%")
    }

    Component {
        id: skeletonComponent
        Column {
            width: 260
            DeskScanFilterSkeleton { objectName: "allGroups"; width: parent.width }
            DeskScanFilterSkeleton { objectName: "firstTwo"; width: parent.width; groups: 2 }
        }
    }

    // A filter group's fields and lists are heard by the sub-label or the
    // switch just above them: two "Custom" fields of a group differ.
    Component {
        id: headedGroup
        DeskScanFilterGroup {
            width: 300
            DeskScanSubLabel { text: "Spike size" }
            DeskChipWrap { objectName: "sizes"; options: [{ value: 2, label: "2x" }]; selected: [2]; toggleAction: v => {} }
            DeskScanNumberRow { objectName: "sizeRow"; fields: [{ label: "Custom" }] }
            DeskScanSubLabel { text: "Average" }
            DeskScanNumberRow { objectName: "averageRow"; fields: [{ label: "Custom" }] }
            DeskScanSwitchRow { label: "Custom range" }
            DeskScanNumberRow { objectName: "rangeRow"; fields: [{ label: "From" }, { label: "To" }] }
        }
    }
    function test_groupPartsAreHeardByTheirHeading() {
        const group = createTemporaryObject(headedGroup, testCase)
        compare(findChild(group, "sizes").Accessible.name, "Spike size")
        const fieldOf = (row, at) => findChild(findChild(group, row), "scanNumber" + at).accessibleName
        compare(fieldOf("sizeRow", 0), "Spike size, Custom")
        compare(fieldOf("averageRow", 0), "Average, Custom")
        compare(fieldOf("rangeRow", 0), "Custom range, From")
        compare(fieldOf("rangeRow", 1), "Custom range, To")
    }

    function test_filterSkeleton_keepsOnlyTheFirstGroupsAsked() {
        const column = createTemporaryObject(skeletonComponent, testCase)
        const all = findChild(column, "allGroups")
        const two = findChild(column, "firstTwo")
        verify(two.implicitHeight > 0)
        verify(two.implicitHeight < all.implicitHeight, "the last group, the tallest, is left out")
    }

    // The share card is the broker tools' card: raised by its shadow on the
    // light palette only.
    function test_shareCard_isTheBrokerCardInEitherTheme() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const card = findChild(createTemporaryObject(sheetComponent, testCase), "shareCard")
            compare(card.radius, 12)
            compare(card.borderWidth, 1)
            compare(card.shadowStrength > 0, mode === lightMode, mode === darkMode ? "dark" : "light")
        }
    }

    function test_rendersInBothThemes() {
        for (const mode of [darkMode, lightMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const sheet = createTemporaryObject(sheetComponent, testCase)
            verify(kitRenders.save(sheet, "DeskScanPanels-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
