import QtQuick
import Tessaron.Desk

// A failed load: the error icon, "Couldn't load" and, only with a retry
// action, a "Retry" button.
DeskEmpty {
    property var retryAction: null

    icon: "alert-circle"
    title: "Couldn't load"
    actionLabel: typeof retryAction === "function" ? "Retry" : ""
    action: retryAction
}
