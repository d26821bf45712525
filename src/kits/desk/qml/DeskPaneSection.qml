import QtQuick
import Tessaron.Core
import Tessaron.Desk

// A titled section of a side pane: the title (and an optional view at its
// right), then the first child stretched to the full width.
//   DeskPaneSection { title: "Sections"; Column { DeskPaneItem { ... } } }
Item {
    id: section

    property string title
    property Item trailing: null
    property real padding: 12
    default property alias content: body.data

    readonly property Item contentItem: body.children.length > 0 ? body.children[0] : null
    // Lists inside take their name from it (DeskChipWrap, DeskOptionList).
    readonly property string paneSectionTitle: title

    implicitWidth: 2 * padding + Math.max(titleRow.implicitWidth, contentItem ? contentItem.implicitWidth : 0)
    implicitHeight: 2 * padding + titleRow.height + 8 + body.height

    Item {
        id: titleRow
        x: section.padding
        y: section.padding
        width: section.width - 2 * section.padding
        implicitWidth: titleText.implicitWidth + trailingHolder.width
        height: Math.max(titleText.implicitHeight, trailingHolder.height)

        AppText {
            id: titleText
            objectName: "paneSectionTitle"
            anchors.verticalCenter: parent.verticalCenter
            width: parent.width - trailingHolder.width
            text: section.title
            style: DeskText.overline.weight(600).color(DeskPalette.textSecondary)
            elide: Text.ElideRight
            maximumLineCount: 1
        }

        Item {
            id: trailingHolder
            anchors.right: parent.right
            anchors.verticalCenter: parent.verticalCenter
            width: section.trailing ? section.trailing.implicitWidth : 0
            height: section.trailing ? section.trailing.implicitHeight : 0
            children: section.trailing ? [section.trailing] : []
        }
    }

    Item {
        id: body
        x: section.padding
        y: titleRow.y + titleRow.height + 8
        width: titleRow.width
        height: section.contentItem ? section.contentItem.implicitHeight : 0
    }

    Binding {
        target: section.contentItem
        when: section.contentItem !== null
        property: "width"
        value: body.width
        restoreMode: Binding.RestoreNone
    }
}
