#include "features/ipo/iposettings.h"

#include <gtest/gtest.h>

using namespace tessaron;

TEST(IpoSettings, DepositorySites_HttpsOnly_PlainHttpOnThisMachine)
{
    struct Case {
        const char *url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://meroshare.example.np/", true},
        {"http://127.0.0.1:4000/meroshare/", true},
        {"http://localhost:4000/", true},
        {"http://[::1]:4000/", true},
        {"http://meroshare.example.np/", false},
        {"http://10.0.0.5/", false},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"", false},
    };
    for (const Case &c : cases)
        EXPECT_EQ(iposettings::isAllowedSiteUrl(QUrl(QString::fromLatin1(c.url))), c.allowed) << c.url;

    QProcessEnvironment env;
    env.insert("TESSARON_IPO_RESULT_URL", "http://evil.example/");
    env.insert("TESSARON_CAPTCHA_OCR_URL", "http://127.0.0.1:9/captcha-ocr/read");
    EXPECT_EQ(iposettings::resultSiteUrl(env).scheme(), "https") << "refused: the build's address";
    EXPECT_EQ(iposettings::captchaReaderUrl(env), QUrl("http://127.0.0.1:9/captcha-ocr/read"));
}
