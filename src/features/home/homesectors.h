#pragma once

#include "core/di/providercontainer.h"
#include "core/state/gadgetlist.h"
#include "features/home/livemarketsource.h"

#include <QList>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class MarketIndexListStream;
struct MarketIndexModel;
Q_MOC_INCLUDE("market/repositories/marketindexliststream.h")

// One row of home's sector panel: what it shows of a sector sub-index, so a
// figure it does not show moving leaves the row be.
struct HomeSectorRow {
    Q_GADGET
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(int id MEMBER id)
    Q_PROPERTY(QString index MEMBER index)
    Q_PROPERTY(double currentValue MEMBER currentValue)
    Q_PROPERTY(double perChange MEMBER perChange)
public:
    QString key;
    int id = 0;
    QString index;
    double currentValue = 0;
    double perChange = 0;
    bool operator==(const HomeSectorRow &) const = default;

    // Best first: by the day's change, largest first.
    static QList<HomeSectorRow> rowsOf(const QList<MarketIndexModel> &sectors);
    // The largest size of a change among `rows`, which every bar is measured against.
    static double largestChange(const QList<HomeSectorRow> &rows);
};

// The sector sub-indices for home's panel: the rows, the largest change and
// what the panel's body shows. Out of view it leaves the live list be, and
// catches up on coming back.
class HomeSectorsSource : public MarketPageSource {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::GadgetListModel *rows READ rows CONSTANT)
    Q_PROPERTY(double largestChange READ largestChange NOTIFY changed)
    // "loading" (no list yet, or an empty one while loading), "error" (a
    // failure before any list), "empty" or "table".
    Q_PROPERTY(QString body READ body NOTIFY changed)
public:
    explicit HomeSectorsSource(QObject *parent = nullptr);
    ~HomeSectorsSource() override;

    GadgetListModel *rows() { return &m_rows; }
    double largestChange() const { return m_largestChange; }
    const QString &body() const { return m_body; }
    // Loads the sector list anew after a failure.
    Q_INVOKABLE void retry();

protected:
    void subscribe(ProviderContainer &container) override;
    void recompute() override;

private:
    ProviderSubscription<MarketIndexListStream> m_sectors;
    GadgetList<HomeSectorRow> m_rows {&HomeSectorRow::key};
    double m_largestChange = 0;
    QString m_body = QStringLiteral("loading");
};

} // namespace tessaron
