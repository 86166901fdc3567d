#include "views/save_notices.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

#include "services/game_keeper.h"
#include "widgets/looks.h"
#include "widgets/show_above.h"

namespace pelunda {

SaveNotices::SaveNotices(GameKeeper& keeper, QWidget* console)
    : QObject(console), keeper_(keeper), console_(console) {
    connect(&keeper_, &GameKeeper::noticeForHost, this,
            [this](const QString& name, const QString& text) { Show(name, text, false); });
    connect(&keeper_, &GameKeeper::resumeOffered, this, &SaveNotices::Ask);
}

void SaveNotices::Ask(const QString& question) {
    Show(QStringLiteral("Resume_Question"), question, true);
    auto* resume = shown_->addButton(
        QCoreApplication::translate("pelunda::GameKeeper", "Продолжить"), QMessageBox::AcceptRole);
    resume->setObjectName(QStringLiteral("Resume_Btn"));
    auto* fresh = shown_->addButton(
        QCoreApplication::translate("pelunda::GameKeeper", "Новая игра"), QMessageBox::RejectRole);
    fresh->setObjectName(QStringLiteral("NewGame_Btn"));
    shown_->setDefaultButton(resume);
    shown_->setEscapeButton(fresh);
    connect(resume, &QPushButton::clicked, &keeper_, [this] { keeper_.AnswerResume(true); });
    connect(fresh, &QPushButton::clicked, &keeper_, [this] { keeper_.AnswerResume(false); });
    ShowAbove(shown_, console_);
}

void SaveNotices::Show(const QString& name, const QString& text, bool question) {
    if (shown_)
        shown_->deleteLater();
    shown_ = new QMessageBox(
        question ? QMessageBox::Question : QMessageBox::Warning,
        QCoreApplication::translate("pelunda::GameKeeper", "Пелунда — сохранённая игра"), text,
        question ? QMessageBox::NoButton : QMessageBox::Ok, console_);
    shown_->setObjectName(name);
    // Read from the lectern: the size of the team names, in the middle of the host's window.
    shown_->setFont(MicrosoftSansSerif(14));
    shown_->setWindowModality(question ? Qt::WindowModal : Qt::NonModal);
    // Over the host's window, once that is on screen, whatever the window manager does; a
    // question once its buttons are in.
    if (!question)
        ShowAbove(shown_, console_);
}

}  // namespace pelunda
