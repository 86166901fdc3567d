/*
 * Lays out one team's controls in a grid of five columns and two rows and switches them between
 * two forms, chosen by gameForm_. Typing and clicks go straight to the game with the panel's slot,
 * and Refresh reads the game's state back into the widgets. The same five buttons serve both
 * forms, so each switch resets their texts, spans and margins before it calls Refresh. Name box
 * and name label share the top row, and one of them is hidden at a time.
 */
#include "views/team_panel.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

#include "engine/game.h"
#include "engine/slot_colours.h"
#include "render/readable_text.h"
#include "views/captions.h"
#include "widgets/elided_label.h"
#include "widgets/looks.h"
#include "widgets/window_parts.h"

namespace pelunda {

TeamPanel::TeamPanel(Game& game, int slot, QWidget* parent)
    : TablePanel(parent), game_(game), slot_(slot) {
    const QColor colour = SlotColour(slot);
    setObjectName(QStringLiteral("Teams_Grids_") + QString::number(slot));
    TableLayout* table =
        TableWithTracks(this,
                        {TrackStyle::Share(20), TrackStyle::Share(20), TrackStyle::Share(20),
                         TrackStyle::Share(20), TrackStyle::Share(20)},
                        {TrackStyle::Share(50), TrackStyle::Share(50)});
    PaintBackground(this, colour);

    nameBox_ = new QLineEdit(this);
    nameBox_->setObjectName(QStringLiteral("Teams_TB_") + QString::number(slot));
    nameBox_->setFont(MicrosoftSansSerif(14));
    nameBox_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    table->Place(nameBox_, 0, 0);
    table->SetColumnSpan(nameBox_, 5);
    table->SetItemMargins(nameBox_, QMargins(10, 5, 10, 3));
    // textChanged also fires when the program sets the text, so a setText in Refresh comes back
    // through here to the game.
    connect(nameBox_, &QLineEdit::textChanged, this,
            [this](const QString& text) { game_.TypeName(slot_, text); });

    // A long name ends with "…" on the panel, on both its lines once the place is added.
    nameLabel_ = new ElidedLabel(this);
    nameLabel_->setObjectName(QStringLiteral("Teams_Label_") + QString::number(slot));
    nameLabel_->setFont(MicrosoftSansSerif(14));
    nameLabel_->setAlignment(Qt::AlignCenter);
    nameLabel_->SetKeepLineBreaks(true);
    SetTextColor(nameLabel_, ReadableTextOn(colour));
    table->Place(nameLabel_, 0, 0);
    table->SetColumnSpan(nameLabel_, 5);
    table->SetItemMargins(nameLabel_, kLabelMargins);
    nameLabel_->hide();

    // Button k starts in column k of the lower row. All are hidden at first, and the lines after
    // the loop give the set-up form its wide first button.
    for (int k = 0; k < 5; ++k) {
        auto* button = new QPushButton(this);
        buttons_[static_cast<size_t>(k)] = button;
        table->Place(button, k, 1);
        StyleFlatButton(button, 2, ReadableTextOn(colour));
        table->SetItemMargins(button, QMargins(10, 3, 10, 5));
        button->setObjectName(QStringLiteral("Team%1_%2_Btn").arg(slot).arg(k));
        button->setText(k < 4 ? QString::number(k + 1) : QStringLiteral("\u2014"));
        button->hide();
        connect(button, &QPushButton::clicked, this, [this, k] { OnButton(k); });
    }
    table->SetColumnSpan(buttons_[0], 5);
    buttons_[0]->show();
    // The fourth button starts in column 3, so a span of two takes columns 3 and 4, over the place
    // of the hidden fifth button.
    table->SetColumnSpan(buttons_[3], 2);
    // Enter in the box saves, as the button beside it does.
    connect(nameBox_, &QLineEdit::returnPressed, this, [this] {
        // In the game's form this button may stand for a move, so a hidden or disabled one is not
        // clicked.
        if (buttons_[0]->isVisible() && buttons_[0]->isEnabled())
            buttons_[0]->click();
    });
    ShowTexts();
}

// The child widgets are destroyed by the base class, after this class's own members. Cutting their
// connections first keeps a late signal, such as a text change, from running a lambda on a panel
// already half gone.
TeamPanel::~TeamPanel() {
    for (QObject* child : findChildren<QObject*>())
        QObject::disconnect(child, nullptr, this, nullptr);
}

void TeamPanel::OnButton(int k) {
    if (!gameForm_) {
        // Before the start the first button saves the name and the fourth deletes the team.
        if (k == 0)
            game_.Register(slot_);
        else if (k == 3)
            game_.Delete(slot_);
        return;
    }
    // Buttons 0 to 3 stand for the moves 1 to 4, so k = 2 asks for move 3; the last one, k = 4,
    // asks for the step back.
    game_.Move(slot_, k < 4 ? k + 1 : kStepBack);
}

void TeamPanel::ShowForGame() {
    gameForm_ = true;
    nameBox_->hide();
    nameLabel_->show();
    TableLayout* table = Table();
    for (size_t k = 0; k < 4; ++k) {
        QPushButton* button = buttons_[k];
        table->SetItemMargins(button, QMargins(10, 0, 10, 3));
        button->setFont(MicrosoftSansSerif(14));
        button->setText(QString::number(k + 1));
        // Undoes the wide spans of the set-up form, so that the moves stand side by side, one to a
        // column.
        table->SetColumnSpan(button, 1);
    }
    Refresh();
    Table()->activate();
}

void TeamPanel::ShowForSetUp() {
    // A panel already in its set-up form needs no resetting.
    if (!gameForm_)
        return;
    gameForm_ = false;
    nameLabel_->hide();
    nameBox_->show();
    TableLayout* table = Table();
    for (size_t k = 0; k < 5; ++k) {
        QPushButton* button = buttons_[k];
        table->SetItemMargins(button, QMargins(10, 3, 10, 5));
        button->setFont(font());
        button->setVisible(k == 0);
        table->SetColumnSpan(button, 1);
    }
    // Refresh sets this span only during a game, so the two rows a placed team's name took are
    // given back here.
    table->SetRowSpan(nameLabel_, 1);
    table->SetColumnSpan(buttons_[0], 5);
    buttons_[3]->setText(kDelete);
    table->SetColumnSpan(buttons_[3], 2);
    Refresh();
    table->activate();
}

void TeamPanel::ShowTexts() {
    setAccessibleName(QCoreApplication::translate("pelunda::TeamPanel", "Команда: %1")
                          .arg(Game::ColourTitle(slot_)));
    nameBox_->setAccessibleName(
        QCoreApplication::translate("pelunda::TeamPanel", "Название команды, %1")
            .arg(Game::ColourTitle(slot_)));
    // During a game the fourth button bears its move's number, which a change of language must not
    // replace with the delete text.
    if (!gameForm_)
        buttons_[3]->setText(kDelete);
    Refresh();
}

void TeamPanel::Refresh() {
    TableLayout* table = Table();
    if (!gameForm_) {
        const bool registered = game_.IsRegistered(slot_);
        // Writing the same text again would throw the cursor to the end of the box while the host
        // is typing in the middle of a name.
        if (nameBox_->text() != game_.TypedName(slot_))
            nameBox_->setText(game_.TypedName(slot_));
        buttons_[0]->setText(game_.TypedName(slot_).isEmpty() ? kEnterName : kSave);
        buttons_[3]->setVisible(registered);
        // The five columns are always filled: 3 for saving and 2 for deleting once the team is
        // registered, otherwise all 5 for the first button.
        table->SetColumnSpan(buttons_[0], registered ? 3 : 5);
        return;
    }
    nameLabel_->setText(game_.PanelText(slot_));
    const bool placed = game_.State().PlaceOf(slot_) != kNoPlace;
    // A team with a place gets the lower row for its label too, which leaves room for a second
    // line.
    table->SetRowSpan(nameLabel_, placed ? 2 : 1);
    // Indexed like buttons_: with entries 0, 1 and 4 true, the panel shows 1, 2 and the dash.
    const std::array<bool, 5>& offered = game_.Offered(slot_);
    for (size_t k = 0; k < 5; ++k)
        buttons_[k]->setVisible(offered[k]);
}

}  // namespace pelunda
