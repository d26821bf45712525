import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit
import Tessaron.Routing
import Tessaron.StockDetail

// The full-screen web chart of one symbol. In portrait an app bar with the
// symbol; in landscape (a window wider than tall counts) none, and a back
// request returns to portrait instead of leaving. The rotate button switches
// the device between the two (phones only: the desktop ignores the requests).
Rectangle {
    id: screen
    objectName: "advanceChartScreen"

    property string symbol
    property Router router: null
    readonly property bool landscape: width > height
    readonly property alias chart: web

    color: AppColors.background
    focus: true

    SystemChromeWatch { id: chrome }

    // True when the request was taken here (landscape): the route stays.
    function handleBack() {
        if (!screen.landscape)
            return false
        if (chrome.value)
            chrome.value.restorePortrait()
        return true
    }
    function rotate() {
        if (!chrome.value)
            return
        if (screen.landscape)
            chrome.value.restorePortrait()
        else
            chrome.value.enterLandscape()
    }

    Keys.onBackPressed: event => { event.accepted = screen.handleBack() }
    Component.onDestruction: if (chrome.value) chrome.value.restorePortrait()

    CustomAppBar {
        id: bar
        objectName: "advanceChartBar"
        width: parent.width
        visible: !screen.landscape
        height: visible ? 56 : 0
        toolbarHeight: 56
        title: screen.symbol
        subtitle: "Advance Chart"
        router: screen.router
    }

    Item {
        id: body
        anchors.top: bar.bottom
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom

        WebChartView {
            id: web
            objectName: "webChart"
            anchors.fill: parent
            symbol: screen.symbol
            dark: AppColors.isDark
        }

        Rectangle {
            objectName: "webChartCover"
            anchors.fill: parent
            visible: web.loading
            color: AppColors.surface
            ProgressRing { anchors.centerIn: parent; width: 28; height: 28; color: AppColors.brandGreen }
        }
    }

    Rectangle {
        id: rotateButton
        objectName: "rotateChart"
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        anchors.margins: 16
        width: 48
        height: 48
        radius: 24
        color: AppColors.brandGreen
        Accessible.role: Accessible.Button
        Accessible.name: screen.landscape ? "Portrait" : "Landscape"
        Accessible.onPressAction: screen.rotate()

        AppIcon { anchors.centerIn: parent; name: "rotate-cw"; size: 22; color: "white" }
        TapHandler { onTapped: screen.rotate() }
    }
}
