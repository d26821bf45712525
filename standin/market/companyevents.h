#pragma once

#include <QDate>
#include <QString>

#include <vector>

namespace tessaron::standin {

class MarketService;

// One dated announcement of a company: its dividend proposal, its annual
// general meeting, a quarterly report. The stock page's company news and the
// news feed both tell these.
struct CompanyEvent {
    enum class Kind { dividend, meeting, report, otherReport };
    Kind kind = Kind::report;
    QDate date;
    QString headline;
    QString body; // HTML, as the exchange publishes it
};

// Up to the market day only (nothing is announced ahead of its date),
// newest first.
std::vector<CompanyEvent> companyEvents(MarketService &market, int security);

} // namespace tessaron::standin
