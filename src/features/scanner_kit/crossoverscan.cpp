/*
 * Words a scanner's failure for storing, passing it through scanErrorSentence() only if the rules
 * ask.
 */
#include "features/scanner_kit/crossoverscan.h"

namespace tessaron {

QString CrossoverScanNotifier::storedError(const QString &error, const CrossoverScanRules &rules)
{
    return rules.dropsExceptionPrefix ? scanErrorSentence(error) : error;
}

} // namespace tessaron

#include "moc_crossoverscan.cpp"
