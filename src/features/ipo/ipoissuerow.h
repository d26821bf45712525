#pragma once

#include "features/ipo/ipopipelinemodel.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QSet>
#include <QString>

namespace tessaron {

// One issue as a card or table row shows it, its texts worked out for one
// instant and the tab's status word.
struct IpoIssueRow {
    Q_GADGET
    Q_PROPERTY(QString id MEMBER id)
    Q_PROPERTY(QString symbol MEMBER symbol)
    Q_PROPERTY(QString company MEMBER company)
    Q_PROPERTY(QString sector MEMBER sector)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString subtitle MEMBER subtitle)
    Q_PROPERTY(QString openText MEMBER openText)
    Q_PROPERTY(QString closeText MEMBER closeText)
    Q_PROPERTY(QString priceText MEMBER priceText)
    Q_PROPERTY(QString tenUnitsText MEMBER tenUnitsText)
    Q_PROPERTY(QString unitsText MEMBER unitsText)
    Q_PROPERTY(QString subscriptionText MEMBER subscriptionText)
    Q_PROPERTY(QString issuePrice MEMBER issuePrice)
    Q_PROPERTY(int minApplyUnits MEMBER minApplyUnits)
    Q_PROPERTY(int maxApplyUnits MEMBER maxApplyUnits)
    Q_PROPERTY(qint64 openingMs MEMBER openingMs)
    Q_PROPERTY(qint64 closingMs MEMBER closingMs)
    Q_PROPERTY(int units MEMBER units)
public:
    QString id;
    QString symbol;
    QString company;
    QString sector;
    QString status;
    QString subtitle;
    QString openText;
    QString closeText;
    QString priceText;
    QString tenUnitsText;
    QString unitsText;
    // Empty unless an open card shows the subscription block.
    QString subscriptionText;
    // Exact price text ("100"), for the apply sheet's amount.
    QString issuePrice;
    int minApplyUnits = 0;
    int maxApplyUnits = 0;
    // Epoch milliseconds, -1 when absent (the table sorts by them).
    qint64 openingMs = -1;
    qint64 closingMs = -1;
    int units = 0;

    static IpoIssueRow from(const IpoPipelineModel &issue, const QString &status, const QDateTime &now);
    bool operator==(const IpoIssueRow &) const = default;
};

// The alert page's three lists for one type.
struct IpoIssueLists {
    QList<IpoPipelineModel> open;
    QList<IpoPipelineModel> upcoming;
    QList<IpoPipelineModel> closed;
};

namespace ipolists {
// Open: active issues open today, closing soonest first; upcoming: the other
// active ones, opening soonest first, undated last; closed as given.
IpoIssueLists split(const QList<IpoPipelineModel> &active, const QList<IpoPipelineModel> &closed, IpoPipelineType type,
    const QDateTime &now);
// The pipeline page's rows of one type: listed issues and symbols already
// trading left out, in the order given.
QList<IpoPipelineModel> pipelineOf(
    const QList<IpoPipelineModel> &all, IpoPipelineType type, const QSet<QString> &tradedSymbols, const QDateTime &now);
QList<IpoIssueRow> rows(const QList<IpoPipelineModel> &issues, const QString &status, const QDateTime &now);
// The rows of a table, its units compact as every figure is: "45.0 K", "35.92 L".
QList<IpoIssueRow> tableRows(const QList<IpoPipelineModel> &issues, const QString &status, const QDateTime &now);
} // namespace ipolists

} // namespace tessaron

Q_DECLARE_METATYPE(tessaron::IpoIssueRow)
