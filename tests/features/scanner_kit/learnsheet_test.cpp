/*
 * Checks how a scanner's help text is read from a map into a ScannerEducation record and written
 * back. Each test starts from one complete map and, where it needs a faulty one, changes its own
 * copy.
 */
#include "features/scanner_kit/learnsheet.h"

#include <gtest/gtest.h>

using namespace tessaron;

namespace {
// Builds a new map on each call, so removing a field in one test cannot affect another. The
// glossary has two terms, which lets a test see their order.
QVariantMap volumeScanner()
{
    return {
        {QStringLiteral("title"), QStringLiteral("Volume Scanner")},
        {QStringLiteral("subtitle"), QStringLiteral("Find stocks trading much more than usual.")},
        {QStringLiteral("icon"), QStringLiteral("bar-chart-3")},
        {QStringLiteral("whatItIs"), QStringLiteral("What")},
        {QStringLiteral("howToRead"), QStringLiteral("How")},
        {QStringLiteral("newToThis"), QStringLiteral("New")},
        {QStringLiteral("ifYouTrade"), QStringLiteral("Trade")},
        {QStringLiteral("glossary"),
            QVariantList {QVariantMap {{QStringLiteral("term"), QStringLiteral("Activity score")},
                              {QStringLiteral("meaning"), QStringLiteral("How busy a stock is.")}},
                QVariantMap {{QStringLiteral("term"), QStringLiteral("Spike")},
                    {QStringLiteral("meaning"), QStringLiteral("A sudden jump.")}}}},
    };
}
} // namespace

TEST(ScannerEducation, ReadsEveryFieldAndTheGlossaryInOrder)
{
    const std::optional<ScannerEducation> record = ScannerEducation::fromMap(volumeScanner());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->title, QStringLiteral("Volume Scanner"));
    EXPECT_EQ(record->ifYouTrade, QStringLiteral("Trade"));
    ASSERT_EQ(record->glossary.size(), 2);
    EXPECT_EQ(record->glossary[1].term, QStringLiteral("Spike"));
    EXPECT_EQ(record->glossaryList().size(), 2);
}

TEST(ScannerEducation, AMissingFieldIsNamed_AnEmptyGlossaryIsFine)
{
    // Two of the text fields and the glossary stand for the rest; the error has to contain the key
    // that is missing.
    for (const char *field : {"title", "howToRead", "glossary"}) {
        QVariantMap map = volumeScanner();
        map.remove(QString::fromLatin1(field));
        QString error;
        EXPECT_FALSE(ScannerEducation::fromMap(map, &error)) << field;
        EXPECT_TRUE(error.contains(QString::fromLatin1(field))) << error.toStdString();
    }
    QVariantMap badTerm = volumeScanner();
    // A term without its meaning rejects the whole record; the entry is not just skipped.
    badTerm[QStringLiteral("glossary")] = QVariantList {QVariantMap {{QStringLiteral("term"), QStringLiteral("x")}}};
    EXPECT_FALSE(ScannerEducation::fromMap(badTerm));

    QVariantMap empty = volumeScanner();
    // The key must be there, but its list may be empty.
    empty[QStringLiteral("glossary")] = QVariantList {};
    const auto record = ScannerEducation::fromMap(empty);
    ASSERT_TRUE(record);
    EXPECT_TRUE(record->glossary.isEmpty());
}

TEST(ScannerEducation, WhatTheSheetShowsReadsBackTheSame)
{
    const std::optional<ScannerEducation> record = ScannerEducation::fromMap(volumeScanner());
    ASSERT_TRUE(record);
    // Compares whole records, so toMap has to write each field, glossary included, under the key
    // that fromMap reads.
    EXPECT_EQ(ScannerEducation::fromMap(record->toMap()), record);
}
