import QtQuick
import Tessaron.Desk

// A row of equal segments over a list of values with a raised thumb behind
// the selected one. Narrower than its labels need, it scales down as a whole
// (anchored at its left centre) rather than cutting them.
//   DeskSegmented { values: ["1D", "1W", "1M"]; selected: range
//                   changeAction: (value) => range = value }
// From the keyboard it is one stop of the Tab chain; Left and Right (Home,
// End) choose the neighbouring value.
Item {
    id: root

    property var values: []
    property var selected
    property var labelOf: (value) => String(value)
    property var changeAction: null
    property bool dense: false
    // What the values choose, for assistive technology ("Chart range").
    property string accessibleName: ""

    readonly property int selectedIndex: values.findIndex(value => value === selected)
    readonly property real radius: dense ? 7 : 8
    // Every segment is as wide as the widest label needs, in its bold cut.
    readonly property real widestLabel: {
        let widest = 0
        for (const value of values)
            widest = Math.max(widest, metrics.advanceWidth(labelOf(value)))
        return Math.ceil(widest)
    }
    readonly property real segmentWidth: widestLabel + 2 * (dense ? 11 : 15)
    readonly property real fitScale: width < implicitWidth
                                     ? DeskControls.segmentedScale(width, widestLabel, values.length, dense) : 1

    implicitWidth: frame.width
    implicitHeight: frame.height

    // Kept while focused: Qt refuses to drop the stop of the focus item.
    activeFocusOnTab: activeFocus || typeof changeAction === "function" && values.length > 1
    Accessible.role: Accessible.PageTabList
    Accessible.name: accessibleName !== "" ? accessibleName : selectedIndex >= 0 ? labelOf(values[selectedIndex]) : ""

    Keys.onPressed: (event) => keys.press(event)

    DeskListKeys {
        id: keys
        count: root.values.length
        current: root.selectedIndex
        across: true
        follows: true
        chooseAction: index => {
            if (typeof root.changeAction === "function")
                root.changeAction(root.values[index])
        }
    }

    FontMetrics {
        id: metrics
        font: DeskText.label.size(root.dense ? 12 : 13).weight(600).font
    }

    DeskShape {
        id: frame
        anchors.verticalCenter: parent.verticalCenter
        width: row.width + 4
        height: row.height + 4
        radius: root.radius
        color: DeskControls.neutralFill
        transform: Scale {
            origin.x: 0
            origin.y: frame.height / 2
            xScale: root.fitScale
            yScale: root.fitScale
        }

        DeskSurface {
            id: thumb
            objectName: "deskSegmentedThumb"
            visible: root.selectedIndex >= 0
            y: 2
            x: 2 + (DeskControls.thumbAlignment(Math.max(0, root.selectedIndex), root.values.length) + 1) / 2
                   * (row.width - width)
            width: root.segmentWidth
            height: row.height
            radius: root.radius - 1.5
            color: DeskControls.thumbFill
            shadowStrength: 0.5

            Behavior on x { NumberAnimation { duration: 220; easing.type: Easing.OutBack } }
        }

        DeskFocusRing {
            anchors.fill: parent
            radius: root.radius
            shown: root.activeFocus
        }

        Row {
            id: row
            x: 2
            y: 2
            Repeater {
                model: root.values
                DeskSegment {
                    required property var modelData
                    required property int index
                    objectName: "deskSegment-" + index
                    width: root.segmentWidth
                    label: root.labelOf(modelData)
                    selected: index === root.selectedIndex
                    dense: root.dense
                    clickAction: selected || typeof root.changeAction !== "function"
                                 ? null : () => root.changeAction(modelData)
                }
            }
        }
    }
}
