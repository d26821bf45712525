import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Desk

TestCase {
    id: testCase
    name: "DeskPanels"
    when: windowShown
    visible: true
    width: 640
    height: 480

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    property int viewAlls: 0
    property int picks: 0

    Component {
        id: bareComponent
        DeskPanel {
            width: 300
            Rectangle { objectName: "panelContent"; implicitHeight: 40; color: "red" }
        }
    }

    Component {
        id: fullComponent
        DeskPanel {
            width: 360
            title: "Top gainers"
            titleAccent: "NEPSE"
            caption: "Today, by percent change"
            viewAllAction: () => testCase.viewAlls++
            Rectangle { objectName: "panelContent"; implicitHeight: 60; color: DeskPalette.hover }
        }
    }

    Component {
        id: expandComponent
        DeskPanel {
            width: 300
            height: 240
            expand: true
            title: "Movers"
            Rectangle { objectName: "panelContent"; implicitHeight: 20; color: DeskPalette.hover }
        }
    }

    Component {
        id: paneItemComponent
        DeskPaneItem {
            width: 220
            label: "Appearance"
            icon: "palette"
            tapAction: () => testCase.picks++
        }
    }

    Component {
        id: pageComponent
        Rectangle {
            width: 620
            height: 400
            color: DeskPalette.background

            DeskPanel {
                x: 16; y: 16
                width: 340
                title: "Top gainers"
                titleAccent: "NEPSE"
                caption: "Today, by percent change"
                titleTrailing: DeskLiveDot { color: DeskPalette.gain; size: 6; animate: false }
                actions: [
                    DeskChangePill { value: 1.2; compact: true }
                ]
                viewAllAction: () => {}
                Column {
                    spacing: 6
                    Repeater {
                        model: [["NABIL", 2.5], ["NTC", -1.1], ["API", 0]]
                        Row {
                            spacing: 10
                            DeskSymbolBadge { symbol: modelData[0]; size: 24 }
                            AppText { width: 180; text: modelData[0]; style: DeskText.body; anchors.verticalCenter: parent.verticalCenter }
                            DeskChangePill { value: modelData[1]; compact: true; anchors.verticalCenter: parent.verticalCenter }
                        }
                    }
                }
            }

            DeskPanel {
                x: 16; y: 240
                width: 340
                Row {
                    spacing: 24
                    DeskStat { width: 90; label: "Advances"; value: "142"; valueColor: DeskPalette.gain }
                    DeskStat { width: 90; label: "Declines"; value: "87"; valueColor: DeskPalette.loss }
                    DeskStat { width: 90; label: "Turnover"; value: "Rs 4.52 Cr"; sub: "+12.40%"; subColor: DeskPalette.gain }
                }
            }

            Rectangle {
                x: 372; y: 16
                width: 232; height: 300
                color: DeskPalette.surface
                border.color: DeskPalette.border

                DeskPaneSection {
                    width: parent.width
                    title: "Settings"
                    trailing: AppText { text: "4"; style: DeskText.caption }
                    Column {
                        DeskPaneItem { width: parent.width; label: "Profile"; icon: "user"; selected: true; tapAction: () => {} }
                        DeskPaneItem { width: parent.width; label: "Appearance"; icon: "palette"; tapAction: () => {} }
                        DeskPaneItem { width: parent.width; label: "Notifications"; icon: "bell"; caption: "Banners and Windows"
                                       tapAction: () => {} }
                        DeskPaneItem { width: parent.width; label: "Danger zone"; icon: "trash-2"; tint: DeskPalette.loss
                                       tapAction: () => {}
                                       trailing: DeskChangePill { value: -3; compact: true; showIcon: false } }
                    }
                }
            }
        }
    }

    function init() {
        viewAlls = 0
        picks = 0
        theme.value.setThemeMode(darkMode)
        tryCompare(DeskPalette, "isDark", true)
    }

    function cleanup() {
        theme.value.setThemeMode(darkMode)
    }

    function test_panelWithoutTitleActionsOrViewAllHasNoHeader() {
        const panel = createTemporaryObject(bareComponent, testCase.parent)
        verify(!findChild(panel, "panelHeader").visible)
        const content = findChild(panel, "panelContent")
        // Only the padding around the content.
        compare(panel.height, 40 + 32)
        compare(content.width, 300 - 32)
        compare(content.mapToItem(panel, 0, 0).y, 16)
    }

    function test_panelHeaderAndViewAll() {
        const panel = createTemporaryObject(fullComponent, testCase.parent)
        const header = findChild(panel, "panelHeader")
        verify(header.visible)
        verify(findChild(panel, "panelTitle").text.indexOf("NEPSE") >= 0)
        compare(findChild(panel, "panelCaption").text, "Today, by percent change")
        const content = findChild(panel, "panelContent")
        compare(panel.height, header.height + 60 + 32)
        verify(content.mapToItem(panel, 0, 0).y >= header.height)

        const link = findChild(panel, "panelViewAll")
        verify(link.visible)
        mouseClick(link)
        compare(viewAlls, 1)

        panel.viewAllAction = null
        verify(!link.visible)
        panel.title = ""
        panel.caption = ""
        verify(!header.visible)
        compare(panel.height, 60 + 32)
    }

    function test_expandedPanelFillsItsHeight() {
        const panel = createTemporaryObject(expandComponent, testCase.parent)
        const header = findChild(panel, "panelHeader")
        const content = findChild(panel, "panelContent")
        compare(panel.height, 240)
        compare(content.height, 240 - header.height - 32)
    }

    function test_paneItem() {
        const item = createTemporaryObject(paneItemComponent, testCase.parent)
        const hover = findChild(item, "paneItemHover")
        compare(item.height, hover.height + 2)
        const label = findChild(item, "paneItemLabel")
        const icon = findChild(item, "paneItemIcon")
        verify(Qt.colorEqual(label.color, DeskPalette.textSecondary))
        verify(Qt.colorEqual(icon.color, DeskPalette.textSecondary))
        compare(label.font.weight, Font.Medium)
        mouseClick(hover)
        compare(picks, 1)

        item.selected = true
        verify(Qt.colorEqual(label.color, DeskPalette.text))
        compare(label.font.weight, Font.DemiBold)
        verify(Qt.colorEqual(icon.color, DeskPalette.brandGreen))
        verify(Qt.colorEqual(hover.backgroundColor, "#1FFFFFFF"))

        item.selected = false
        item.tint = DeskPalette.loss
        verify(Qt.colorEqual(icon.color, DeskPalette.loss))
    }

    function test_panelsRender() {
        for (const mode of [lightMode, darkMode]) {
            theme.value.setThemeMode(mode)
            tryCompare(DeskPalette, "isDark", mode === darkMode)
            const page = createTemporaryObject(pageComponent, testCase.parent)
            verify(kitRenders.save(page, "DeskPanels-all-" + (mode === darkMode ? "dark" : "light")))
        }
    }
}
