import QtQuick

// The movers' panels (gainers, losers, most active) link to their full lists.
HomeSeamPanel {
    property string kind

    objectName: "homeMovers_" + kind
    title: kind === "gainers" ? "Top gainers" : kind === "losers" ? "Top losers" : "Most active"
    icon: kind === "losers" ? "trending-down" : kind === "gainers" ? "trending-up" : "activity"
    emptyTitle: "See the full list"
    location: kind === "gainers" ? "/top-gainers" : kind === "losers" ? "/top-losers" : "/top-turnover"
}
