/*
 * Reletters the plates of a packaged board in the interface's language after its picture is
 * decoded. PackagedPlatesIn builds a function of the shape LazyPicture::SetFinish accepts, and
 * each call of it runs PackagedBoardInLanguage, which rebuilds the scene from the description and
 * draws on the decoded pixels. When a step cannot be done, the picture comes back unchanged.
 */
#include "board/packaged_plates.h"

#include "boardart/board_description.h"
#include "boardart/board_geometry.h"
#include "boardart/board_scene.h"
#include "boardart/packaged_styles.h"

namespace pelunda {

QImage PackagedBoardInLanguage(QImage decoded, int boardNumber, const QString& description,
                               Language language, const PictureFonts& fonts) {
    if (language == Language::Russian || boardNumber < 1 || boardNumber > kPackagedBoardCount ||
        decoded.isNull())
        return decoded;
    QString error;
    const std::optional<BoardDescription> board = ParseBoardDescription(description, &error);
    if (!board)
        return decoded;
    // Laid out exactly as the generator laid it out: the same description, picture size and
    // (Russian) words give the same plates.
    const std::optional<BoardScene> scene =
        MakeBoardScene(MakeBoardGeometry(*board, decoded.size()), fonts, &error);
    if (!scene)
        return decoded;
    // Other formats, such as an indexed one, are converted first, so the lettering gets 32-bit
    // pixels.
    if (decoded.format() != QImage::Format_ARGB32 && decoded.format() != QImage::Format_RGB32)
        decoded = std::move(decoded).convertToFormat(QImage::Format_ARGB32);
    LetterPlatesAgain(decoded, *scene, PackagedBoardStyle(boardNumber), fonts,
                      PlateWordsIn(language));
    return decoded;
}

std::function<QImage(QImage)> PackagedPlatesIn(int boardNumber, const QString& description,
                                               Language language, const PictureFonts& fonts) {
    // An empty function makes LazyPicture skip the finishing step altogether.
    if (language == Language::Russian)
        return {};
    // Captured by value: the function outlives this call and may run on a decoding thread, where
    // references would dangle.
    return [=](QImage decoded) {
        return PackagedBoardInLanguage(std::move(decoded), boardNumber, description, language,
                                       fonts);
    };
}

}  // namespace pelunda
