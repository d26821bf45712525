import QtQuick
import QtQuick.Layouts
import Tessaron.Core
import Tessaron.Theme
import Tessaron.Kit

// Pill tabs over the pages they switch. Every page is made once and kept, so
// a page switched away and back keeps its scroll position and inputs; only
// the selected one is shown. The pages are the children:
//   CustomTabBarWidget { labels: ["Holdings", "Reports"]; HoldingsView {} ReportsView {} }
// Left undefined, the label size is 16, its weight 600 (a size and weight of
// the text-style scale), the selected fill violet at 60 % and the radius 4r.
Item {
    id: widget

    property var labels: []
    default property alias pages: stack.children
    property var labelFontSize
    property var labelFontWeight
    property var selectedColor
    property var radius
    property int currentIndex: 0

    // Told the selected index on every change of it.
    signal changed(int index)

    readonly property appTextStyle labelStyle: {
        let style = AppTextStyle.text16SemiBold.poppins
        if (labelFontSize !== undefined)
            style = style["text" + labelFontSize]
        if (labelFontWeight !== undefined)
            style = style[({ 400: "regular", 500: "medium", 600: "semiBold", 700: "bold" })[labelFontWeight]]
        return style
    }

    property int labelCount: 0

    onCurrentIndexChanged: {
        changed(currentIndex)
        keepSelectedInView()
    }
    onLabelsChanged: {
        if (labels.length === labelCount)
            return
        labelCount = labels.length
        currentIndex = 0
    }
    Component.onCompleted: labelCount = labels.length

    // A strip wider than the bar scrolls the selected pill to its centre,
    // never before the start or past the end, so a tab chosen at the cut
    // edge shows whole.
    function keepSelectedInView() {
        const pill = pills.itemAt(currentIndex)
        if (pill === null || strip.contentWidth <= strip.width)
            return
        const target = row.x + pill.x + pill.width / 2 - strip.width / 2
        scroll.stop()
        scroll.to = Math.max(0, Math.min(target, strip.contentWidth - strip.width))
        scroll.start()
    }

    NumberAnimation {
        id: scroll
        target: strip
        property: "contentX"
        duration: 300
        easing.type: Easing.InOutQuad
    }

    Flickable {
        id: strip
        objectName: "tabStrip"
        width: parent.width
        height: row.height
        contentWidth: row.width + 2 * DesignMetrics.w(16)
        contentHeight: row.height
        flickableDirection: Flickable.HorizontalFlick
        boundsBehavior: Flickable.StopAtBounds
        clip: true

        Row {
            id: row
            x: DesignMetrics.w(16)
            spacing: DesignMetrics.w(10)

            Repeater {
                id: pills
                model: widget.labels

                TabBarPill {
                    readonly property bool selected: index === widget.currentIndex

                    objectName: "tab_" + index
                    label: modelData
                    textStyle: widget.labelStyle.color(selected ? "white" : AppColors.textSecondary)
                    fill: !selected ? "transparent" : widget.selectedColor !== undefined
                        ? widget.selectedColor : AppColors.withOpacityFactor(AppColors.violet, 0.6)
                    radius: widget.radius !== undefined ? widget.radius : DesignMetrics.w(4)
                    onTapped: widget.currentIndex = index
                }
            }
        }
    }

    StackLayout {
        id: stack
        anchors.top: strip.bottom
        anchors.topMargin: DesignMetrics.w(16)
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        currentIndex: widget.currentIndex
    }
}
