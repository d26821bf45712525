import QtQuick
import QtTest
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

TestCase {
    id: testCase
    name: "AnimatedScaffold"
    when: windowShown
    width: 360
    height: 480

    readonly property int lightMode: 1
    readonly property int darkMode: 2

    ThemeWatch { id: theme }

    Component {
        id: loadingBody
        Item {
            objectName: "loadingBody"
            AppShimmer {
                x: 16; y: 16
                baseColor: AppColors.surface
                highlightColor: AppColors.card
                Rectangle { width: 328; height: 72; radius: 12 }
                Rectangle { y: 84; width: 328; height: 72; radius: 12 }
            }
        }
    }

    Component {
        id: listBody
        ListView {
            objectName: "listBody"
            model: ["NABIL", "NICA", "SCB", "HIDCL"]
            delegate: Item {
                required property string modelData
                width: ListView.view.width
                height: 52
                AppText { x: 16; anchors.verticalCenter: parent.verticalCenter; text: modelData; style: AppTextStyle.text16Medium }
                Rectangle { anchors.bottom: parent.bottom; width: parent.width; height: 1; color: AppTheme.divider }
            }
        }
    }

    // A list longer than the frame.
    Component {
        id: longListBody
        ListView {
            objectName: "longListBody"
            model: 20
            delegate: Rectangle {
                required property int index
                objectName: "row" + index
                width: ListView.view.width
                height: 52
            }
        }
    }

    Component {
        id: fabComponent
        Rectangle {
            objectName: "fab"
            width: 56; height: 56; radius: 16
            color: AppColors.brandGreen
            AppIcon { anchors.centerIn: parent; name: "plus"; color: "white" }
        }
    }

    Component {
        id: scaffoldComponent
        AnimatedScaffold {
            width: testCase.width
            height: testCase.height
            title: "My Watchlist"
            switchDuration: 800
            switchEasing: Easing.OutQuad
        }
    }

    function bodies(scaffold) {
        const area = findChild(scaffold, "scaffoldBody")
        const names = []
        for (let i = 0; i < area.children.length; ++i)
            names.push(area.children[i].item ? area.children[i].item.objectName : "")
        return names
    }

    function cleanup() {
        theme.value.setThemeMode(testCase.darkMode)
    }

    function test_firstBodyAppearsAtOnce_ReplacementsCrossFade() {
        const scaffold = createTemporaryObject(scaffoldComponent, testCase.parent, { body: loadingBody })
        compare(scaffold.currentBody.objectName, "loadingBody")
        compare(scaffold.currentBody.parent.opacity, 1, "no fade for the first body")

        scaffold.body = listBody
        compare(bodies(scaffold), ["loadingBody", "listBody"], "both while they cross-fade")
        const incoming = scaffold.currentBody.parent
        verify(incoming.opacity < 1)
        tryVerify(() => incoming.opacity > 0 && incoming.opacity < 1, 1000, "fading in")
        tryCompare(incoming, "opacity", 1, 2000)
        tryVerify(() => bodies(scaffold).length === 1, 2000, "the old body goes once faded out")
        compare(bodies(scaffold), ["listBody"])
    }

    function test_titleSubtitleAndFloatingButton() {
        const scaffold = createTemporaryObject(scaffoldComponent, testCase.parent,
                                               { body: listBody, subtitle: "2025-01-06", floatingActionButton: fabComponent })
        const fab = findChild(scaffold, "fab")
        verify(fab)
        const corner = fab.mapToItem(scaffold, fab.width, fab.height)
        compare(corner.x, scaffold.width - 16)
        compare(corner.y, scaffold.height - 16)
        compare(findChild(scaffold, "scaffoldBody").y, 56, "the body starts under the 56-high bar")
    }

    // The strip the button covers, margins included; none without a button.
    // A body ending with it scrolls its last row clear of the button.
    function test_floatingClearanceLetsTheLastRowScrollClear() {
        const bare = createTemporaryObject(scaffoldComponent, testCase.parent, { body: listBody })
        compare(bare.floatingClearance, 0)
        const scaffold = createTemporaryObject(scaffoldComponent, testCase.parent,
                                               { body: longListBody, floatingActionButton: fabComponent })
        compare(scaffold.floatingClearance, 56 + 2 * 16)
        const list = findChild(scaffold, "longListBody")
        verify(list)
        list.bottomMargin = scaffold.floatingClearance
        list.contentY = list.contentHeight + list.bottomMargin - list.height + list.originY
        const last = findChild(list, "row19")
        verify(last)
        const fab = findChild(scaffold, "fab")
        const lastBottom = last.mapToItem(scaffold, 0, last.height).y
        verify(lastBottom <= fab.mapToItem(scaffold, 0, 0).y, "the last row ends at " + lastBottom)
    }

    function test_renders_data() {
        return [ { tag: "light", mode: testCase.lightMode }, { tag: "dark", mode: testCase.darkMode } ]
    }

    function test_renders(data) {
        theme.value.setThemeMode(data.mode)
        tryCompare(AppColors, "isDark", data.mode === testCase.darkMode)
        const scaffold = createTemporaryObject(scaffoldComponent, testCase.parent,
                                               { body: listBody, subtitle: "As of 2025-01-06 15:00", floatingActionButton: fabComponent })
        verify(kitRenders.save(scaffold, "AnimatedScaffold-list-" + data.tag))
    }
}
