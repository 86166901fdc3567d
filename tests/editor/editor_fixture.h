#pragma once
// The editor's window on the offscreen platform, driven as a teacher would: clicks on the
// picture at picture coordinates, clicks on the panel's buttons, typing into its boxes.

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include <gtest/gtest.h>

#include "editor/board_canvas.h"
#include "editor/editor_window.h"

namespace pelunda::testing {

inline QByteArray FileContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

class EditorDriver {
  public:
    EditorDriver() {
        window = std::make_unique<EditorWindow>();
        window->resize(1280, 800);
        window->show();
        QApplication::processEvents();
    }

    // A plain picture of the given size written as PNG into the scratch folder.
    QString MakePicture(QSize size, const QString& name = QStringLiteral("photo.png")) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(QColor(90, 140, 200));
        const QString path = scratch.filePath(name);
        EXPECT_TRUE(image.save(path));
        return path;
    }

    void ClickPicture(QPointF at) {
        BoardCanvas* canvas = window->Canvas();
        QTest::mouseClick(canvas, Qt::LeftButton, Qt::NoModifier, canvas->ToWidget(at).toPoint());
    }
    void DragPoint(QPointF from, QPointF to) {
        BoardCanvas* canvas = window->Canvas();
        const QPoint start = canvas->ToWidget(from).toPoint();
        const QPoint end = canvas->ToWidget(to).toPoint();
        QTest::mousePress(canvas, Qt::LeftButton, Qt::NoModifier, start);
        QMouseEvent move(QEvent::MouseMove, QPointF(end), canvas->mapToGlobal(QPointF(end)),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(canvas, &move);
        QTest::mouseRelease(canvas, Qt::LeftButton, Qt::NoModifier, end);
    }
    QPushButton* Button(const char* name) {
        auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name));
        EXPECT_NE(button, nullptr) << name;
        return button;
    }
    void Press(const char* name) {
        QPushButton* button = Button(name);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->isVisible() && button->isEnabled()) << name << " cannot be clicked";
        QTest::mouseClick(button, Qt::LeftButton);
    }
    void TypeName(const QString& text) {
        auto* box = window->findChild<QLineEdit*>(QStringLiteral("Name_Edit"));
        ASSERT_NE(box, nullptr);
        box->setFocus();
        // Key by key with the typed text (QTest's keyClicks takes ASCII only).
        for (const QChar c : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
            QApplication::sendEvent(box, &press);
        }
    }
    void ChooseLineEnds(int index) {
        auto* box = window->findChild<QComboBox*>(QStringLiteral("LineEnds_Box"));
        ASSERT_NE(box, nullptr);
        box->setCurrentIndex(index);
        emit box->activated(index);
    }
    QStringList FaultLines() {
        QStringList lines;
        auto* list = window->findChild<QListWidget*>(QStringLiteral("Faults_List"));
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    QTemporaryDir scratch;
    std::unique_ptr<EditorWindow> window;
};

}  // namespace pelunda::testing
