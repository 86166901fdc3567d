// pelunda_boardgen: draws the four board pictures and the rules picture of the board set from
// the board descriptions.
//
//   pelunda_boardgen [DESCRIPTIONS [OUTPUT]]
//
// DESCRIPTIONS is the folder holding field1specs.txt .. field4specs.txt (the repository's
// resources/ folder by default); the pictures field1.png .. field4.png, rules.png and rules_en.png
// (the same in English) are written to OUTPUT (the same folder by default).

#include <QCommandLineParser>
#include <QDir>
#include <QGuiApplication>
#include <cstdio>

#include "tools/boardgen/board_picture.h"
#include "tools/boardgen/board_set_pictures.h"
#include "tools/boardgen/png_output.h"
#include "tools/boardgen/rules_picture.h"

namespace {

using namespace pelunda;

void SetResolution(QImage& picture, int dotsPerInch) {
    const int dotsPerMeter = qRound(dotsPerInch / 0.0254);
    picture.setDotsPerMeterX(dotsPerMeter);
    picture.setDotsPerMeterY(dotsPerMeter);
}

int Fail(const QString& message) {
    std::fprintf(stderr, "pelunda_boardgen: %s\n", qPrintable(message));
    return 1;
}

}  // namespace

int main(int argc, char* argv[]) {
    // The pictures are drawn off screen; no display is needed or wanted.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Draws the board pictures and the rules picture from the descriptions."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("descriptions"),
                                 QStringLiteral("Folder with field1specs.txt .. field4specs.txt."));
    parser.addPositionalArgument(QStringLiteral("output"),
                                 QStringLiteral("Folder the pictures are written to."));
    parser.process(application);
    const QStringList arguments = parser.positionalArguments();
    if (arguments.size() > 2) {
        return Fail(QStringLiteral("expected at most two folders; see --help"));
    }
    const QDir descriptions(arguments.size() > 0 ? arguments[0]
                                                 : QStringLiteral(PELUNDA_RESOURCES_DIR));
    const QDir output(arguments.size() > 1 ? arguments[1] : descriptions.path());
    if (!output.exists()) {
        return Fail(QStringLiteral("output folder %1 does not exist").arg(output.path()));
    }

    QString error;
    const auto fonts = LoadPictureFonts(&error);
    if (!fonts) {
        return Fail(error);
    }

    for (const BoardPictureJob& job : BoardPictureJobs()) {
        const auto board =
            ReadBoardDescription(descriptions.filePath(job.DescriptionFileName()), &error);
        if (!board) {
            return Fail(error);
        }
        const auto scene = MakeBoardScene(MakeBoardGeometry(*board, job.size), *fonts, &error);
        if (!scene) {
            return Fail(job.DescriptionFileName() + QStringLiteral(": ") + error);
        }
        QImage picture = DrawBoardPicture(*scene, job.theme(), *fonts);
        SetResolution(picture, job.dotsPerInch);
        if (!SaveRgbaPng(picture, output.filePath(job.PictureFileName()), &error)) {
            return Fail(error);
        }
    }

    const struct {
        RulesTexts texts;
        QString fileName;
    } rulesPictures[] = {{RussianRulesTexts(), kRulesFileName},
                         {EnglishRulesTexts(), kEnglishRulesFileName}};
    for (const auto& rules : rulesPictures) {
        QImage picture = DrawRulesPicture(*fonts, rules.texts);
        SetResolution(picture, kRulesDotsPerInch);
        if (!SavePalettePng(picture, output.filePath(rules.fileName), &error)) {
            return Fail(error);
        }
    }
    return 0;
}
