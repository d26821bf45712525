import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.ScannerKit

// The broker-intelligence pieces: the sector row over its notifier's states,
// the data-date caption and the banner.
TestCase {
    id: testCase
    name: "BrokerKit"
    when: windowShown
    visible: true
    width: 412
    height: 400

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    // A stand-in for the sector notifier: its loading flag, error and list.
    Component {
        id: sectorsComponent
        QtObject {
            property bool loading: false
            property string error: ""
            property var sectors: ListModel {
                ListElement { slug: "banks"; displayName: "Commercial Banks" }
                ListElement { slug: "hydro"; displayName: "Hydro Power" }
            }
        }
    }
    Component { id: pickerComponent; BISectorPickerRow { width: 400 } }
    Component { id: dateComponent; BIDataDateLabel { width: 400 } }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_sectorRowHoldsItsPlaceWhileLoadingOrFailed() {
        const cases = [ { tag: "loading", loading: true, error: "" }, { tag: "failed", loading: false, error: "Couldn't load sectors", empty: true } ]
        for (const c of cases) {
            const sectors = createTemporaryObject(sectorsComponent, testCase, { loading: c.loading, error: c.error })
            if (c.empty)
                sectors.sectors.clear()
            const row = createTemporaryObject(pickerComponent, testCase, { sectors: sectors })
            compare(row.height, DesignMetrics.w(36), c.tag)
            verify(!findChild(row, "sectorPills").visible, c.tag)
        }
    }

    function test_sectorRowReadsTheApplicationsSectorsByDefault() {
        const row = createTemporaryObject(pickerComponent, testCase)
        verify(row.source !== null, "the broker sectors notifier")
        compare(row.height, DesignMetrics.w(36))
        verify(!findChild(row, "sectorPills").visible, "no pills before the sectors arrive")
    }

    function test_sectorRowStartsWithAll_AndReportsSlugs() {
        const sectors = createTemporaryObject(sectorsComponent, testCase)
        const row = createTemporaryObject(pickerComponent, testCase, { sectors: sectors })
        const pills = findChild(row, "sectorPills")
        verify(pills.visible)
        compare(pills.options, [null, "banks", "hydro"])
        compare(pills.labelOf(null), "All")
        compare(pills.selectedIndex, 0, "All is highlighted without a slug")
        const picked = []
        row.sectorSelected.connect(s => picked.push(s))
        tryVerify(() => pills.isMeasured, 1000)
        verify(frames.drawn(row))
        mouseClick(findChild(pills, "pill2"))
        mouseClick(findChild(pills, "pill0"))
        compare(picked, ["hydro", null])
    }

    function test_dataDateCaption() {
        const cases = [
            { date: "2025-01-05 to 2025-01-05", text: "Data as of 2025-01-05" },
            { date: "  2025-01-01 to 2025-01-05 (provisional)", text: "Data: 2025-01-01 to 2025-01-05" },
            { date: "last week", text: "Data: last week" },
        ]
        for (const c of cases) {
            const label = createTemporaryObject(dateComponent, testCase, { dataDate: c.date })
            compare(findChild(label, "dataDateCaption").text, c.text)
            verify(label.height > 0)
        }
        for (const blank of ["   ", null, undefined]) {
            const label = createTemporaryObject(dateComponent, testCase, { dataDate: blank })
            compare(label.height, 0, "no space without a caption")
            verify(!label.visible)
        }
        compare(BIFmt.qty(-250000), "2.50 L")
    }

    Component {
        id: gallery
        Rectangle {
            width: 412
            height: column.implicitHeight + 24
            color: AppColors.background
            property var sectors: null
            Column {
                id: column
                y: 12
                width: 412
                spacing: 8
                BISectorPickerRow { sectors: parent.parent.sectors; selectedSlug: "hydro" }
                BIDataDateLabel { dataDate: "2025-01-01 to 2025-01-05" }
                BIInfoBanner { message: "Using saved scanner options. Pull to refresh when the API is reachable."; icon: "info" }
            }
        }
    }

    function test_render() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(AppColors, "isDark", mode === darkMode)
            const sectors = createTemporaryObject(sectorsComponent, testCase)
            const page = createTemporaryObject(gallery, testCase, { sectors: sectors })
            wait(500) // the highlight has moved to its pill
            verify(frames.drawn(page))
            verify(kitRenders.save(page, "BrokerKit-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
