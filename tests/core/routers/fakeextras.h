#pragma once

#include <QMetaType>
#include <QString>

// Stand-ins for the feature types that travel as extras; the router knows
// them only by their type names.
namespace fake {

struct IndicatorChartConfig {
    QString form;
    bool operator==(const IndicatorChartConfig &) const = default;
};

struct NoteModel {
    QString id;
    bool operator==(const NoteModel &) const = default;
};

struct TradingJournalModel {
    QString id;
    bool operator==(const TradingJournalModel &) const = default;
};

struct OtherModel {
    int value = 0;
    bool operator==(const OtherModel &) const = default;
};

} // namespace fake

Q_DECLARE_METATYPE(fake::IndicatorChartConfig)
Q_DECLARE_METATYPE(fake::NoteModel)
Q_DECLARE_METATYPE(fake::TradingJournalModel)
Q_DECLARE_METATYPE(fake::OtherModel)
