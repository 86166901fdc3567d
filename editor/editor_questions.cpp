/*
 * Puts questions to the teacher in modal message boxes and turns the button pressed into a result.
 * Each method builds its box on the stack, keeps pointers to the buttons it adds, settles what
 * Enter and Escape do, runs the box and compares clickedButton with those pointers. Nothing is
 * saved, scaled or deleted here: the caller acts on the answer. The class is hidden in this file,
 * so callers get it through DialogQuestions, as an EditorQuestions.
 */
#include "editor/editor_questions.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace pelunda {
namespace {

// Qt titles a dialog with the application's display name when it has no title of its own.
const QString kTitle;

// The texts name their translation context by hand, since the class has no Q_OBJECT to give it a
// tr of its own. That context and the Russian text are the lookup key: change either and the
// translation is no longer found.
class DialogAsker : public EditorQuestions {
  public:
    explicit DialogAsker(QWidget* parent) : parent_(parent) {}

    Unsaved AskUnsaved(const QString& board) override {
        QMessageBox box(QMessageBox::Question, kTitle,
                        QCoreApplication::translate("EditorQuestions",
                                                    "Поле «%1» изменено. Сохранить изменения?")
                            .arg(board),
                        QMessageBox::NoButton, parent_);
        // The box owns its buttons, so these pointers are good only until the method returns.
        QPushButton* save = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Сохранить"), QMessageBox::AcceptRole);
        // Its letter answers it from the keyboard, as Enter and Escape answer the others.
        QPushButton* discard =
            box.addButton(QCoreApplication::translate("EditorQuestions", "&Не сохранять"),
                          QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Отмена"), QMessageBox::RejectRole);
        box.setDefaultButton(save);
        box.setEscapeButton(cancel);
        box.exec();
        // The answer comes from clickedButton, not from exec, whose result is not meaningful for
        // buttons added with their own texts.
        if (box.clickedButton() == save)
            return Unsaved::kSave;
        // Whatever is neither save nor discard counts as cancel, so closing the box does not throw
        // the changes away.
        return box.clickedButton() == discard ? Unsaved::kDiscard : Unsaved::kCancel;
    }

    Taken AskReplace(const QString& folder, const QString& other) override {
        // Both names go into one arg call, which fills the places in a single pass. With two
        // chained calls, a folder called "a%2" would have its own "%2" replaced by the board's
        // name.
        QMessageBox box(
            QMessageBox::Warning, kTitle,
            QCoreApplication::translate("EditorQuestions",
                                        "В папке «%1» уже лежит поле «%2». Заменить его этим "
                                        "полем?")
                .arg(folder, other),
            QMessageBox::NoButton, parent_);
        QPushButton* replace = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Заменить"), QMessageBox::AcceptRole);
        QPushButton* both =
            box.addButton(QCoreApplication::translate("EditorQuestions", "Сохранить оба"),
                          QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Отмена"), QMessageBox::RejectRole);
        // Enter keeps both boards; replacing the other one takes a deliberate choice.
        box.setDefaultButton(both);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == replace)
            return Taken::kReplace;
        return box.clickedButton() == both ? Taken::kKeepBoth : Taken::kCancel;
    }

    // Both sizes are only shown: the caller has already worked out the fitted one. For 8000 × 6000
    // and 4000 × 3000 the four numbers fill %1 to %4 in turn, and chained arg calls do no harm, as
    // numbers contain no place markers.
    bool AskScaleDown(QSize size, QSize fitted) override {
        QMessageBox box(
            QMessageBox::Question, kTitle,
            QCoreApplication::translate("EditorQuestions",
                                        "Картинка %1 × %2 пикселей больше, чем берёт игра. "
                                        "Уменьшить её до %3 × %4? Сама картинка на диске не "
                                        "изменится.")
                .arg(size.width())
                .arg(size.height())
                .arg(fitted.width())
                .arg(fitted.height()),
            QMessageBox::NoButton, parent_);
        QPushButton* shrink = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Уменьшить"), QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Отмена"), QMessageBox::RejectRole);
        box.setDefaultButton(shrink);
        box.setEscapeButton(cancel);
        box.exec();
        // False covers Escape and closing the box as well as the cancel button.
        return box.clickedButton() == shrink;
    }

    // One question for two cases: the folder has vanished (gone), or its board was changed since
    // it was opened. The case decides the text, the buttons and the default.
    Taken AskChanged(const QString& folder, bool gone) override {
        QMessageBox box(
            QMessageBox::Warning, kTitle,
            gone ? QCoreApplication::translate("EditorQuestions",
                                               "Папки «%1» больше нет: поле переименовали или "
                                               "удалили после того, как вы его открыли (в другом "
                                               "окне или другой программой). Сохранить его туда "
                                               "снова?")
                       .arg(folder)
                 : QCoreApplication::translate("EditorQuestions",
                                               "Поле в папке «%1» изменилось после того, как вы "
                                               "его открыли (его сохранили в другом окне или "
                                               "другой программой). Заменить его вашим полем?")
                       .arg(folder),
            QMessageBox::NoButton, parent_);
        // One button under two captions, so kReplace can also mean saving to a folder that no
        // longer exists.
        QPushButton* replace =
            box.addButton(gone ? QCoreApplication::translate("EditorQuestions", "Сохранить туда")
                               : QCoreApplication::translate("EditorQuestions", "Заменить"),
                          QMessageBox::AcceptRole);
        // A vanished folder holds no other board to keep, so there is no such button and kKeepBoth
        // cannot be returned.
        QPushButton* both =
            gone ? nullptr
                 : box.addButton(QCoreApplication::translate("EditorQuestions", "Сохранить оба"),
                                 QMessageBox::ActionRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Отмена"), QMessageBox::RejectRole);
        // Enter never overwrites what another person saved.
        box.setDefaultButton(both != nullptr ? both : cancel);
        box.setEscapeButton(cancel);
        box.exec();
        if (box.clickedButton() == replace)
            return Taken::kReplace;
        // The null test matters when gone is true: without it a null clickedButton would equal the
        // null both and be read as kKeepBoth.
        return both != nullptr && box.clickedButton() == both ? Taken::kKeepBoth : Taken::kCancel;
    }

    // True only reports consent; moving the folder to the trash, as the text promises, is left to
    // the caller.
    bool AskDelete(const QString& board) override {
        QMessageBox box(QMessageBox::Warning, kTitle,
                        QCoreApplication::translate("EditorQuestions",
                                                    "Удалить поле «%1»? Его папка уйдёт в "
                                                    "корзину, откуда её можно вернуть.")
                            .arg(board),
                        QMessageBox::NoButton, parent_);
        QPushButton* remove =
            box.addButton(QCoreApplication::translate("EditorQuestions", "Удалить в корзину"),
                          QMessageBox::DestructiveRole);
        QPushButton* cancel = box.addButton(
            QCoreApplication::translate("EditorQuestions", "Отмена"), QMessageBox::RejectRole);
        // Enter and Escape both cancel here, so deletion needs its own button.
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        box.exec();
        return box.clickedButton() == remove;
    }

  private:
    // Not owned; it is used afresh for each box, so the widget has to outlive this object.
    QWidget* parent_;
};

}  // namespace

// The caller owns the asker, separately from the parent widget, which does not delete it.
std::unique_ptr<EditorQuestions> DialogQuestions(QWidget* parent) {
    return std::make_unique<DialogAsker>(parent);
}

}  // namespace pelunda
