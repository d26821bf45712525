pragma Singleton
import QtQuick
import Tessaron.Kit

// Opens a portfolio sheet: a modal bottom sheet that may take the whole
// height (the sheet's own frame caps it), drawn by its content over a clear
// background and a black barrier at 55 %, closed by a tap outside or a drag.
// The promise settles with the value the sheet closed with, undefined when
// it was dismissed. The content's root gets the host as `dialog`.
//   Pv3Sheets.showPv3Sheet(page, styleSheet).then(style => ...)
QtObject {
    readonly property color barrierColor: Qt.rgba(0, 0, 0, 0.55)

    readonly property Component host: Component {
        AppBottomSheet {
            objectName: "pv3SheetHost"
            destroyOnClose: true
            maxHeightRatio: 1
            sheetColor: "transparent"
            bordered: false
            showsHandle: false
            barrierColor: Qt.rgba(0, 0, 0, 0.55)
        }
    }

    function showPv3Sheet(context, content, properties) {
        const sheet = host.createObject(context, properties ?? {})
        if (!sheet)
            return Promise.resolve(undefined)
        return sheet.presentWith(content)
    }
}
