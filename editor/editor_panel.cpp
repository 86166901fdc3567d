/*
 * Builds a column of controls once, in the constructor, and afterwards refreshes it from the
 * PanelView handed to each Show call. Typing and clicks leave as signals, and nothing here alters
 * the board, so a change appears on the panel only with the next Show. From the board and the
 * chosen points Show derives which buttons are enabled or checked and how they are worded. The
 * save message stands outside that cycle: it stays until ShowSaveMessage replaces it.
 */
#include "editor/editor_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace pelunda {
namespace {

// The red of the fault lines; ShowSaveMessage spells the same numbers in a style sheet, so change
// both together.
const QColor kFaultColour(200, 0, 0);
const QColor kGoodColour(0, 120, 0);

// The parent owns the button, but it is in no layout yet: the caller adds it, which fixes its
// place on screen.
QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        bool checkable = false) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(checkable);
    // A click leaves the keyboard with the board, so that the arrows and Delete still act on
    // the chosen points.
    button->setFocusPolicy(Qt::TabFocus);
    return button;
}

// Wrapping lets a long text grow downwards, since the panel's width is fixed.
QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The cast is unchecked: it holds because the constructor installs a QVBoxLayout before any Build
// method runs.
QVBoxLayout* Column(QWidget* panel) {
    return static_cast<QVBoxLayout*>(panel->layout());
}

}  // namespace

EditorPanel::EditorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditorPanel"));
    setFixedWidth(340);
    // Passing this makes it the panel's layout at once; the Build methods fetch it through Column,
    // so it has to come first.
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 0, 0);
    // Widgets are appended as they are built, so the order of these four calls is the order from
    // top to bottom.
    BuildBoardPart();
    BuildPointPart();
    BuildOptionsPart();
    BuildSavingPart();
}

void EditorPanel::BuildBoardPart() {
    Column(this)->addWidget(MakeLabel(this, QString(),
                                      tr("Название поля (видно в игре в подсказке к "
                                         "стрелкам выбора поля):")));
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("Name_Edit"));
    name_->setPlaceholderText(tr("Например: Карта Европы"));
    Column(this)->addWidget(name_);
    // textEdited reports typing only, not setText, so filling the box from the board is not taken
    // for an edit.
    connect(name_, &QLineEdit::textEdited, this, &EditorPanel::NameEdited);

    diameterValue_ = MakeLabel(this, QStringLiteral("Diameter_Label"));
    Column(this)->addWidget(diameterValue_);
    diameter_ = new QSlider(Qt::Horizontal, this);
    diameter_->setObjectName(QStringLiteral("Diameter_Slider"));
    // Only the starting range: Show sets the maximum anew for each view.
    diameter_->setRange(kEditorMinDiameter, kEditorMaxDiameter);
    Column(this)->addWidget(diameter_);
    // Unlike textEdited, valueChanged also fires when code moves the slider. It is connected after
    // setRange, which may move the value, and Show blocks it for the same reason.
    connect(diameter_, &QSlider::valueChanged, this, &EditorPanel::DiameterChanged);
}

