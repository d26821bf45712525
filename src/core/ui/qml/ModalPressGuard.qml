import QtQuick

// Keeps the page under a modal popup from tapping. Qt 6.4 hands a press that
// only pointer handlers took (a TapHandler in the popup, or its drag handles)
// on to the handlers of the page beneath, which then tap too. Put in the
// popup's background, under its content, this holds every press nothing else
// in the popup grabbed, so the page's tap handlers pass it by; the popup's own
// taps still fire, and its drag handlers and Flickables still take drags over.
// A drag the popup itself does not take (sideways on a sheet) still reaches a
// drag handler beneath: the guard cannot tell the popup's from the page's.
//   background: Rectangle { ModalPressGuard {} }
TapHandler {
    gesturePolicy: TapHandler.ReleaseWithinBounds
    acceptedButtons: Qt.AllButtons
}
