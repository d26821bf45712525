import QtQuick
import Tessaron.Feedback

// Above every page: opens the feedback sheet when the prompt or a shake
// asks for it, and tells them how it closed.
Item {
    id: host
    FeedbackSheetPresenterWatch { id: presenterWatch }
    readonly property var presenter: presenterWatch.value

    // The sheet's files load by address with its first opening: named here
    // as a type, they would all be compiled with the root view, before the
    // start's first frame, for a prompt most runs never show.
    property Component sheetComponent: null

    // A sheet that goes with its host closed without a result.
    Component.onDestruction: if (presenter && presenter.open) presenter.finish("")

    Connections {
        target: host.presenter
        function onOpenChanged() {
            if (!host.presenter.open)
                return
            if (!host.sheetComponent)
                host.sheetComponent = Qt.createComponent("FeedbackPromptSheet.qml")
            const sheet = host.sheetComponent.status === Component.Ready ? host.sheetComponent.createObject(host) : null
            if (!sheet) {
                if (host.sheetComponent.status === Component.Error)
                    console.warn("Feedback sheet: " + host.sheetComponent.errorString())
                host.presenter.finish("")
                return
            }
            sheet.present().then(result => host.presenter.finish(result === undefined ? "" : result))
        }
    }
}
