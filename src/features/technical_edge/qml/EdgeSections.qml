import QtQuick
import Tessaron.Core
import Tessaron.Theme
import Tessaron.TechnicalEdge

// The tab's blocks in the document's order (EdgeTabState.sections), 14 units
// apart and 10 above the capitalization strip.
Column {
    id: sections

    property EdgeTabState edge
    property var openSeasonality: null

    signal selectionClick()

    Repeater {
        model: sections.edge ? sections.edge.sections : []
        delegate: Item {
            id: slot
            required property string modelData
            required property int index
            objectName: "section_" + modelData
            // A card may decide to show nothing: the slot then gives up its gap
            // too. The slot itself stays visible, or the card's visibility would
            // read false through it for good.
            readonly property bool shown: block.item !== null && block.item.visible
            readonly property real gap: index === 0 || !shown ? 0
                                      : DesignMetrics.w(modelData === "capitalization" ? 10 : 14)
            width: sections.width
            height: shown ? gap + block.height : 0
            visible: block.item !== null

            Loader {
                id: block
                y: slot.gap
                width: parent.width
                sourceComponent: slot.modelData === "summary" ? summary
                               : slot.modelData === "verdict" ? verdict
                               : slot.modelData === "live" && EdgeKit.live(sections.edge.document.live).shown ? liveCard
                               : slot.modelData === "proof" ? proofChart
                               : slot.modelData === "levels" && EdgeKit.levels(sections.edge.priced).shown ? levels
                               : slot.modelData === "seasonality" && EdgeKit.seasonality(sections.edge.document.seasonality).shown ? seasonality
                               : slot.modelData === "predict" ? predict
                               : slot.modelData === "capitalization" ? capitalization
                               : slot.modelData === "candles" ? candles
                               : slot.modelData === "volume" ? volume
                               : slot.modelData === "indicators" ? indicators
                               : slot.modelData.startsWith("dow-") ? dow : null
                onLoaded: if (slot.modelData.startsWith("dow-")) item.kind = slot.modelData.slice(4)
            }
        }
    }

    Component {
        id: summary
        EdgeSummaryHeader { edge: sections.edge }
    }
    Component {
        id: verdict
        EdgeVerdictCard { summary: sections.edge.document.technicalSummary }
    }
    Component {
        id: liveCard
        EdgeLiveCard { live: sections.edge.document.live }
    }
    Component {
        id: proofChart
        // The line's colour follows the change the summary shows.
        EdgeProofChart { document: sections.edge.priced }
    }
    Component {
        id: levels
        // Measured from the page's live price.
        EdgeLevelsCard { document: sections.edge.priced }
    }
    Component {
        id: seasonality
        EdgeSeasonalityCard {
            brief: sections.edge.document.seasonality
            symbol: sections.edge.document.symbol
            openSeasonality: sections.openSeasonality
            onSelectionClick: sections.selectionClick()
        }
    }
    Component {
        id: predict
        EdgePredictCard { predict: sections.edge.document.candlePredict }
    }
    Component {
        id: capitalization
        EdgeCapitalizationStrip { capitalization: sections.edge.document.capitalization }
    }
    Component {
        id: candles
        EdgeCandlesCard {
            lastCandle: sections.edge.document.lastCandle
            candlestick: sections.edge.document.candlestick
        }
    }
    Component {
        id: volume
        EdgeVolumeCard {
            volume: sections.edge.document.volume
            pva: sections.edge.document.pva
        }
    }
    Component {
        id: indicators
        EdgeSection {
            objectName: "indicatorsSection"
            icon: "activity"
            title: "Indicators"
            visible: grid.rows.length > 0
            EdgeIndicatorGrid { id: grid; width: parent.width; document: sections.edge.document }
        }
    }
    Component {
        id: dow
        EdgeDowSection { document: sections.edge.document }
    }
}