void EditorPanel::BuildPointPart() {
    countLabel_ = MakeLabel(this, QStringLiteral("Count_Label"));
    Column(this)->addWidget(countLabel_);
    pointLabel_ = MakeLabel(this, QStringLiteral("Point_Label"));
    // Two lines always: a label that grew a line when a point was chosen moved every control
    // below it under the teacher's pointer.
    pointLabel_->setFixedHeight(2 * pointLabel_->fontMetrics().lineSpacing() + 4);
    pointLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Column(this)->addWidget(pointLabel_);
    // A checkable button flips itself on a click, before any slot runs; ShowPoint then puts it
    // back in line with the board's marks.
    bomb_ = MakeButton(this, QStringLiteral("Bomb_Btn"), tr("Сделать бомбой (Ctrl+B)"), true);
    shortcut_ = MakeButton(this, QStringLiteral("Shortcut_Btn"),
                           tr("Короткий путь на 4 точки вперёд (Ctrl+K)"), true);
    insert_ =
        MakeButton(this, QStringLiteral("Insert_Btn"), tr("Вставить точку после этой (Insert)"));
    delete_ = MakeButton(this, QStringLiteral("Delete_Btn"), tr("Удалить точку (Delete)"));
    spread_ =
        MakeButton(this, QStringLiteral("Spread_Btn"), tr("Разложить точки по пути (Ctrl+L)"));
    spread_->setToolTip(
        tr("Выбранные точки встают на равных расстояниях вдоль пути: первая и последняя из них "
           "остаются на месте."));
    for (QPushButton* button : {bomb_, shortcut_, insert_, delete_, spread_})
        Column(this)->addWidget(button);
    // clicked is not emitted by setChecked, so ShowPoint can set the marks without echoing a
    // click. BombClicked and ShortcutClicked drop the checked flag: a receiver has to look at the
    // board to know whether to set or remove the mark.
    connect(bomb_, &QPushButton::clicked, this, &EditorPanel::BombClicked);
    connect(shortcut_, &QPushButton::clicked, this, &EditorPanel::ShortcutClicked);
    connect(insert_, &QPushButton::clicked, this, &EditorPanel::InsertClicked);
    connect(delete_, &QPushButton::clicked, this, &EditorPanel::DeleteClicked);
    connect(spread_, &QPushButton::clicked, this, &EditorPanel::SpreadClicked);
}

void EditorPanel::BuildOptionsPart() {
    drawPath_ = new QCheckBox(tr("Нарисовать путь на картинке"), this);
    drawPath_->setObjectName(QStringLiteral("DrawPath_Box"));
    drawPath_->setFocusPolicy(Qt::TabFocus);
    drawPath_->setToolTip(
        tr("Кружки с номерами, линия пути, надписи СТАРТ, ФИНИШ и БОМБА и пунктир "
           "коротких путей — как на полях игры. Их рисует игра, картинка остаётся "
           "как была. Для картинок, где пути ещё нет."));
    Column(this)->addWidget(drawPath_);
    // Here the new state is passed on, as the on argument of DrawPathClicked.
    connect(drawPath_, &QCheckBox::clicked, this, &EditorPanel::DrawPathClicked);

    Column(this)->addWidget(MakeLabel(this, QString(), tr("Проверка поля:")));
    faultList_ = new QListWidget(this);
    faultList_->setObjectName(QStringLiteral("Faults_List"));
    faultList_->setWordWrap(true);
    // What is left of the panel's height, four lines at least: on a low screen the buttons
    // below it stay in sight.
    faultList_->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Ignored);
    faultList_->setMinimumHeight(4 * faultList_->fontMetrics().lineSpacing());
    // The list is the one widget with a stretch factor, so it takes the height the others leave.
    Column(this)->addWidget(faultList_, 1);
    connect(faultList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        // The number is read before the signal goes out: a slot that leads to Show clears the list
        // and deletes this item. The "no faults" line carries no number, so its toInt gives 0 and
        // a click on it does nothing, as for a fault with no point of its own.
        const int point = item->data(Qt::UserRole).toInt();
        if (point > 0)
            emit FaultChosen(point);
    });
}

