#pragma once

#include <QProcessEnvironment>
#include <QString>
#include <QUrl>

namespace tessaron::iposettings {

// Depository sites and their helpers open over https only; plain http only
// on this machine (the stand-in).
bool isAllowedSiteUrl(const QUrl &url);
// The depository's MeroShare site (TESSARON_DEPOSITORY_ORIGIN).
QUrl meroShareUrl(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The allotment result site (TESSARON_IPO_RESULT_URL).
QUrl resultSiteUrl(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());
// The captcha reader (TESSARON_CAPTCHA_OCR_URL).
QUrl captchaReaderUrl(const QProcessEnvironment &env = QProcessEnvironment::systemEnvironment());

} // namespace tessaron::iposettings
