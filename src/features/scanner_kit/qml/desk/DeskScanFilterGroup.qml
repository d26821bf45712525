import QtQuick

// One group of a scanner's filter column, inset from the column's edges as
// the placeholder rail is; its controls stretch to the inner width.
//   DeskScanFilterGroup { DeskScanSubLabel { text: "RSI range" }; DeskScanNumberRow { ... } }
Column {
    id: group

    leftPadding: 16
    rightPadding: 16
    topPadding: 16
    bottomPadding: 4

    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => group.width - group.leftPadding - group.rightPadding)
    }
}