void EditorPanel::BuildSavingPart() {
    saveMessage_ = MakeLabel(this, QStringLiteral("SaveMessage_Label"));
    // Lets the message be selected and copied.
    saveMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Column(this)->addWidget(saveMessage_);
    save_ = MakeButton(this, QStringLiteral("Save_Btn"), tr("Сохранить в мои поля (Ctrl+S)"));
    draft_ = MakeButton(this, QStringLiteral("SaveDraft_Btn"), tr("Сохранить как черновик"));
    draft_->setToolTip(
        tr("Поле сохраняется, но в игре его нет, пока оно не сохранено обычным "
           "сохранением (Ctrl+S)"));
    share_ = MakeButton(this, QStringLiteral("Share_Btn"), tr("Поделиться полем… (Ctrl+E)"));
    share_->setToolTip(
        tr("Поле одним файлом .pelunda — на флешку или в общую папку, для "
           "коллеги или другого компьютера"));
    try_ = MakeButton(this, QStringLiteral("TryInGame_Btn"), tr("Проверить в игре (F5)"));
    try_->setToolTip(tr("Сохраняет поле и запускает Пелунду с ним"));
    // The same four buttons are listed again in Show, which enables them together.
    for (QPushButton* button : {save_, draft_, share_, try_})
        Column(this)->addWidget(button);
    connect(save_, &QPushButton::clicked, this, &EditorPanel::SaveClicked);
    connect(draft_, &QPushButton::clicked, this, &EditorPanel::DraftClicked);
    connect(share_, &QPushButton::clicked, this, &EditorPanel::ShareClicked);
    connect(try_, &QPushButton::clicked, this, &EditorPanel::TryClicked);
    Column(this)->addWidget(MakeLabel(this, QString(),
                                      tr("Щелчок по картинке ставит следующую точку "
                                         "пути, перетаскивание сдвигает точку, рамка "
                                         "выбирает несколько. Точка 1 — старт, "
                                         "последняя — финиш.")));
}

// Nothing in the panel enables the box again; Show still updates its check mark, and the reason
// replaces the usual tooltip.
void EditorPanel::DisableDrawPath(const QString& why) {
    drawPath_->setEnabled(false);
    drawPath_->setToolTip(why);
}

QString EditorPanel::SaveMessage() const {
    return saveMessage_->text();
}

void EditorPanel::ShowSaveMessage(const QString& text, Tone tone) {
    // The colour is set on every call: a plain message gets an empty style sheet, which clears the
    // red or orange of the one before.
    saveMessage_->setText(text);
    saveMessage_->setStyleSheet(tone == Tone::kFault   ? QStringLiteral("color: rgb(200, 0, 0);")
                                : tone == Tone::kDraft ? QStringLiteral("color: rgb(170, 90, 0);")
                                                       : QString());
}

void EditorPanel::ShowFaults(const PanelView& view) {
    // Deletes all the items, so no pointer to one may be kept between calls.
    faultList_->clear();
    for (const EditorFault& fault : *view.faults) {
        // Each text names its point itself.
        auto* item = new QListWidgetItem(fault.text, faultList_);
        // Kept for the click handler, which turns it into FaultChosen. The item joined the list in
        // its constructor and needs no addItem.
        item->setData(Qt::UserRole, fault.point);
        item->setForeground(kFaultColour);
    }
    // With no picture and no faults the list stays empty, rather than calling the board playable.
    if (view.faults->empty() && view.hasPicture) {
        auto* item = new QListWidgetItem(tr("Ошибок нет: на этом поле можно играть."), faultList_);
        item->setForeground(kGoodColour);
    }
}

