import QtQuick

// The steps of a multi-step sheet. `content` is the current step's component
// and `step` names it; a new step fades in (ease-out cubic) over the old one
// fading out (ease-in), both in 260 ms, pinned to the top, while the height
// follows the new step.
//   Pv3StepSwitcher { step: sheet.phase; content: sheet.phase === "done" ? doneStep : formStep }
Item {
    id: switcher

    property var step
    property Component content: null
    // The step's item now shown.
    readonly property Item current: shown ? shown.item : null
    property Loader shown: first

    implicitHeight: current ? current.implicitHeight : 0
    Behavior on implicitHeight { NumberAnimation { duration: 260; easing.type: Easing.OutCubic } }
    clip: true

    property var shownStep
    property bool built: false

    // The step and its content may change in either order.
    onStepChanged: update()
    onContentChanged: update()
    Component.onCompleted: {
        shownStep = step
        first.sourceComponent = content
        built = true
    }

    function update() {
        if (!built)
            return
        if (step === shownStep) {
            if (shown.sourceComponent !== content)
                shown.sourceComponent = content
            return
        }
        shownStep = step
        const next = shown === first ? second : first
        const previous = shown
        next.sourceComponent = null
        next.sourceComponent = content
        next.z = 1
        previous.z = 0
        shown = next
        fadeIn.target = next
        fadeOut.target = previous
        fadeIn.restart()
        fadeOut.restart()
    }

    Loader {
        id: first
        objectName: "stepA"
        width: switcher.width
        onLoaded: if (item) item.width = Qt.binding(() => switcher.width)
    }
    Loader {
        id: second
        objectName: "stepB"
        width: switcher.width
        opacity: 0
        onLoaded: if (item) item.width = Qt.binding(() => switcher.width)
    }

    NumberAnimation { id: fadeIn; property: "opacity"; from: 0; to: 1; duration: 260; easing.type: Easing.OutCubic }
    NumberAnimation {
        id: fadeOut
        property: "opacity"
        to: 0
        duration: 260
        easing.type: Easing.InCubic
        onFinished: if (target && target !== switcher.shown) target.sourceComponent = null
    }
}
