import QtQuick
import Tessaron.Core
import Tessaron.Kit
import Tessaron.Theme
import Tessaron.PushPermission

// The permission guard of one page: requireFor(context, surface) promises
// whether the page may switch an alert on, showing the permission sheet over
// the page when the nudge policy allows. Shows nothing by itself.
Item {
    id: host
    objectName: "notificationPermissionHost"

    property Item page: parent
    readonly property var guard: watch.value

    NotificationPermissionGuardWatch { id: watch }

    function requireFor(nudgeContext, surface) {
        if (!guard)
            return Promise.resolve(false)
        return Tasks.promise(guard.ask(host.page, nudgeContext, surface)).then(allowed => allowed === true)
    }

    Component {
        id: sheetHost
        AppBottomSheet { destroyOnClose: true; dismissible: false; barrierColor: "#99000000"; sheetColor: AppColors.card }
    }
    Component {
        id: sheetBody
        NotificationPermissionSheet { guard: host.guard; nudgeContext: host.pendingContext }
    }
    property string pendingContext: "targetAlerts"

    Connections {
        target: host.guard
        function onSheetRequested(requester, nudgeContext) {
            if (requester !== host.page)
                return
            host.pendingContext = nudgeContext
            const sheet = sheetHost.createObject(host.page)
            sheet.presentWith(sheetBody).then(result => host.guard.answerSheet(result || "dismissed"))
        }
    }
}
