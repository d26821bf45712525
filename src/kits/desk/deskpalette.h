#pragma once

#include <QColor>
#include <QObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <optional>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The desktop colour set: a flag and eighteen colours in exactly two constant
// variants. Desk components look up of() whenever they draw, so a theme
// switch redraws them in the other variant. The brand green is the one fixed
// colour besides the palette (AppColors::brandGreen).
class DeskPalette {
public:
    bool isDark = true;
    QColor background;
    QColor surface;
    QColor surfaceAlt;
    QColor chrome;
    QColor border;
    QColor borderStrong;
    QColor hover;
    QColor pressed;
    QColor text;
    QColor textSecondary;
    QColor textMuted;
    QColor gain;
    QColor loss;
    QColor neutral;
    QColor cyan;
    QColor blue;
    QColor amber;
    QColor violet;

    static const DeskPalette &dark();
    static const DeskPalette &light();
    // The variant of the current theme's brightness.
    static const DeskPalette &of();

    // The colour of a signed number by its own sign: neutral for none or
    // exactly zero, gain above it, loss below it and for not-a-number.
    QColor change(std::optional<double> value) const;
    QColor changeSoft(std::optional<double> value) const;
    // -1, 0 or 1: the sign of the figure as drawn; not-a-number counts as falling.
    static int shownSign(std::optional<double> value, int decimals = 2);
    QColor gainSoft() const;
    QColor lossSoft() const;
    // The selection tint.
    QColor selected() const;
    // The row and header separators of tables; a fixed pair, not a field.
    QColor hairline() const;
    // The keyboard focus ring, drawn 2 px wide: at least 3:1 against every
    // surface of its theme, bare or under the hover or selection tint.
    QColor focusRing() const;
    // Maps a colour chosen by shared (mobile) code onto this palette.
    QColor fromApp(const QColor &colour) const;

private:
    DeskPalette() = default;
};

// The change colours of one variant for QML, read as DeskPalette.tones: a
// binding that reads them through the property follows a theme switch, which
// a call on the palette itself would not record.
//   color: DeskPalette.tones.change(stock.changePercent)
class DeskChangeTones {
    Q_GADGET
    QML_VALUE_TYPE(deskChangeTones)
public:
    DeskChangeTones() = default;
    explicit DeskChangeTones(bool dark) : m_dark(dark) { }

    // A number, or null / undefined for none.
    Q_INVOKABLE QColor change(const QVariant &value) const;
    Q_INVOKABLE QColor changeSoft(const QVariant &value) const;

private:
    const DeskPalette &palette() const { return m_dark ? DeskPalette::dark() : DeskPalette::light(); }

    bool m_dark = true;
};

// QML's DeskPalette: the entries of the current variant, notifying on every
// theme switch.
class DeskPaletteSingleton : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(DeskPalette)
    QML_SINGLETON
    Q_PROPERTY(bool isDark READ isDark NOTIFY paletteChanged)
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor surfaceAlt READ surfaceAlt NOTIFY paletteChanged)
    Q_PROPERTY(QColor chrome READ chrome NOTIFY paletteChanged)
    Q_PROPERTY(QColor border READ border NOTIFY paletteChanged)
    Q_PROPERTY(QColor borderStrong READ borderStrong NOTIFY paletteChanged)
    Q_PROPERTY(QColor hover READ hover NOTIFY paletteChanged)
    Q_PROPERTY(QColor pressed READ pressed NOTIFY paletteChanged)
    Q_PROPERTY(QColor text READ text NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textMuted READ textMuted NOTIFY paletteChanged)
    Q_PROPERTY(QColor gain READ gain NOTIFY paletteChanged)
    Q_PROPERTY(QColor loss READ loss NOTIFY paletteChanged)
    Q_PROPERTY(QColor neutral READ neutral NOTIFY paletteChanged)
    Q_PROPERTY(QColor cyan READ cyan NOTIFY paletteChanged)
    Q_PROPERTY(QColor blue READ blue NOTIFY paletteChanged)
    Q_PROPERTY(QColor amber READ amber NOTIFY paletteChanged)
    Q_PROPERTY(QColor violet READ violet NOTIFY paletteChanged)
    Q_PROPERTY(QColor selected READ selected NOTIFY paletteChanged)
    Q_PROPERTY(QColor gainSoft READ gainSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor lossSoft READ lossSoft NOTIFY paletteChanged)
    Q_PROPERTY(QColor hairline READ hairline NOTIFY paletteChanged)
    Q_PROPERTY(tessaron::DeskChangeTones tones READ tones NOTIFY paletteChanged)
    Q_PROPERTY(QColor brandGreen READ brandGreen CONSTANT)
    // The keyboard focus ring of every desk control.
    Q_PROPERTY(QColor focusRing READ focusRing NOTIFY paletteChanged)
public:
    static DeskPaletteSingleton *create(QQmlEngine *, QJSEngine *) { return new DeskPaletteSingleton; }

    bool isDark() const { return p().isDark; }
    QColor background() const { return p().background; }
    QColor surface() const { return p().surface; }
    QColor surfaceAlt() const { return p().surfaceAlt; }
    QColor chrome() const { return p().chrome; }
    QColor border() const { return p().border; }
    QColor borderStrong() const { return p().borderStrong; }
    QColor hover() const { return p().hover; }
    QColor pressed() const { return p().pressed; }
    QColor text() const { return p().text; }
    QColor textSecondary() const { return p().textSecondary; }
    QColor textMuted() const { return p().textMuted; }
    QColor gain() const { return p().gain; }
    QColor loss() const { return p().loss; }
    QColor neutral() const { return p().neutral; }
    QColor cyan() const { return p().cyan; }
    QColor blue() const { return p().blue; }
    QColor amber() const { return p().amber; }
    QColor violet() const { return p().violet; }
    QColor selected() const { return p().selected(); }
    QColor gainSoft() const { return p().gainSoft(); }
    QColor lossSoft() const { return p().lossSoft(); }
    QColor hairline() const { return p().hairline(); }
    static QColor brandGreen();
    QColor focusRing() const { return p().focusRing(); }

    DeskChangeTones tones() const { return DeskChangeTones(p().isDark); }

    // A number, or null / undefined for none.
    Q_INVOKABLE int shownSign(const QVariant &value, int decimals = 2) const;
    Q_INVOKABLE QColor fromApp(const QColor &colour) const { return p().fromApp(colour); }

Q_SIGNALS:
    void paletteChanged();

private:
    DeskPaletteSingleton();
    static const DeskPalette &p() { return DeskPalette::of(); }
};

} // namespace tessaron
