import QtQuick

// The portfolio's value and top holdings; empty until the portfolio screens
// reach the desktop.
HomeSeamPanel {
    objectName: "homePortfolioPanel"
    title: "Portfolio"
    icon: "briefcase"
    emptyTitle: "No holdings yet"
    emptyMessage: "Your holdings and today's gain show here."
    location: "/portfolio"
}
