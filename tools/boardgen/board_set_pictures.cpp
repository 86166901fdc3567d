/*
 * Holds the fixed table of picture jobs and derives each job's file names from its number, so job
 * 3 gives field3specs.txt and field3.png.
 */
#include "tools/boardgen/board_set_pictures.h"

namespace pelunda {

QString BoardPictureJob::DescriptionFileName() const {
    return QStringLiteral("field%1specs.txt").arg(number);
}

QString BoardPictureJob::PictureFileName() const {
    return QStringLiteral("field%1.png").arg(number);
}

const std::array<BoardPictureJob, 4>& BoardPictureJobs() {
    // Built on the first call; the reference stays valid until the program exits.
    static const std::array<BoardPictureJob, 4> jobs = {{
        {1, QSize(2000, 1239), 120, MeadowTheme},
        {2, QSize(2000, 1125), 96, SeaTheme},
        {3, QSize(1920, 1408), 96, NightSkyTheme},
        {4, QSize(3001, 1689), 96, DesertTheme},
    }};
    return jobs;
}

}  // namespace pelunda
