/*
 * Declares what QML sees of the gauges: a shared base with the progress, the tone colours and the
 * change signals, and one item per gauge that adds its own data and colours. Properties declared
 * with MEMBER are read straight from the field but written through the setter, so an assignment in
 * QML cannot skip the repaint. The items hold their inputs between frames, and paint() passes them
 * on to a stateless painter. The base is anonymous in QML, so only the gauges can be created
 * there.
 */
#pragma once

#include "features/swing/swingcardspec.h"
#include "features/swing/swingmodels.h"
#include "features/swing/swingpricemap.h"

#include <QColor>
#include <QList>
#include <QQuickPaintedItem>
#include <QVariant>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace tessaron {

// The swing gauges as QML items over the painters of swingpainters.h. Each
// draws its inputs at `progress`, which its component eases and animates;
// every input repaints, the theme's colours too, so a theme switch restyles
// a gauge in place. The tone colours are bound to AppColors by the
// component, as the painters read them when they paint.
class SwingPlot : public QQuickPaintedItem {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(double progress READ progress WRITE setProgress NOTIFY progressChanged)
    Q_PROPERTY(QColor gainColor MEMBER m_gain WRITE setGainColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lossColor MEMBER m_loss WRITE setLossColor NOTIFY lookChanged)
    Q_PROPERTY(QColor secondaryColor MEMBER m_secondary WRITE setSecondaryColor NOTIFY lookChanged)
    Q_PROPERTY(QColor tertiaryColor MEMBER m_tertiary WRITE setTertiaryColor NOTIFY lookChanged)
public:
    explicit SwingPlot(QQuickItem *parent = nullptr);

    double progress() const { return m_progress; }
    void setProgress(double progress);
    void setGainColor(const QColor &color) { setLook(m_gain, color); }
    void setLossColor(const QColor &color) { setLook(m_loss, color); }
    void setSecondaryColor(const QColor &color) { setLook(m_secondary, color); }
    void setTertiaryColor(const QColor &color) { setLook(m_tertiary, color); }

Q_SIGNALS:
    // Separate from the other two signals, so an animation frame does not wake bindings on data or
    // colours.
    void progressChanged();
    // Shared by the single-colour properties here and in the gauges: one changed colour makes
    // bindings on the others run again too.
    void lookChanged();
    // Shared in the same way by the gauges' data properties, the lean's list of colours included.
    void inputsChanged();

protected:
    // Takes the field by reference, so one routine serves the colours of every subclass. An equal
    // colour is ignored, with no signal and no repaint.
    void setLook(QColor &member, const QColor &color);
    // To be called after the field has changed, since listeners read the property during the
    // signal.
    void inputChanged();

    // Seeded from the theme in the constructor, so the tones are usable before any binding runs.
    // The subclasses read them in paint().
    QColor m_gain;
    QColor m_loss;
    QColor m_secondary;
    QColor m_tertiary;

private:
    // Starts complete, so a gauge whose progress is never set shows its finished picture.
    double m_progress = 1;
};

// QML: SwingPriceMapPlot { price: row.ltp; levels: spec.levels; bands: spec.bands }
class SwingPriceMapPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double price MEMBER m_price WRITE setPrice NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList levels READ levels WRITE setLevels NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList bands READ bands WRITE setBands NOTIFY inputsChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text WRITE setTextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_line WRITE setLineColor NOTIFY lookChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card WRITE setCardColor NOTIFY lookChanged)
public:
    using SwingPlot::SwingPlot;

    void setPrice(double price);
    QVariantList levels() const;
    // Accepts gadgets, maps or script objects; levels() gives back just the entries that could be
    // read.
    void setLevels(const QVariantList &levels);
    QVariantList bands() const;
    void setBands(const QVariantList &bands);
    void setTextColor(const QColor &color) { setLook(m_text, color); }
    void setLineColor(const QColor &color) { setLook(m_line, color); }
    void setCardColor(const QColor &color) { setLook(m_card, color); }

    void paint(QPainter *painter) override;

private:
    // The scale takes only prices above 0, so this start value does not stretch its range.
    double m_price = 0;
    QList<SwingMapLevel> m_levels;
    QList<SwingMapBand> m_bands;
    // Unlike the tones, these have no theme seed: they are invalid QColors until the component
    // sets them.
    QColor m_text;
    QColor m_line;
    QColor m_card;
};

// QML: SwingLadderPlot { price: analysis.ltp; levels: room.levels; bands: room.bands }
class SwingLadderPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double price MEMBER m_price WRITE setPrice NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList levels READ levels WRITE setLevels NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList bands READ bands WRITE setBands NOTIFY inputsChanged)
    Q_PROPERTY(QColor textColor MEMBER m_text WRITE setTextColor NOTIFY lookChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card WRITE setCardColor NOTIFY lookChanged)
