import QtQuick
import Tessaron.Core
import Tessaron.Desk

// Multi-select chips (DeskOption objects) flowing onto further lines. A chip
// is chosen when its value is in `selected`; a click calls toggleAction with
// its value and the owner adds or removes it. The caption is the tooltip.
// From the keyboard the chips are one stop of the Tab chain: Left and Right
// (Home, End) move the ringed chip, Enter or Space toggles it.
//   DeskChipWrap { options: sectors; selected: page.sectors; toggleAction: (v) => page.toggle(v) }
Flow {
    id: root

    property var options: []
    property var selected: []
    property var toggleAction: null
    // What the chips choose, for assistive technology ("Sectors").
    property string accessibleName: ""

    spacing: 6

    // The title of the pane section the list sits in, for its name.
    readonly property string sectionTitle: {
        for (let at = parent; at; at = at.parent) {
            if (at.paneSectionTitle !== undefined)
                return at.paneSectionTitle
        }
        return ""
    }

    // The heading just above it: the nearest earlier sibling that names what
    // follows it (a filter group's sub-label sets headingText).
    readonly property string headingAbove: {
        const siblings = parent ? parent.children : []
        let heading = ""
        for (let i = 0; i < siblings.length && siblings[i] !== root; ++i) {
            if (typeof siblings[i].headingText === "string")
                heading = siblings[i].headingText
        }
        return heading
    }

    // Kept while focused: Qt refuses to drop the stop of the focus item.
    activeFocusOnTab: activeFocus || enabled && typeof toggleAction === "function" && keys.count > 0
    // The ring starts on the first chosen chip, else the first.
    onActiveFocusChanged: {
        if (activeFocus)
            keys.enter(options.findIndex(o => DeskOptions.contains(selected || [], o.value)))
    }
    Keys.onPressed: event => keys.press(event)
    Accessible.role: Accessible.List
    Accessible.name: accessibleName !== "" ? accessibleName : headingAbove !== "" ? headingAbove
                     : sectionTitle !== "" ? sectionTitle : "List of " + keys.count + " options"

    DeskListKeys {
        id: keys
        count: root.options ? root.options.length : 0
        across: true
        chooseAction: index => {
            if (typeof root.toggleAction === "function")
                root.toggleAction(root.options[index].value)
        }
    }

    Repeater {
        model: root.options

        DeskHover {
            id: chip

            required property var modelData
            required property int index
            readonly property bool isSelected: DeskOptions.contains(root.selected || [], modelData.value)
            readonly property color accent: modelData.color !== undefined && modelData.color !== null
                                            ? modelData.color : DeskPalette.brandGreen
            readonly property bool hasCount: modelData.count !== undefined && modelData.count !== null

            objectName: "chip" + index
            radius: 999
            leftPadding: 11
            rightPadding: 11
            topPadding: 5
            bottomPadding: 5
            selected: isSelected
            color: isSelected ? "transparent" : DeskControls.neutralFill
            hoverColor: DeskControls.neutralHover
            selectedColor: Qt.rgba(accent.r, accent.g, accent.b, 0.16)
            tooltip: modelData.caption || ""
            accessibleName: modelData.label
            accessibleRole: Accessible.ListItem
            checkable: true
            checked: isSelected
            focusPolicy: Qt.NoFocus
            ringShown: root.activeFocus && keys.current === index
            tapAction: () => {
                if (typeof root.toggleAction === "function")
                    root.toggleAction(chip.modelData.value)
            }

            Row {
                spacing: 5

                AppIcon {
                    visible: !!chip.modelData.icon
                    anchors.verticalCenter: parent.verticalCenter
                    name: chip.modelData.icon || ""
                    size: 13
                    color: chip.isSelected ? chip.accent : DeskPalette.textSecondary
                }
                AppText {
                    objectName: "label"
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.modelData.label
                    style: DeskText.label.height(1.3).weight(chip.isSelected ? 600 : 500)
                        .color(chip.isSelected ? chip.accent : DeskPalette.textSecondary)
                }
                AppText {
                    objectName: "count"
                    visible: chip.hasCount
                    anchors.verticalCenter: parent.verticalCenter
                    text: chip.hasCount ? DeskFormat.whole(chip.modelData.count) : ""
                    style: DeskText.numberSmall.size(11).weight(500).color(DeskPalette.textSecondary)
                }
            }
        }
    }
}
