import QtQuick

// Turnover leaders: symbol, turnover, change percent and price.
LeaderTable {
    headers: ["Symbol", "Turnover", "CH%", "LTP"]
    weights: [3, 3, 2, 2]
    roles: ["symbol", "turnover", "change", "price"]
    coloured: [2]
}
