import QtQuick
import Tessaron.Desk

// Placeholders in the shape of the holdings view while the transactions
// first load: the overview row's two panels (3 : 2) and a holdings panel of
// eight rows.
Column {
    objectName: "deskPv3SkeletonPanels"
    spacing: 16

    Item {
        width: parent.width
        height: 300
        DeskSkeleton { width: (parent.width - 16) * 0.6; height: parent.height; radius: 12 }
        DeskSkeleton { x: parent.width - width; width: (parent.width - 16) * 0.4; height: parent.height; radius: 12 }
    }
    DeskPanel {
        width: parent.width
        title: "Holdings"
        DeskSkeletonRows { count: 8; rowHeight: 48 }
    }
}
