import QtQuick
import Tessaron.Feedback

// Above every page: opens the feedback sheet when the prompt or a shake
// asks for it, and tells them how it closed.
Item {
    id: host
    FeedbackSheetPresenterWatch { id: presenterWatch }
    readonly property var presenter: presenterWatch.value

    Component { id: sheetComponent; FeedbackPromptSheet {} }

    // A sheet that goes with its host closed without a result.
    Component.onDestruction: if (presenter && presenter.open) presenter.finish("")

    Connections {
        target: host.presenter
        function onOpenChanged() {
            if (!host.presenter.open)
                return
            const sheet = sheetComponent.createObject(host)
            if (!sheet) {
                host.presenter.finish("")
                return
            }
            sheet.present().then(result => host.presenter.finish(result === undefined ? "" : result))
        }
    }
}
