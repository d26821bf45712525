/*
 * Keeps two things for the scene: a cached word layout, which depends on colours and font, and a
 * time, which picks the moment to draw. Palette, outline and font changes meet in relayout(),
 * which refreshes the implicit width and repaints if the layout object was replaced. Completion of
 * the component loads the fonts, sizes the item and starts the clock once; from then on the loop's
 * updates move the time and ask for repaints.
 */
#include "kits/interface/festivelogo.h"

#include "core/theme/appcolors.h"
#include "core/ui/appfonts.h"
#include "kits/interface/cappedloop.h"
#include "kits/interface/festivewordlayout.h"
#include "kits/interface/reducedmotion.h"

#include <QGuiApplication>
#include <QPainter>

namespace tessaron {

namespace {

constexpr double DesignHeight = 210;
constexpr double StillScene = 10.0;

} // namespace

FestiveLogoScene::FestiveLogoScene(QQuickItem *parent) : QQuickPaintedItem(parent)
{
    setAntialiasing(true);
    setImplicitHeight(40);
    connect(&AppColors::instance(), &AppColors::paletteChanged, this, &FestiveLogoScene::relayout);
    // Glyphs that arrive later replace the substitutes the word was laid out with.
    connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, this, [this] {
        // layout() compares colours only, so without this reset a new font would leave the old
        // glyph paths and widths in place.
        m_layout.reset();
        relayout();
    });
}

FestiveLogoScene::~FestiveLogoScene() = default;

void FestiveLogoScene::setOutlineColor(const QColor &color)
{
    if (color == m_outline)
        return;
    m_outline = color;
    Q_EMIT outlineColorChanged();
    relayout();
}

std::shared_ptr<const FestiveWordLayout> FestiveLogoScene::layout()
{
    const AppColors::Palette &palette = AppColors::instance().palette();
    const QColor ink = palette.textPrimary;
    // An invalid colour means "not set", which is what resetOutlineColor() stores.
    const QColor outline = m_outline.isValid() ? m_outline : palette.card;
    if (!m_layout || m_layout->ink() != ink || m_layout->outline() != outline)
        m_layout = std::make_shared<const FestiveWordLayout>(ink, outline);
    return m_layout;
}

void FestiveLogoScene::relayout()
{
    // Holding the old layout keeps it alive, so a rebuilt one cannot land on the same address and
    // pass for unchanged.
    const auto before = m_layout;
    if (layout() == before)
        return;
    updateWidth();
    update();
}

void FestiveLogoScene::updateWidth()
{
    // A layout 630 units wide in an item 40 px high gives 630 * 40 / 210 = 120 px.
    setImplicitWidth(layout()->right() * height() / DesignHeight);
}

void FestiveLogoScene::geometryChange(const QRectF &newGeometry, const QRectF &oldGeometry)
{
    QQuickPaintedItem::geometryChange(newGeometry, oldGeometry);
    // A change of implicit width can come back here as a resize; its height is the same, so it
    // ends here.
    if (newGeometry.height() != oldGeometry.height())
        updateWidth();
}

void FestiveLogoScene::componentComplete()
{
    QQuickPaintedItem::componentComplete();
    // The letters' font is bundled: once it is registered the word can be
    // laid out and the intro can run.
    loadAppFonts();
    updateWidth();
    start();
}

void FestiveLogoScene::start()
{
    if (m_started)
        return;
    m_started = true;
    Q_EMIT startedChanged();
    // The setting is read once, at the start: with reduced motion no loop is created and the time
    // jumps straight to the still scene.
    if (ReducedMotion::instance().isEnabled()) {
        m_time = StillScene;
        Q_EMIT timeChanged();
        update();
        return;
    }
    m_loop = std::make_unique<CappedLoop>(
        itemFrameTicker(*this), itemClock(*this), CappedLoopOptions {.fullRateFor = std::chrono::milliseconds(3200)});
    connect(m_loop.get(), &CappedLoop::updated, this, [this] {
        m_time = m_loop->seconds();
        Q_EMIT timeChanged();
        update();
    });
    m_loop->start();
}

void FestiveLogoScene::paint(QPainter *painter)
{
    painter->setRenderHint(QPainter::Antialiasing);
    layout()->paint(*painter, m_time, height());
}

} // namespace tessaron

#include "moc_festivelogo.cpp"
