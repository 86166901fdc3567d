// The saved file's type follows the dialog's filter, and its name the type.

#include <gtest/gtest.h>

#include "history/results_file.h"

namespace pelunda {
namespace {

// A null filter falls back to CSV.
TEST(ResultsFileTest, TheFilterChoosesTheFormat) {
    EXPECT_EQ(FormatOfFilter(kCsvFilter), ResultsFormat::Csv);
    EXPECT_EQ(FormatOfFilter(kPngFilter), ResultsFormat::Png);
    EXPECT_EQ(FormatOfFilter(QString()), ResultsFormat::Csv);
}

// A suffix of the other format is replaced, so "Итоги.csv" saved as PNG becomes "Итоги.png". One
// that already fits is kept as typed, capitals included. Any other ending counts as part of the
// name: "урок 5.1" keeps its ".1" and gains ".png".
TEST(ResultsFileTest, TheNameEndsAsTheFormatIsWritten) {
    const struct {
        const char* typed;
        ResultsFormat format;
        const char* saved;
    } cases[] = {
        {"/home/u/Итоги", ResultsFormat::Csv, "/home/u/Итоги.csv"},
        {"/home/u/Итоги", ResultsFormat::Png, "/home/u/Итоги.png"},
        {"/home/u/Итоги.csv", ResultsFormat::Csv, "/home/u/Итоги.csv"},
        {"/home/u/Итоги.CSV", ResultsFormat::Csv, "/home/u/Итоги.CSV"},
        {"/home/u/Итоги.csv", ResultsFormat::Png, "/home/u/Итоги.png"},
        {"/home/u/Итоги.png", ResultsFormat::Csv, "/home/u/Итоги.csv"},
        {"/home/u/урок 5.1", ResultsFormat::Png, "/home/u/урок 5.1.png"},
    };
    for (const auto& c : cases) {
        // The paths hold Cyrillic letters, so both sides are decoded as UTF-8 before they are
        // compared.
        EXPECT_EQ(WithFormatSuffix(QString::fromUtf8(c.typed), c.format),
                  QString::fromUtf8(c.saved))
            << c.typed;
    }
}

}  // namespace
}  // namespace pelunda
