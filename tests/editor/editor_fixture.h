#pragma once
// The editor's window on the offscreen platform, driven as a teacher would: clicks on the
// picture at picture coordinates, clicks on the panel's buttons, typing into its boxes.

#include <QApplication>
#include <QBuffer>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <deque>
#include <memory>

#include <gtest/gtest.h>

#include "editor/board_canvas.h"
#include "editor/board_document.h"
#include "editor/editor_window.h"

namespace pelunda::testing {

inline QByteArray FileContents(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.readAll();
}

// Answers the editor's questions from lists a test fills, and notes each question asked; a
// question with no answer waiting fails the test and is answered "cancel".
class ScriptedQuestions : public EditorQuestions {
  public:
    std::deque<Unsaved> unsaved;
    std::deque<Taken> taken;
    std::deque<bool> scaleDown;
    std::deque<Taken> changed;
    std::deque<bool> remove;
    QStringList asked;

    Unsaved AskUnsaved(const QString& board) override {
        asked << QStringLiteral("unsaved: ") + board;
        return Next(unsaved, Unsaved::kCancel);
    }
    Taken AskReplace(const QString& folder, const QString& other) override {
        asked << QStringLiteral("replace: %1 (%2)").arg(QFileInfo(folder).fileName(), other);
        return Next(taken, Taken::kCancel);
    }
    bool AskScaleDown(QSize size, QSize fitted) override {
        asked << QStringLiteral("scale: %1x%2 -> %3x%4")
                     .arg(size.width())
                     .arg(size.height())
                     .arg(fitted.width())
                     .arg(fitted.height());
        return Next(scaleDown, false);
    }
    Taken AskChanged(const QString& folder, bool gone) override {
        asked << QStringLiteral("changed: %1%2")
                     .arg(QFileInfo(folder).fileName(),
                          gone ? QStringLiteral(" (gone)") : QString());
        return Next(changed, Taken::kCancel);
    }
    bool AskDelete(const QString& board) override {
        asked << QStringLiteral("delete: ") + board;
        return Next(remove, false);
    }

  private:
    template <class T>
    T Next(std::deque<T>& answers, T none) {
        if (answers.empty()) {
            ADD_FAILURE() << "unexpected question: " << asked.back().toStdString();
            return none;
        }
        T answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

class EditorDriver {
  public:
    EditorDriver() {
        window = std::make_unique<EditorWindow>();
        auto owned = std::make_unique<ScriptedQuestions>();
        questions = owned.get();
        window->SetQuestions(std::move(owned));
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
    // The item of the File menu's "Строки в board.txt" (0: as the game's boards, 1: Linux).
    void ChooseLineEnds(int index) {
        for (QMenu* menu : window->findChildren<QMenu*>()) {
            if (menu->title() != QStringLiteral("Строки в board.txt"))
                continue;
            emit menu->aboutToShow();
            ASSERT_GT(menu->actions().size(), index);
            menu->actions()[index]->trigger();
            return;
        }
        ADD_FAILURE() << "no menu of line ends";
    }
    // A key pressed on the board, which has the keyboard after a click on it.
    void KeyOnBoard(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        if (!window->isActiveWindow()) {
            window->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        }
        window->Canvas()->setFocus();
        QTest::keyClick(window->Canvas(), key, modifiers);
    }
    QStringList FaultLines() {
        QStringList lines;
        auto* list = window->findChild<QListWidget*>(QStringLiteral("Faults_List"));
        for (int i = 0; list != nullptr && i < list->count(); ++i)
            lines << list->item(i)->text();
        return lines;
    }

    // The folder of a board in the teacher's boards folder.
    static QString MyBoard(const QString& name) { return UserBoardsFolder() + u'/' + name; }

    ~EditorDriver() {
        // Nothing unsaved is asked about when the test is over, and no board stays behind.
        questions->unsaved.assign(8, EditorQuestions::Unsaved::kDiscard);
        window.reset();
        QDir(UserBoardsFolder()).removeRecursively();
    }

    QTemporaryDir scratch;
    std::unique_ptr<EditorWindow> window;
    ScriptedQuestions* questions = nullptr;
};

}  // namespace pelunda::testing
