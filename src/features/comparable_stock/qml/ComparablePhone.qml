import QtQuick
import QtQuick.Controls
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.ComparableStock

// The phone layout: the app bar with "About", the two-tab switch and the
// selected tab, cross-faded over 220 ms.
Rectangle {
    id: phone
    objectName: "comparablePhone"

    required property Item page

    color: AppColors.background

    function setTab(index) {
        page.selectionClick()
        page.tab = index
    }
    function openAbout() {
        page.selectionClick()
        FeatureExplainer.show(phone, ComparableKit.aboutText())
    }

    CustomAppBar {
        id: appBar
        width: phone.width
        title: "Comparable Stock"
        toolbarHeight: 56
        actions: [
            Item {
                objectName: "comparableAbout"
                width: 44
                height: 48
                Accessible.role: Accessible.Button
                Accessible.name: "About"
                AppIcon { anchors.centerIn: parent; name: "info"; size: DesignMetrics.sp(20); color: AppColors.textPrimary }
                ToolTip.visible: aboutHover.hovered
                ToolTip.text: "About"
                HoverHandler { id: aboutHover }
                TapHandler { onTapped: phone.openAbout() }
            }
        ]
    }

    ComparableTabSwitch {
        id: tabSwitch
        anchors.top: appBar.bottom
        anchors.topMargin: DesignMetrics.w(10)
        x: DesignMetrics.w(16)
        width: phone.width - 2 * DesignMetrics.w(16)
        selectedIndex: phone.page.tab
        onChanged: index => phone.setTab(index)
    }

    Item {
        id: body
        anchors.top: tabSwitch.bottom
        anchors.topMargin: DesignMetrics.w(4)
        anchors.bottom: parent.bottom
        width: phone.width

        Loader {
            id: peersLoader
            anchors.fill: parent
            active: phone.page.tab === 0 || opacity > 0
            opacity: phone.page.tab === 0 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 220 } }
            sourceComponent: ComparablePeersTab { objectName: "comparable"; page: phone.page }
        }
        Loader {
            id: moversLoader
            anchors.fill: parent
            active: phone.page.tab === 1 || opacity > 0
            opacity: phone.page.tab === 1 ? 1 : 0
            visible: opacity > 0
            Behavior on opacity { NumberAnimation { duration: 220 } }
            sourceComponent: ComparableMoversTab { objectName: "movers"; page: phone.page }
        }
    }
}
