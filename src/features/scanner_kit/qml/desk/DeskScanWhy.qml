import QtQuick

// The inspector's why-it-matched body: its sections top to bottom, full
// width, 10 px apart; a section with nothing to show (not visible, or of no
// height) takes no gap.
//   DeskScanWhy { DeskScanCallout { title: "Oversold"; icon: "trending-down" }
//                 DeskScanFacts { facts: [{ label: "RSI", value: "27.4" }] } }
Column {
    spacing: 10
    onChildrenChanged: {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => width)
    }
}
