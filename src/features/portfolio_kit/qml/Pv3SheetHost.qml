import QtQuick
import Tessaron.Kit

// The host of a portfolio sheet (Pv3Sheets.showPv3Sheet): a modal bottom
// sheet that may take the whole height, since its content's frame caps it,
// over a clear background and a black barrier at 55 %.
AppBottomSheet {
    objectName: "pv3SheetHost"
    destroyOnClose: true
    maxHeightRatio: 1
    sheetColor: "transparent"
    bordered: false
    showsHandle: false
    barrierColor: Qt.rgba(0, 0, 0, 0.55)
}
