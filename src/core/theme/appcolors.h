/*
 * Offers named colours to C++ and QML from one shared object. Most getters read the current
 * palette, so their results change when updateForTheme() swaps it, and one signal announces that
 * for all of them. A few colours are fixed and stand outside the palette. Adding a switched colour
 * takes a field, a value in both variants, a getter and a property with the notify signal.
 */
#pragma once

#include <QColor>
#include <QObject>
#include <QtQml/qqmlregistration.h>

class QQmlEngine;
class QJSEngine;

namespace tessaron {

// The named colours of the mobile layout and shared components: one palette
// switched in place between its dark and light variants. Components read the
// entries whenever they build.
class AppColors : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QColor background READ background NOTIFY paletteChanged)
    Q_PROPERTY(QColor surface READ surface NOTIFY paletteChanged)
    Q_PROPERTY(QColor card READ card NOTIFY paletteChanged)
    Q_PROPERTY(QColor textPrimary READ textPrimary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textSecondary READ textSecondary NOTIFY paletteChanged)
    Q_PROPERTY(QColor textTertiary READ textTertiary NOTIFY paletteChanged)
    Q_PROPERTY(QColor border READ border NOTIFY paletteChanged)
    Q_PROPERTY(QColor divider READ divider NOTIFY paletteChanged)
    Q_PROPERTY(QColor gain READ gain NOTIFY paletteChanged)
    Q_PROPERTY(QColor loss READ loss NOTIFY paletteChanged)
    Q_PROPERTY(QColor appBarBackground READ appBarBackground NOTIFY paletteChanged)
    Q_PROPERTY(QColor container READ container NOTIFY paletteChanged)
    Q_PROPERTY(QColor accent READ accent NOTIFY paletteChanged)
    Q_PROPERTY(QColor info READ info NOTIFY paletteChanged)
    Q_PROPERTY(QColor success READ success NOTIFY paletteChanged)
    Q_PROPERTY(QColor danger READ danger NOTIFY paletteChanged)
    Q_PROPERTY(QColor muted READ muted NOTIFY paletteChanged)
    Q_PROPERTY(QColor iconColor READ iconColor NOTIFY paletteChanged)
    Q_PROPERTY(QColor serviceIconFgNepse READ serviceIconFgNepse NOTIFY paletteChanged)
    Q_PROPERTY(QColor brandGreen READ brandGreen CONSTANT)
    Q_PROPERTY(QColor violet READ violet CONSTANT)
    Q_PROPERTY(QColor softGray READ softGray CONSTANT)
    Q_PROPERTY(QColor coral READ coral CONSTANT)
    Q_PROPERTY(QColor pink READ pink CONSTANT)
    Q_PROPERTY(bool isDark READ isDark NOTIFY paletteChanged)
public:
    // A plain value holding one complete set of switched colours, so a variant can be built,
    // compared and assigned as a whole.
    struct Palette {
        QColor background;
        QColor surface;
        QColor card;
        QColor textPrimary;
        QColor textSecondary;
        QColor textTertiary;
        QColor border;
        QColor divider;
        QColor gain;
        QColor loss;
        QColor appBarBackground;
        QColor container;
        QColor accent;
        QColor info;
        QColor success;
        QColor danger;
        QColor muted;
        QColor iconColor;
        QColor serviceIconFgNepse;
        // Compares every field, including ones added later.
        bool operator==(const Palette &) const = default;
    };

    // The constructor is private, so this is how C++ code reaches the object.
    static AppColors &instance();
    // The factory QML calls for the singleton. It hands out the same object as instance() and
    // ignores both arguments.
    static AppColors *create(QQmlEngine *, QJSEngine *);

    // Builds a fresh copy on each call and does not depend on the variant in use, so either table
    // can be read without switching.
    static Palette darkPalette();
    static Palette lightPalette();
    // What the entries hold before the first switch.
    static Palette initialPalette();

    // Overwrites every entry at once with the dark or the light variant.
    void updateForTheme(bool isDark);
    // Refers to the live palette: its contents change at the next switch. Copy it to keep the old
    // colours.
    const Palette &palette() const { return m_palette; }
    bool isDark() const { return m_isDark; }

    QColor background() const { return m_palette.background; }
    QColor surface() const { return m_palette.surface; }
    QColor card() const { return m_palette.card; }
    QColor textPrimary() const { return m_palette.textPrimary; }
    QColor textSecondary() const { return m_palette.textSecondary; }
    QColor textTertiary() const { return m_palette.textTertiary; }
    // Equal to divider in the dark variant (1B2A3C) but not in the light one (E2E8F0 against
    // E5EDF7), so the two cannot be merged.
    QColor border() const { return m_palette.border; }
    QColor divider() const { return m_palette.divider; }
    // Matches success in both variants but not at start-up, when only gain has its own value.
    QColor gain() const { return m_palette.gain; }
    QColor loss() const { return m_palette.loss; }
    QColor appBarBackground() const { return m_palette.appBarBackground; }
    QColor container() const { return m_palette.container; }
    QColor accent() const { return m_palette.accent; }
    QColor info() const { return m_palette.info; }
    QColor success() const { return m_palette.success; }
    QColor danger() const { return m_palette.danger; }
    QColor muted() const { return m_palette.muted; }
    QColor iconColor() const { return m_palette.iconColor; }
    // Shares its dark value with info (60A5FA) but differs in the light variant (2563EB against
    // 3B82F6).
    QColor serviceIconFgNepse() const { return m_palette.serviceIconFgNepse; }
    // This and the next four do not follow the theme. They are declared CONSTANT, so QML expects
    // no change signal for them; making one depend on the variant would also need a notify signal.
    static QColor brandGreen() { return QColor::fromRgba(0xFF009E72); }
    static QColor violet() { return QColor::fromRgba(0xFF7C3AED); }
    static QColor softGray() { return QColor::fromRgba(0xFF9CA3AF); }
    static QColor coral() { return QColor::fromRgba(0xFFFF6F61); }
    static QColor pink() { return QColor::fromRgba(0xFFD6336C); }

    // The same colour with its opacity replaced (not multiplied).
    Q_INVOKABLE static QColor withOpacityFactor(const QColor &colour, double opacity);

Q_SIGNALS:
    // Sent after palette and flag are both updated. Every switched property names it, so one
    // switch makes QML re-evaluate all bindings to them.
    void paletteChanged();

private:
    AppColors();
    Palette m_palette;
    // True from the start because the initial palette derives from the dark one; the two must
    // agree until the first switch.
    bool m_isDark = true;
};

} // namespace tessaron
