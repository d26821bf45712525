#pragma once

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The header pill's text of a scan's data, in Nepal time: the clock time
// alone for a live scan of today, the day and time for an older live scan,
// the day for a settled one; empty without a time.
QString deskScanFreshnessLabel(bool live, bool marketOpen, const QDateTime &asOf, const QDateTime &now);

// How fresh the results of a desktop scan are, for the frame's status pill
// (its label is ScanKit.freshnessLabel):
//   freshness: DeskScanFreshness { live: scan.isLive; marketOpen: market.isOpen; asOf: scan.fetchedAt }
class DeskScanFreshness : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool live MEMBER m_live NOTIFY changed)
    Q_PROPERTY(bool marketOpen MEMBER m_marketOpen NOTIFY changed)
    Q_PROPERTY(QDateTime asOf MEMBER m_asOf NOTIFY changed)
    // The pill shows the live dot only while both hold.
    Q_PROPERTY(bool liveNow READ liveNow NOTIFY changed)
public:
    explicit DeskScanFreshness(QObject *parent = nullptr) : QObject(parent) { }
    bool liveNow() const { return m_live && m_marketOpen; }

Q_SIGNALS:
    void changed();

private:
    bool m_live = false;
    bool m_marketOpen = false;
    QDateTime m_asOf;
};

} // namespace tessaron
