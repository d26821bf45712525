import QtQuick
import Tessaron.Core
import Tessaron.Desk
import Tessaron.SnackBar
import Tessaron.Services

// The Trading Desk editor: what is on the desk as chips, every pinnable tool
// by category with its mark, a search over them and the count of the eight
// places. Each pin or unpin is kept at once by the desk; there is no cancel.
//   DeskTradingDeskEditor { id: editor }  ...  editor.open(page, desk)
QtObject {
    id: editor

    function open(host, desk) {
        if (!host || !desk)
            return null
        return DeskDialogs.showDeskSheetDialog(host, body, { maxWidth: 560, heightFactor: 0.86, fixedHeight: true })
    }

    readonly property Component body: Component {
        DeskTradingDeskEditorBody { }
    }
}
