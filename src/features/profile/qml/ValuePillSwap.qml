import QtQuick

// A value pill that swaps when its text changes: the new pill grows and fades
// in while the old one shrinks and fades out.
Item {
    id: swap

    property string text
    property string shownText
    property string leavingText
    // 0 as a swap starts, 1 once the new pill is fully in.
    property real progress: 1
    property bool ready: false

    implicitWidth: shown.implicitWidth
    implicitHeight: shown.implicitHeight

    Component.onCompleted: {
        shownText = text
        ready = true
    }
    onTextChanged: {
        if (!ready || text === shownText)
            return
        leavingText = shownText
        swapIn.stop()
        progress = 0
        shownText = text
        swapIn.start()
    }

    ValuePill {
        id: shown
        objectName: "shownPill"
        anchors.centerIn: parent
        text: swap.shownText
        opacity: swap.progress
        scale: swap.progress
    }
    ValuePill {
        objectName: "leavingPill"
        anchors.centerIn: parent
        visible: swap.progress < 1
        text: swap.leavingText
        opacity: 1 - swap.progress
        scale: 1 - swap.progress
    }
    NumberAnimation {
        id: swapIn
        objectName: "pillSwap"
        target: swap
        property: "progress"
        from: 0
        to: 1
        duration: 220
    }
}