void EditorPanel::ShowPoint(const PanelView& view) {
    const EditorBoard& board = *view.board;
    const int n = board.PointCount();
    const int p = view.selected;
    // Points count from 1, so 0 means none. A number left over from a longer board is also
    // refused: with n = 10, p = 11 counts as not chosen.
    const bool chosen = p >= 1 && p <= n;
    const bool full = n >= kEditorMaxPoints;
    countLabel_->setText(
        full ? tr("Точек на поле: %1 из %2 — больше не бывает.").arg(n).arg(kEditorMaxPoints)
             : tr("Точек на поле: %1 из %2").arg(n).arg(kEditorMaxPoints));
    countLabel_->setStyleSheet(full ? QStringLiteral("color: rgb(170, 90, 0); font-weight: bold;")
                                    : QString());
    // Several chosen points take precedence over the single one. For a single point the start is
    // tested first, so the only point of a one-point board is called the start, not the finish.
    QString pointText;
    if (view.chosen > 1)
        pointText = tr("Выбрано точек: %1. Их можно перетащить, сдвинуть стрелками или удалить "
                       "(Delete).")
                        .arg(view.chosen);
    else if (chosen)
        pointText = tr("Точка %1%2")
                        .arg(p)
                        .arg(p == 1   ? tr(" — старт")
                             : p == n ? tr(" — финиш")
                                      : QString());
    else
        pointText = tr("Щёлкните по точке, чтобы выбрать её; Escape снимает выбор.");
    pointLabel_->setText(pointText);
    // The marks and insertion act on exactly one point; the local chosen says the selected number
    // is valid, view.chosen is the count.
    const bool one = chosen && view.chosen <= 1;
    // A point already marked stays enabled even where CanMarkBomb would refuse it, so that the
    // mark can be taken off.
    bomb_->setEnabled(one && (board.bombs.count(p) || board.CanMarkBomb(p)));
    // Must precede the text below, which reads isChecked.
    bomb_->setChecked(one && board.bombs.count(p) != 0);
    bomb_->setText(bomb_->isChecked() ? tr("✓ Бомба — убрать (Ctrl+B)")
                                      : tr("Сделать бомбой (Ctrl+B)"));
    shortcut_->setEnabled(one && (board.shortcuts.count(p) || board.CanMarkShortcut(p)));
    shortcut_->setChecked(one && board.shortcuts.count(p) != 0);
    // A shortcut spans four points: with n = 10, point 6 offers 6 → 10, while point 7 would need
    // 11 and gets the general wording.
    if (shortcut_->isChecked())
        shortcut_->setText(tr("✓ Короткий путь %1 → %2 — убрать (Ctrl+K)").arg(p).arg(p + 4));
    else if (one && p + 4 <= n)
        shortcut_->setText(tr("Короткий путь %1 → %2 (Ctrl+K)").arg(p).arg(p + 4));
    else
        shortcut_->setText(tr("Короткий путь на 4 точки вперёд (Ctrl+K)"));
    // The last point has none after it to insert before, and a full board takes no more.
    insert_->setEnabled(one && p < n && !full);
    // Tests chosen, not one, because deletion also works on several points.
    delete_->setEnabled(chosen);
    delete_->setText(view.chosen > 1 ? tr("Удалить точки (%1) (Delete)").arg(view.chosen)
                                     : tr("Удалить точку (Delete)"));
    // The first and last chosen points stay put, so with fewer than three there is nothing to
    // move.
    spread_->setEnabled(view.chosen >= 3);
}

// Both board and faults must be set, though they default to null: they are dereferenced unchecked.
// They are read only during the call and not kept.
void EditorPanel::Show(const PanelView& view) {
    const EditorBoard& board = *view.board;
    ShowFaults(view);
    // Both blockers last until Show returns.
    const QSignalBlocker blockName(name_);
    // Setting even the same text would throw the cursor to the end while the teacher types in the
    // middle of the name.
    if (name_->text() != board.name)
        name_->setText(board.name);
    const QSignalBlocker blockSlider(diameter_);
    // The slider clamps its value to the maximum, so this is never below the board's own size.
    // With a maxDiameter of 40 and a board at 52 the maximum becomes 52; otherwise the slider
    // would stand at 40 while the label said 52.
    diameter_->setMaximum(std::max(view.maxDiameter, board.diameter));
    diameter_->setValue(board.diameter);
    diameterValue_->setText(tr("Размер фишки: %1 пикс.").arg(board.diameter));
    drawPath_->setChecked(view.drawPath);
    ShowPoint(view);
    // Saving hangs on the picture alone; faults do not disable it.
    for (QPushButton* button : {save_, draft_, share_, try_})
        button->setEnabled(view.hasPicture);
}

}  // namespace pelunda
