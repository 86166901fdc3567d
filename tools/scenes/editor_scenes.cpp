// Puts the board editor's real window into the moments that the guide shows: a picture with a
// path being placed, the path drawn onto it, zoomed in with points chosen, faults shown, a
// packaged board opened.
//
//   pelunda_editor_scenes SCENE [FOLDER]    SCENE: photo, drawn, zoom, faults, packaged, save
//
// Prints READY once the window is shown and painted; "save" saves the drawn board into FOLDER
// and ends.

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QLinearGradient>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdio>
#include <random>

#include "editor/board_canvas.h"
#include "editor/editor_language.h"
#include "editor/editor_window.h"
#include "settings/settings.h"

namespace {

using pelunda::EditorWindow;

// A plain drawing without a path, as a teacher might scan or photograph: fields, a river and
// trees.
QImage Landscape() {
    QImage image(1600, 1000, QImage::Format_RGB32);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QLinearGradient ground(0, 0, 0, 1000);
    ground.setColorAt(0, QColor(170, 200, 120));
    ground.setColorAt(1, QColor(110, 160, 90));
    painter.fillRect(image.rect(), ground);
    QPainterPath river(QPointF(-20, 300));
    river.cubicTo(400, 150, 600, 700, 1000, 550);
    river.cubicTo(1300, 450, 1400, 900, 1650, 850);
    painter.setPen(QPen(QColor(70, 130, 200), 70, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(river);
    painter.setPen(QPen(QColor(120, 175, 230), 30, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(river);
    std::mt19937 random(20261220);
    std::uniform_real_distribution<double> x(0, 1600), y(0, 1000), r(18, 40);
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < 70; ++i) {
        const QPointF at(x(random), y(random));
        const double radius = r(random);
        painter.setBrush(QColor(60, 110, 50));
        painter.drawEllipse(at, radius, radius);
        painter.setBrush(QColor(90, 140, 70));
        painter.drawEllipse(at - QPointF(radius / 4, radius / 4), radius / 2, radius / 2);
    }
    return image;
}

const QPointF kPath[] = {{150, 850}, {330, 780}, {500, 700}, {640, 560},  {520, 400},  {380, 260},
                         {560, 150}, {780, 230}, {960, 340}, {1160, 300}, {1340, 200}, {1460, 420}};

void Click(EditorWindow& window, QPointF at) {
    pelunda::BoardCanvas* canvas = window.Canvas();
    QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->ToWidget(at).toPoint());
}

void Press(EditorWindow& window, const char* name) {
    if (auto* button = window.findChild<QPushButton*>(QString::fromLatin1(name)))
        button->click();
}

void Place(EditorWindow& window, const QString& picture) {
    window.OpenPictureFile(picture);
    for (const QPointF& at : kPath)
        Click(window, at);
    Click(window, kPath[2]);
    Press(window, "Shortcut_Btn");
    Click(window, kPath[6]);
    Press(window, "Bomb_Btn");
    if (auto* name = window.findChild<QLineEdit*>(QStringLiteral("Name_Edit"))) {
        // The teacher's own name for the board, in the interface's language.
        name->setText(pelunda::Settings().InterfaceLanguage() == pelunda::Language::English
                          ? QStringLiteral("River Journey")
                          : QStringLiteral("Путешествие по реке"));
        emit name->textEdited(name->text());
    }
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // As the editor itself: the game's boards folder and settings (the language), its title.
    QCoreApplication::setApplicationName(QStringLiteral("pelunda"));
    const auto translators =
        pelunda::InstallEditorTranslations(pelunda::Settings().InterfaceLanguage());
    QGuiApplication::setApplicationDisplayName(
        QCoreApplication::translate("EditorMain", "Редактор полей Пелунды"));
    const QString scene = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("photo");
    QTemporaryDir scratch;
    const QString picture = scratch.filePath(QStringLiteral("landscape.png"));
    Landscape().save(picture);

    EditorWindow window;
    window.showMaximized();
    QTimer::singleShot(500, &window, [&] {
        if (scene == u"packaged") {
            window.OpenPackaged(3);
            Click(window, QPointF(1232 + 65, 1120 + 65));
        } else {
            Place(window, picture);
            if (scene == u"drawn" || scene == u"save" || scene == u"zoom") {
                if (auto* box = window.findChild<QCheckBox*>(QStringLiteral("DrawPath_Box")))
                    box->click();
            }
            if (scene == u"zoom") {
                // Three points chosen to move together, the view zoomed in about them.
                window.Choose({5, 6, 7});
                pelunda::BoardCanvas* canvas = window.Canvas();
                canvas->ZoomAbout(canvas->ToWidget(kPath[5]), 1.953125);
            }
            if (scene == u"faults") {
                Click(window, kPath[7]);
                Press(window, "Shortcut_Btn");
                Click(window, kPath[11]);
                Press(window, "Delete_Btn");
                Click(window, kPath[0]);
                window.Select(1);
                QTest::mousePress(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                                  window.Canvas()->ToWidget(kPath[0]).toPoint());
                QMouseEvent move(
                    QEvent::MouseMove, window.Canvas()->ToWidget(QPointF(60, 960)),
                    window.Canvas()->mapToGlobal(window.Canvas()->ToWidget(QPointF(60, 960))),
                    Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
                QApplication::sendEvent(window.Canvas(), &move);
                QTest::mouseRelease(window.Canvas(), Qt::LeftButton, Qt::NoModifier,
                                    window.Canvas()->ToWidget(QPointF(60, 960)).toPoint());
                window.Save();  // a draft, with its faults listed
            }
        }
        if (scene == u"save") {
            QTimer::singleShot(400, &window, [&] {
                const bool saved = argc > 2 && window.SaveTo(QString::fromLocal8Bit(argv[2]));
                std::printf("%s\n", saved ? "READY" : qPrintable(window.SaveMessage()));
                std::fflush(stdout);
                QApplication::exit(saved ? 0 : 1);
            });
            return;
        }
        QTimer::singleShot(700, &window, [] {
            std::printf("READY\n");
            std::fflush(stdout);
        });
    });
    return app.exec();
}
