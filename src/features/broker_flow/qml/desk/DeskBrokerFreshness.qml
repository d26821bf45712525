import QtQuick
import Tessaron.Desk

// The freshness pill of a broker tool: the backend's data dates, else the
// day of the last update, else nothing. Never live.
//   DeskBrokerFreshness { dataDate: response.dateRange; dataTime: state.lastUpdated }
DeskFreshness {
    id: pill
    objectName: "deskBrokerFreshness"

    property string dataDate
    property var dataTime: null

    readonly property bool hasTime: dataTime instanceof Date && !isNaN(dataTime.getTime())

    live: false
    asOf: {
        const dates = DeskFormat.dataDate(pill.dataDate)
        return dates !== "" ? dates : pill.hasTime ? DeskFormat.day(pill.dataTime) : ""
    }
}
