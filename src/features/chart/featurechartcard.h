#pragma once

#include "core/di/providerwatch.h"
#include "features/chart/featurechartbuilders.h"
#include "features/chart/featurechartoverlay.h"
#include "features/chart/ohlcseries.h"

#include <QColor>
#include <QObject>
#include <QPointer>
#include <QVariant>
#include <QVariantAnimation>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

class PriceChartNotifier;
class StateNotifier;
class StockSignalsNotifier;

// A watch of one of the card's two loads by symbol; QML reads its loading,
// error and refresh().
class FeatureChartSourceWatch : public SymbolWatchBase {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(tessaron::StateNotifier *value READ value NOTIFY valueChanged)
public:
    StateNotifier *value() const;

protected:
    using SymbolWatchBase::SymbolWatchBase;
};

// QML: FeatureChartSeriesWatch { symbol: "NABIL" } gives the last three
// months of the security's daily bars (priceChartProvider, "1D", "3M").
class FeatureChartSeriesWatch : public FeatureChartSourceWatch {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FeatureChartSeriesWatch(QObject *parent = nullptr) : FeatureChartSourceWatch(parent) { }

protected:
    void watchSymbol(const QString &symbol) override;
    QString familyName() const override;
};

// QML: FeatureChartSignalsWatch { symbol: "NABIL" } gives the security's
// signal document (stockSignalsProvider).
class FeatureChartSignalsWatch : public FeatureChartSourceWatch {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit FeatureChartSignalsWatch(QObject *parent = nullptr) : FeatureChartSourceWatch(parent) { }

protected:
    void watchSymbol(const QString &symbol) override;
    QString familyName() const override;
};

// What a feature chart card shows from its two loads: loading while either
// loads, the chart once the series has a complete candle (with the finding
// drawn over it when the signal document is at hand), an error with retry
// when the series failed with nothing to show, else "unavailable". The
// reveal runs once in the state's life, from the first time the chart shows.
class FeatureChartCardState : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QObject *seriesSource READ seriesSource WRITE setSeriesSource NOTIFY sourcesChanged)
    Q_PROPERTY(QObject *signalsSource READ signalsSource WRITE setSignalsSource NOTIFY sourcesChanged)
    Q_PROPERTY(tessaron::FeatureChartKinds::FeatureChartKind kind READ kind WRITE setKind NOTIFY kindChanged)
    Q_PROPERTY(QString caption READ caption NOTIFY kindChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain WRITE setGainColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss WRITE setLossColor NOTIFY colorsChanged)
    Q_PROPERTY(QColor secondaryTextColor MEMBER m_secondaryText WRITE setSecondaryTextColor NOTIFY colorsChanged)
    Q_PROPERTY(Body body READ body NOTIFY bodyChanged)
    Q_PROPERTY(QString errorText READ errorText NOTIFY bodyChanged)
    Q_PROPERTY(QVariant series READ series NOTIFY chartChanged)
    Q_PROPERTY(QVariant overlay READ overlay NOTIFY chartChanged)
    Q_PROPERTY(double progress READ progress NOTIFY progressChanged)
    Q_PROPERTY(bool revealStarted READ revealStarted NOTIFY progressChanged)
public:
    enum class Body { loading, unavailable, failed, chart };
    Q_ENUM(Body)

    static constexpr int revealMs = 1150;

    explicit FeatureChartCardState(QObject *parent = nullptr);
    ~FeatureChartCardState() override;

    QObject *seriesSource() const;
    void setSeriesSource(QObject *source);
    QObject *signalsSource() const;
    void setSignalsSource(QObject *source);
    FeatureChartKind kind() const { return m_kind; }
    void setKind(FeatureChartKind kind);
    QString caption() const { return featureChartCaption(m_kind); }
    void setGainColor(const QColor &color) { setColor(m_gain, color); }
    void setLossColor(const QColor &color) { setColor(m_loss, color); }
    void setSecondaryTextColor(const QColor &color) { setColor(m_secondaryText, color); }

    Body body() const { return m_body; }
    const QString &errorText() const { return m_errorText; }
    QVariant series() const { return QVariant::fromValue(m_series); }
    QVariant overlay() const { return QVariant::fromValue(m_overlay); }
    const FeatureChartOverlay &currentOverlay() const { return m_overlay; }
    double progress() const { return m_progress; }
    bool revealStarted() const { return m_started; }
    // The reveal's clock, for tests that step it.
    QAbstractAnimation &revealAnimation() { return m_reveal; }

    // Loads the series again (the signal document is left alone).
    Q_INVOKABLE void retry();

Q_SIGNALS:
    void sourcesChanged();
    void kindChanged();
    void colorsChanged();
    void bodyChanged();
    void chartChanged();
    void progressChanged();

private:
    void setColor(QColor &member, const QColor &color);
    void watchSource(QPointer<StateNotifier> &held, QObject *source, QMetaObject::Connection &connection);
    void resolve();
    void startOnce();

    QPointer<StateNotifier> m_seriesSource;
    QPointer<StateNotifier> m_signalsSource;
    QMetaObject::Connection m_seriesConnection;
    QMetaObject::Connection m_signalsConnection;
    FeatureChartKind m_kind = FeatureChartKind::dow;
    QColor m_gain;
    QColor m_loss;
    QColor m_secondaryText;
    Body m_body = Body::unavailable;
    QString m_errorText;
    OhlcSeries m_series;
    FeatureChartOverlay m_overlay;
    double m_progress = 0.0;
    bool m_started = false;
    QVariantAnimation m_reveal;
};

} // namespace tessaron
