import QtQuick
import Tessaron.Core
import Tessaron.StrategyLab

// The row's small drawing by the presentation's visual: a price ladder, the
// distance from a trend line, factor bars or a calmness meter; nothing for none.
Loader {
    id: visual
    objectName: "rowVisual"

    // "ladder", "proximity", "factors", "calmness" or "".
    property string kind
    property var inputs: ({})

    active: kind !== ""
    visible: active
    sourceComponent: kind === "ladder" ? ladder : kind === "proximity" ? proximity
                     : kind === "factors" ? factors : calmness

    Component {
        id: ladder
        PriceLadder {
            objectName: "priceLadder"
            width: visual.width
            stop: visual.inputs.low
            price: visual.inputs.current
            target: visual.inputs.high
        }
    }
    Component {
        id: proximity
        TrendlineProximity {
            objectName: "trendlineProximity"
            width: visual.width
            distance: visual.inputs.distancePct
            rising: visual.inputs.rising === true
            maximum: 5
        }
    }
    Component {
        id: factors
        FactorBars {
            objectName: "factorBars"
            width: visual.width
            // The presentation names each factor's colour by its role.
            factors: (visual.inputs.factors || []).map(f => ({ label: f.label, strength: f.strength, color: toneOf.colorFor(f.color) }))
        }
    }
    Component {
        id: calmness
        CalmnessMeter {
            objectName: "calmnessMeter"
            width: visual.width
            swingPct: visual.inputs.volPct
            calmPct: 8
            wildPct: 40
        }
    }
    StrategyTone { id: toneOf }
}
