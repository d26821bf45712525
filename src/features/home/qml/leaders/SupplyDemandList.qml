import QtQuick
import Tessaron.Theme

// The open buying or selling interest: symbol, quantity and orders; the
// quantity in the loss colour on the supply side, else the gain colour.
LeaderTable {
    id: list

    property bool supply: false

    headers: ["Symbol", "Quantity", "Orders"]
    weights: [3, 3, 2]
    roles: ["symbol", "quantityText", "orderText"]
    colourOf: (row, column) => column !== 1 ? AppColors.textPrimary : list.supply ? AppColors.loss : AppColors.gain
}
