#pragma once

#include <QList>
#include <QString>

namespace tessaron {

// One paragraph of a task's explanation; the text may hold line breaks,
// "• " bullet lines and "1. " numbered lines.
struct JourneyContentBlock {
    QString label; // empty: no label
    QString text;
};

struct JourneySubStep {
    QString title;
    QList<JourneyContentBlock> blocks;
};

struct JourneyStep {
    QString id; // "step_1" .. "step_6"
    QString title;
    QString subtitle;
    QList<JourneySubStep> subSteps;
    QString finalNote; // empty: none

    // The progress key of task `index` (from 0): "step_1_sub_0".
    QString subStepKey(int index) const { return id + QStringLiteral("_sub_") + QString::number(index); }
};

// The beginners' checklist, from opening a bank account to transferring
// bought shares. Fixed in the program.
const QList<JourneyStep> &journeySteps();

} // namespace tessaron
