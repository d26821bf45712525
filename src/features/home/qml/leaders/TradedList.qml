import QtQuick

// Trade leaders: symbol, number of trades, change percent and price.
LeaderTable {
    headers: ["Symbol", "Trades", "CH%", "LTP"]
    weights: [3, 3, 2, 2]
    roles: ["symbol", "trades", "change", "price"]
    coloured: [2]
}
