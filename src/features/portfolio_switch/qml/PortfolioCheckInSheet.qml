import QtQuick

// The style sheet as the timed check-in shows it.
PortfolioStyleSheet {
    reason: "checkIn"
}
