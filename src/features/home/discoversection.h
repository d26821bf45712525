#pragma once

#include "core/di/providerwatch.h"
#include "features/home/discovercards.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace tessaron {

class AnalyticsService;
class Clock;
class RemoteConfigService;

// A tool a discover card leads to: its catalogue title, analytics key, icon
// and the page it opens.
struct DiscoverTool {
    QString title;
    QString featureKey;
    QString icon;
};

// The catalogue's tool of a card's title; a card without one is not shown.
std::optional<DiscoverTool> discoverToolNamed(const QString &title);

// One home carousel of discover cards: which cards it shows (fixed when it is
// made, rotated by the time), which it has reported as seen, and the tap.
class DiscoverSectionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("from DiscoverSectionWatch")
    Q_PROPERTY(bool shown READ shown NOTIFY shownChanged)
    // [{title, question, blurb, icon, location}] in page order.
    Q_PROPERTY(QVariantList cards READ cards CONSTANT)
public:
    DiscoverSectionModel(
        RemoteConfigService &config, AnalyticsService &analytics, Clock &clock, QObject *parent = nullptr);
    // With the cards already chosen (tests).
    DiscoverSectionModel(QList<DiscoverCard> cards, std::function<bool()> enabled, AnalyticsService *analytics,
        QObject *parent = nullptr);
    ~DiscoverSectionModel() override;

    bool shown() const;
    QVariantList cards() const;
    const QList<DiscoverCard> &chosen() const { return m_cards; }

    // A page came into view (page 0 after the first frame): reports its card
    // as shown, once per carousel.
    Q_INVOKABLE void pageShown(int position);
    // A card was tapped: reports it; the page then opens its tool.
    Q_INVOKABLE void tapped(int position);

Q_SIGNALS:
    void shownChanged();
    // Each card's first showing and every tap, as reported.
    void reported(const QString &event, const QString &title, int position);

private:
    QList<DiscoverCard> m_cards;
    std::function<bool()> m_enabled;
    AnalyticsService *m_analytics = nullptr;
    DiscoverShownLog m_shownLog;
};

extern const Provider<DiscoverSectionModel> discoverSectionProvider;

// QML: DiscoverSectionWatch { id: discover } gives discover.value.
class DiscoverSectionWatch : public ProviderWatchOf<DiscoverSectionModel> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(tessaron::DiscoverSectionModel *value READ value NOTIFY valueChanged)
public:
    explicit DiscoverSectionWatch(QObject *parent = nullptr);
};

} // namespace tessaron
