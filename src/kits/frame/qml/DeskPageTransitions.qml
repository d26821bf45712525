import QtQuick

// How pages come and go in the desktop content area: a 200 ms fade with a
// small upward slide (0.012 of the page's height), ease-out in and ease-in
// back out; the page beneath neither moves nor fades. The names are those of
// a StackView's transitions.
QtObject {
    id: transitions
    // The height of the pages (they fill the content area).
    property real pageHeight

    readonly property Transition pushEnter: Transition {
        NumberAnimation { property: "opacity"; from: 0; to: 1; duration: 200; easing.type: Easing.OutCubic }
        NumberAnimation {
            property: "y"; from: transitions.pageHeight * 0.012; to: 0
            duration: 200; easing.type: Easing.OutCubic
        }
    }
    readonly property Transition pushExit: Transition { PauseAnimation { duration: 200 } }
    readonly property Transition popEnter: Transition { PauseAnimation { duration: 200 } }
    readonly property Transition popExit: Transition {
        NumberAnimation { property: "opacity"; from: 1; to: 0; duration: 200; easing.type: Easing.InCubic }
        NumberAnimation {
            property: "y"; from: 0; to: transitions.pageHeight * 0.012
            duration: 200; easing.type: Easing.InCubic
        }
    }
    readonly property Transition replaceEnter: pushEnter
    readonly property Transition replaceExit: pushExit
}