public:
    using SwingPlot::SwingPlot;

    void setPrice(double price);
    QVariantList levels() const;
    void setLevels(const QVariantList &levels);
    QVariantList bands() const;
    void setBands(const QVariantList &bands);
    void setTextColor(const QColor &color) { setLook(m_text, color); }
    void setCardColor(const QColor &color) { setLook(m_card, color); }

    void paint(QPainter *painter) override;

private:
    double m_price = 0;
    // The order matters: of levels that land closer than 2 px, the earlier one stays.
    QList<LadderLevel> m_levels;
    QList<LadderBand> m_bands;
    QColor m_text;
    QColor m_card;
};

// QML: SwingTrackPlot { position: 1; trend: "up"; count: 3; trendColor: AppColors.gain }
class SwingTrackPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double position MEMBER m_position WRITE setPosition NOTIFY inputsChanged)
    Q_PROPERTY(QString trend READ trendKey WRITE setTrendKey NOTIFY inputsChanged)
    Q_PROPERTY(int count MEMBER m_count WRITE setCount NOTIFY inputsChanged)
    Q_PROPERTY(QColor trendColor MEMBER m_trendColor WRITE setTrendColor NOTIFY lookChanged)
    Q_PROPERTY(QColor lineColor MEMBER m_line WRITE setLineColor NOTIFY lookChanged)
    Q_PROPERTY(QColor cardColor MEMBER m_card WRITE setCardColor NOTIFY lookChanged)
    Q_PROPERTY(QColor mutedColor MEMBER m_muted WRITE setMutedColor NOTIFY lookChanged)
public:
    using SwingPlot::SwingPlot;

    void setPosition(double position);
    // Goes back through the stored enum, so after text that matched no trend it returns the key of
    // unknown, not that text.
    QString trendKey() const { return swingTrendKey(m_trend); }
    void setTrendKey(const QString &key);
    void setCount(int count);
    void setTrendColor(const QColor &color) { setLook(m_trendColor, color); }
    void setLineColor(const QColor &color) { setLook(m_line, color); }
    void setCardColor(const QColor &color) { setLook(m_card, color); }
    void setMutedColor(const QColor &color) { setLook(m_muted, color); }

    void paint(QPainter *painter) override;

private:
    // The middle of the rail, so an item without data leans neither way.
    double m_position = 0.5;
    // Unknown has no pips, so the count does not show until an up or a down trend is set.
    SwingTrend m_trend = SwingTrend::unknown;
    int m_count = 0;
    QColor m_trendColor;
    QColor m_line;
    QColor m_card;
    QColor m_muted;
};

// QML: SwingStepsPlot { points: analysis.swings.slice(-8) }
class SwingStepsPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList points READ points WRITE setPoints NOTIFY inputsChanged)
    Q_PROPERTY(int count READ count NOTIFY inputsChanged)
public:
    using SwingPlot::SwingPlot;

    QVariantList points() const;
    void setPoints(const QVariantList &points);
    // Counts the records kept, which can be fewer than the entries assigned.
    int count() const { return int(m_points.size()); }

    void paint(QPainter *painter) override;

private:
    QList<SwingPoint> m_points;
};

// QML: SwingLeanPlot { counts: [12, 3, 2, 5]; colors: [...]; trackColor: AppColors.surface }
class SwingLeanPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QVariantList counts READ counts WRITE setCounts NOTIFY inputsChanged)
    Q_PROPERTY(QVariantList colors READ colors WRITE setColors NOTIFY inputsChanged)
    Q_PROPERTY(QColor trackColor MEMBER m_track WRITE setTrackColor NOTIFY lookChanged)
public:
    using SwingPlot::SwingPlot;

    QVariantList counts() const;
    void setCounts(const QVariantList &counts);
    QVariantList colors() const;
    void setColors(const QVariantList &colors);
    void setTrackColor(const QColor &color) { setLook(m_track, color); }

    // The class under x, or -1 for none.
    Q_INVOKABLE int segmentAt(double x) const;

    void paint(QPainter *painter) override;

private:
    // Never negative: setCounts raises anything lower to 0.
    QList<int> m_counts;
    QList<QColor> m_colors;
    QColor m_track;
};

// QML: SwingSegmentsPlot { value: 0.6; color: AppColors.gain; trackColor: AppColors.border }
class SwingSegmentsPlot : public SwingPlot {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double value MEMBER m_value WRITE setValue NOTIFY inputsChanged)
    Q_PROPERTY(QColor color MEMBER m_color WRITE setColor NOTIFY lookChanged)
    Q_PROPERTY(QColor trackColor MEMBER m_track WRITE setTrackColor NOTIFY lookChanged)
public:
    using SwingPlot::SwingPlot;

    // Stored without clamping. The range is 0 to 1: with five segments, 0.6 fills three.
    void setValue(double value);
    void setColor(const QColor &color) { setLook(m_color, color); }
    void setTrackColor(const QColor &color) { setLook(m_track, color); }

    // The progress has no effect on this picture; to animate the filling, the value itself has to
    // change over time.
    void paint(QPainter *painter) override;

private:
    double m_value = 0;
    QColor m_color;
    QColor m_track;
};

} // namespace tessaron
