#include "features/scanner_kit/crossoverscan.h"

namespace tessaron {

std::optional<QString> CrossoverScanNotifier::choiceOf(const QVariant &choice)
{
    const QString text = choice.isNull() ? QString() : choice.toString();
    return text.isEmpty() ? std::nullopt : std::optional<QString>(text);
}

QString CrossoverScanNotifier::storedError(const QString &error, const CrossoverScanRules &rules)
{
    static const QString prefix = QStringLiteral("Exception: ");
    if (rules.dropsExceptionPrefix && error.startsWith(prefix))
        return error.mid(prefix.size());
    return error;
}

} // namespace tessaron

#include "moc_crossoverscan.cpp"
