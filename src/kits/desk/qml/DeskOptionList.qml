import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A vertical list of choices (DeskOption objects: value, label and optional
// caption, count, icon, color). A click on any option, the selected one
// included, calls changeAction with its value. From the keyboard the list is
// one stop of the Tab chain: Up and Down (Home, End) move the ringed option,
// Enter or Space chooses it.
//   DeskOptionList { options: page.sortOptions; selected: page.sort; changeAction: (v) => page.sort = v }
Column {
    id: root

    property var options: []
    property var selected: null
    property var changeAction: null
    property bool dense: false
    // What the options choose, for assistive technology ("Sort").
    property string accessibleName: ""

    readonly property int selectedIndex: options ? options.findIndex(o => DeskOptions.same(o.value, selected)) : -1

    spacing: 2
    width: 220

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
    // The title of the pane section the list sits in, for its name.
    readonly property string sectionTitle: {
        for (let at = parent; at; at = at.parent) {
            if (at.paneSectionTitle !== undefined)
                return at.paneSectionTitle
        }
        return ""
    }

    // Kept while focused: Qt refuses to drop the stop of the focus item.
    activeFocusOnTab: activeFocus || enabled && typeof changeAction === "function" && keys.count > 0
    onActiveFocusChanged: if (activeFocus) keys.enter(selectedIndex)
    Keys.onPressed: event => keys.press(event)
    Accessible.role: Accessible.List
    // Named by what it chooses, its heading (the one just above it, else its
    // section's) before its current choice, which its selected item tells.
    Accessible.name: accessibleName !== "" ? accessibleName : headingAbove !== "" ? headingAbove
                     : sectionTitle !== "" ? sectionTitle
                     : selectedIndex >= 0 ? options[selectedIndex].label : "List of " + keys.count + " options"

    DeskListKeys {
        id: keys
        count: root.options ? root.options.length : 0
        chooseAction: index => {
            if (typeof root.changeAction === "function")
                root.changeAction(root.options[index].value)
        }
    }

    // By count, not by the list: a new list of as many options (a live count
    // moving) updates the shown options instead of making them all again.
    Repeater {
        model: root.options ? root.options.length : 0

        DeskHover {
            id: option

            required property int index
            // A list that shrank reaches the options past its end before the
            // repeater drops them.
            readonly property var modelData: root.options && index < root.options.length ? root.options[index] : ({ value: null, label: "" })
            readonly property bool isSelected: DeskOptions.same(modelData.value, root.selected)
            readonly property bool hasIcon: !!modelData.icon
            readonly property bool hasColor: modelData.color !== undefined && modelData.color !== null
            readonly property bool hasCount: modelData.count !== undefined && modelData.count !== null

            objectName: "option" + index
            width: root.width
            radius: 7
            leftPadding: 10
            rightPadding: 10
            topPadding: root.dense ? 5 : 7
            bottomPadding: root.dense ? 5 : 7
            selected: isSelected
            selectedColor: DeskControls.neutralHover
            accessibleName: modelData.label
            accessibleRole: Accessible.ListItem
            focusPolicy: Qt.NoFocus
            ringShown: root.activeFocus && keys.current === index
            tapAction: () => {
                if (typeof root.changeAction === "function")
                    root.changeAction(option.modelData.value)
            }

            Item {
                implicitHeight: Math.max(texts.implicitHeight, mark.height)

                Item {
                    id: mark
                    objectName: "mark"
                    visible: option.hasIcon || option.hasColor
                    width: visible ? (option.hasIcon ? 15 : 8) : 0
                    height: width
                    anchors.verticalCenter: parent.verticalCenter

                    AppIcon {
                        visible: option.hasIcon
                        anchors.centerIn: parent
                        name: option.hasIcon ? option.modelData.icon : ""
                        size: 15
                        color: option.hasColor ? option.modelData.color
                             : option.isSelected ? DeskPalette.brandGreen : DeskPalette.textSecondary
                    }
                    Rectangle {
                        visible: !option.hasIcon
                        anchors.fill: parent
                        radius: 4
                        color: option.hasColor ? option.modelData.color : "transparent"
                    }
                }

                Column {
                    id: texts
                    objectName: "texts"
                    x: mark.visible ? mark.width + 10 : 0
                    width: parent.width - x - (count.visible ? count.width : 0)
                    anchors.verticalCenter: parent.verticalCenter

                    AppText {
                        width: parent.width
                        text: option.modelData.label
                        textFormat: Text.PlainText // labels may be server texts
                        elide: Text.ElideRight
                        maximumLineCount: 1
                        style: DeskText.body.size(13).height(1.4)
                            .weight(option.isSelected ? 600 : 500)
                            .color(option.isSelected ? DeskPalette.text : DeskPalette.textSecondary)
                    }
                    AppText {
                        width: parent.width
                        visible: !!option.modelData.caption
                        text: option.modelData.caption || ""
                        textFormat: Text.PlainText
                        elide: Text.ElideRight
                        wrapMode: Text.Wrap
                        maximumLineCount: 2
                        style: DeskText.caption.size(11).height(1.3)
                    }
                }

                DeskCount {
                    id: count
                    visible: option.hasCount
                    anchors.right: parent.right
                    anchors.verticalCenter: parent.verticalCenter
                    count: option.hasCount ? option.modelData.count : 0
                    active: option.isSelected
                }
            }
        }
    }
}
