import QtQuick
import Tessaron.Kit

// What a page shows when loading failed: "Something went wrong" over the
// page's message, with a "Retry" button when the page can retry
// (`retryable`).
EmptyStateWidget {
    property bool retryable: false

    signal retry()

    icon: "alert-circle"
    title: "Something went wrong"
    actionLabel: "Retry"
    actionable: retryable
    onAction: retry()
}
