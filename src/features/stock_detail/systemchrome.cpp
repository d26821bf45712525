/*
 * Turns entering and leaving landscape into two virtual requests each; the versions here do
 * nothing, so only an overriding subclass has an effect.
 */
#include "features/stock_detail/systemchrome.h"

namespace tessaron {

SystemChrome::~SystemChrome() = default;

void SystemChrome::setPreferredOrientations(const QStringList &) { }

void SystemChrome::setSystemUiMode(const QString &) { }

void SystemChrome::enterLandscape()
{
    setSystemUiMode(QStringLiteral("immersiveSticky"));
    setPreferredOrientations({QStringLiteral("landscapeLeft"), QStringLiteral("landscapeRight")});
}

void SystemChrome::restorePortrait()
{
    // Reverses the order of enterLandscape: orientation first, bars last.
    setPreferredOrientations({QStringLiteral("portraitUp"), QStringLiteral("portraitDown")});
    setSystemUiMode(QStringLiteral("edgeToEdge"));
}

} // namespace tessaron

#include "moc_systemchrome.cpp"
