import QtQuick

// Volume leaders: symbol, shares traded, change percent and price.
LeaderTable {
    headers: ["Symbol", "Volume", "CH%", "LTP"]
    weights: [3, 3, 2, 2]
    roles: ["symbol", "volume", "change", "price"]
    coloured: [2]
}
