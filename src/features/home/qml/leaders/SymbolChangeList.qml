import QtQuick

// Gainers and losers: symbol, change, change percent and price.
LeaderTable {
    headers: ["Symbol", "CH", "CH%", "LTP"]
    weights: [3, 2, 2, 2]
    roles: ["symbol", "change", "changePercent", "ltp"]
    coloured: [1, 2]
}
