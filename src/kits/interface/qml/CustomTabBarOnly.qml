import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// A strip of tab labels without pages, in the underline look or the pill
// look; it can scroll sideways and then keeps the selected tab centred.
// `currentIndex` is the selected tab: a page that switches its own content
// binds it both ways, e.g. with a SwipeView:
//   CustomTabBarOnly { id: tabs; labels: [...]; currentIndex: swipe.currentIndex
//                      onTabChanged: (index) => swipe.currentIndex = index }
// Such a binding is the page's selection and stays: taps, keys and new labels
// never replace it. Without one the strip holds the index itself, and a new
// number of labels returns it to `initialIndex`.
// Colours and styles left undefined take the defaults below.
// From the keyboard the strip is one stop of the Tab chain: Left and Right
// (Home, End) choose the neighbouring tab, which wears the ring.
Item {
    id: bar

    property var labels: []
    property var selectedColor // label colour of the selected tab
    property var unselectedColor // label colour of the others
    property var selectedFillColor // pill look: fill of the selected pill; brand green at 25 %
    property int initialIndex: 0
    property int currentIndex: _probe ? -2 : initialIndex
    property bool useUnderline: true
    property color indicatorColor: AppColors.brandGreen
    property var selectedTextStyle
    property var unselectedTextStyle
    property bool isScrollable: false
    property var markedTabs: [] // underline look: tabs with the marker star
    // What the tabs switch, for assistive technology ("IPO status").
    property string accessibleName: ""

    // Told the selected index on every change of it, by a tap or by the page.
    signal tabChanged(int index)

    readonly property appTextStyle baseStyle: AppTextStyle.text14Medium.poppins
    readonly property appTextStyle selectedStyle: selectedTextStyle !== undefined ? selectedTextStyle
        : selectedColor !== undefined ? baseStyle.color(selectedColor) : baseStyle
    readonly property appTextStyle unselectedStyle: unselectedTextStyle !== undefined ? unselectedTextStyle
        : unselectedColor !== undefined ? baseStyle.color(unselectedColor) : baseStyle

    property int labelCount: 0
    // Set for a moment through the Binding below, which then brings a page's
    // binding of currentIndex back; _probe makes the strip's own default
    // binding show itself.
    property bool _forcing: false
    property int _forced: 0
    property bool _probe: false
    property int _told: -1

    implicitWidth: row.width
    implicitHeight: row.height

    // Kept while focused: Qt refuses to drop the stop of the focus item.
    activeFocusOnTab: activeFocus || labels.length > 1
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName !== "" ? accessibleName : labels[currentIndex] ?? ""
    Keys.onPressed: event => keys.press(event)

    ListKeys {
        id: keys
        count: bar.labels.length
        current: bar.currentIndex
        across: true
        follows: true
        chooseAction: index => bar.choose(index)
    }

    Binding {
        target: bar
        property: "currentIndex"
        value: bar._forced
        when: bar._forcing
        restoreMode: Binding.RestoreBinding
    }

    // A tap or a key: the page that binds the index hears of it and moves it;
    // a strip without one takes it.
    function choose(index) {
        _select(index)
        _tell(index)
        keepSelectedInView()
    }
    function _select(index) {
        _forced = index
        _forcing = true
        _forcing = false
    }
    function _tell(index) {
        if (index === _told)
            return
        _told = index
        tabChanged(index)
    }
    function _initialIndexIn(count) {
        return Math.max(0, Math.min(initialIndex, count - 1))
    }

    onCurrentIndexChanged: {
        if (_forcing || _probe)
            return
        _tell(currentIndex)
        keepSelectedInView()
    }
    onLabelsChanged: {
        if (labels.length === labelCount)
            return
        labelCount = labels.length
        _select(_initialIndexIn(labels.length))
        _tell(currentIndex)
        Qt.callLater(keepSelectedInView)
    }
    Component.onCompleted: {
        labelCount = labels.length
        // The strip's own default binding gives way to a plain value, so that
        // only a page's binding is ever brought back.
        _probe = true
        if (currentIndex === -2)
            currentIndex = _initialIndexIn(labels.length)
        _probe = false
        _told = currentIndex
        Qt.callLater(keepSelectedInView)
    }

    // Scrolls the strip so that the selected tab sits at its centre, never
    // before the start or past the end; a tab not laid out yet counts as 100 wide.
    function keepSelectedInView() {
        if (!isScrollable)
            return
        const tabs = useUnderline ? underlineTabs : pillTabs
        const index = currentIndex
        if (index < 0 || index >= tabs.count)
            return
        row.forceLayout()
        const tab = tabs.itemAt(index)
        let target = index * 100 - strip.width / 2 + 50
        if (tab !== null && tab.width > 0)
            target = tab.x + tab.width / 2 - strip.width / 2
        scroll.stop()
        scroll.to = Math.max(0, Math.min(target, strip.contentWidth - strip.width))
        scroll.start()
    }

    Flickable {
        id: strip
        objectName: "tabStrip"
        anchors.fill: parent
        contentWidth: row.width
        contentHeight: row.height
        interactive: bar.isScrollable
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: bar.isScrollable

        Row {
            id: row
            spacing: DesignMetrics.w(10)

            Repeater {
                id: underlineTabs
                model: bar.useUnderline ? bar.labels : []

                TabBarUnderlineTab {
                    objectName: "tab_" + index
                    label: modelData
                    selected: index === bar.currentIndex
                    marked: bar.markedTabs.indexOf(index) >= 0
                    textStyle: selected ? bar.selectedStyle : bar.unselectedStyle
                    indicatorColor: bar.indicatorColor
                    onTapped: bar.choose(index)
                }
            }

            Repeater {
                id: pillTabs
                model: bar.useUnderline ? [] : bar.labels

                TabBarPill {
                    objectName: "tab_" + index
                    label: modelData
                    selected: index === bar.currentIndex
                    textStyle: selected ? bar.selectedStyle : bar.unselectedStyle
                    fill: !selected ? "transparent" : bar.selectedFillColor !== undefined
                        ? bar.selectedFillColor : AppColors.withOpacityFactor(AppColors.brandGreen, 0.25)
                    radius: DesignMetrics.w(6)
                    onTapped: bar.choose(index)
                }
            }
        }
    }

    // The keyboard ring around the selected tab, in the desk's ring colour.
    Rectangle {
        readonly property Item tab: bar.activeFocus ? (bar.useUnderline ? underlineTabs : pillTabs).itemAt(bar.currentIndex) : null
        objectName: "tabRing"
        visible: tab !== null
        x: tab ? tab.x - strip.contentX : 0
        y: tab ? tab.y - strip.contentY : 0
        width: tab ? tab.width : 0
        height: tab ? tab.height : 0
        radius: DesignMetrics.w(6)
        color: "transparent"
        border.width: 1
        border.color: AppColors.withOpacityFactor(AppColors.brandGreen, 0.6)
    }

    NumberAnimation {
        id: scroll
        target: strip
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }
}
