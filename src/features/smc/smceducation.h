#pragma once

#include "features/smc/smcconcept.h"

#include <QList>
#include <QString>

namespace tessaron {

struct SmcTerm {
    QString term;
    QString meaning;
};

// A concept's teaching texts, built in: a tagline, four short paragraphs and
// a small glossary. Nothing is empty.
struct SmcEducation {
    QString tagline;
    QString whatItIs;
    QString howToRead;
    QString newToThis;
    QString ifYouTrade;
    QList<SmcTerm> terms;

    // Every concept has its entry.
    static const SmcEducation &of(SmcConcept kind);
};

} // namespace tessaron
