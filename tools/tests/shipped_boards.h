#pragma once
// Access to the shipped board descriptions and the picture fonts for the generator's tests.

#include <gtest/gtest.h>

#include <QDir>

#include "boardart/board_description.h"
#include "boardart/board_scene.h"
#include "boardart/fonts.h"
#include "tools/boardgen/board_set_pictures.h"

namespace pelunda {

inline QString ResourcesDir() {
    return QStringLiteral(PELUNDA_SOURCE_DIR "/resources");
}

inline BoardDescription ShippedDescription(const BoardPictureJob& job) {
    QString error;
    const auto board =
        ReadBoardDescription(QDir(ResourcesDir()).filePath(job.DescriptionFileName()), &error);
    EXPECT_TRUE(board) << error.toStdString();
    return board.value_or(BoardDescription{});
}

// Loaded once for the whole test binary: the font database keeps every added font anyway.
inline const PictureFonts& TestFonts() {
    static const PictureFonts fonts = [] {
        QString error;
        const auto loaded = LoadPictureFonts(&error);
        if (!loaded) {
            ADD_FAILURE() << error.toStdString();
        }
        return loaded.value_or(PictureFonts{});
    }();
    return fonts;
}

inline BoardScene ShippedScene(const BoardPictureJob& job) {
    QString error;
    const auto scene =
        MakeBoardScene(MakeBoardGeometry(ShippedDescription(job), job.size), TestFonts(), &error);
    EXPECT_TRUE(scene) << error.toStdString();
    return scene.value_or(BoardScene{});
}

}  // namespace pelunda
