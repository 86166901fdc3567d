/*
 * Builds the column of controls beside the picture and keeps it in step with the board. Data comes
 * in through Show, which copies a PanelView into the controls, and goes out as signals when the
 * user types, drags or clicks. The panel holds no board of its own, so whoever handles a signal
 * changes the board and calls Show again to make the result visible. Show sets controls that also
 * report changes, so it must keep its own updates from coming back as user edits.
 */
#include "editor/editor_panel.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>

namespace pelunda {
namespace {

const QColor kFaultColour(200, 0, 0);
const QColor kGoodColour(0, 120, 0);

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        bool checkable = false) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(checkable);
    return button;
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QString& text = QString()) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    return label;
}

// The cast is unchecked: it relies on the constructor having given the panel a QVBoxLayout before
// the first Build method runs.
QVBoxLayout* Column(QWidget* panel) {
    return static_cast<QVBoxLayout*>(panel->layout());
}

}  // namespace

EditorPanel::EditorPanel(QWidget* parent) : QWidget(parent) {
    setObjectName(QStringLiteral("EditorPanel"));
    setFixedWidth(340);
    auto* column = new QVBoxLayout(this);
    column->setContentsMargins(4, 0, 0, 0);
    // Each part appends to the same column, so the order of these calls is the order on screen
    // from top to bottom.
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
    // textEdited reports typing but not setText, unlike textChanged.
    connect(name_, &QLineEdit::textEdited, this, &EditorPanel::NameEdited);

    diameterValue_ = MakeLabel(this, QStringLiteral("Diameter_Label"));
    Column(this)->addWidget(diameterValue_);
    diameter_ = new QSlider(Qt::Horizontal, this);
    diameter_->setObjectName(QStringLiteral("Diameter_Slider"));
    diameter_->setRange(kEditorMinDiameter, kEditorMaxDiameter);
    Column(this)->addWidget(diameter_);
    // Connected after setRange, so a value that setRange moves into the range is not reported as
    // the user's choice. valueChanged also fires when code sets the value, which is why Show
    // blocks it.
    connect(diameter_, &QSlider::valueChanged, this, &EditorPanel::DiameterChanged);
}

void EditorPanel::BuildPointPart() {
    pointLabel_ = MakeLabel(this, QStringLiteral("Point_Label"));
    // Two lines always: a label that grew a line when a point was chosen moved every control
    // below it under the teacher's pointer.
    pointLabel_->setFixedHeight(2 * pointLabel_->fontMetrics().lineSpacing() + 4);
    pointLabel_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Column(this)->addWidget(pointLabel_);
    // A checkable button flips by itself on a click, before the board has changed. ShowPoint sets
    // it again from the board, so a refused mark does not stay pressed after the next Show.
    bomb_ = MakeButton(this, QStringLiteral("Bomb_Btn"), tr("Сделать бомбой (Ctrl+B)"), true);
    shortcut_ = MakeButton(this, QStringLiteral("Shortcut_Btn"),
                           tr("Короткий путь на 4 точки вперёд (Ctrl+K)"), true);
    insert_ =
        MakeButton(this, QStringLiteral("Insert_Btn"), tr("Вставить точку после этой (Insert)"));
    delete_ = MakeButton(this, QStringLiteral("Delete_Btn"), tr("Удалить точку (Delete)"));
    for (QPushButton* button : {bomb_, shortcut_, insert_, delete_})
        Column(this)->addWidget(button);
    connect(bomb_, &QPushButton::clicked, this, &EditorPanel::BombClicked);
    connect(shortcut_, &QPushButton::clicked, this, &EditorPanel::ShortcutClicked);
    connect(insert_, &QPushButton::clicked, this, &EditorPanel::InsertClicked);
    connect(delete_, &QPushButton::clicked, this, &EditorPanel::DeleteClicked);
}

void EditorPanel::BuildOptionsPart() {
    drawPath_ = new QCheckBox(tr("Нарисовать путь на картинке"), this);
    drawPath_->setObjectName(QStringLiteral("DrawPath_Box"));
    drawPath_->setToolTip(
        tr("Кружки с номерами, линия пути, надписи СТАРТ, ФИНИШ и БОМБА и пунктир "
           "коротких путей — как на полях игры. Их рисует игра, картинка остаётся "
           "как была. Для картинок, где пути ещё нет."));
    Column(this)->addWidget(drawPath_);
    connect(drawPath_, &QCheckBox::clicked, this, &EditorPanel::DrawPathClicked);
    lineEnds_ = new QComboBox(this);
    lineEnds_->setObjectName(QStringLiteral("LineEnds_Box"));
    lineEnds_->addItem(tr("Файл описания читается везде, как у полей игры"));
    lineEnds_->addItem(tr("Файл описания в виде для Linux"));
    lineEnds_->setToolTip(
        tr("Как кончаются строки в board.txt: для игры всё равно, "
           "это важно только для правки файла вручную."));
    Column(this)->addWidget(lineEnds_);
    // activated fires on the user's choice and not on setCurrentIndex, so Show causes no echo
    // here. Index 0 has to stay the CrLf entry, both here and in Show.
    connect(lineEnds_, &QComboBox::activated, this,
            [this](int index) { emit LineEndsChosen(index == 0 ? LineEnds::CrLf : LineEnds::Lf); });

    Column(this)->addWidget(MakeLabel(this, QString(), tr("Проверка поля:")));
    faultList_ = new QListWidget(this);
    faultList_->setObjectName(QStringLiteral("Faults_List"));
    faultList_->setWordWrap(true);
    // The stretch of 1 gives the list the spare height of the column.
    Column(this)->addWidget(faultList_, 1);
    // ShowFaults stores the point number in the item. The "no faults" row stores nothing, which
    // reads as 0, so clicking it or a fault of the whole board selects no point.
    connect(faultList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int point = item->data(Qt::UserRole).toInt();
        if (point > 0)
            emit FaultChosen(point);
    });
}

void EditorPanel::BuildSavingPart() {
    saveMessage_ = MakeLabel(this, QStringLiteral("SaveMessage_Label"));
    saveMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    Column(this)->addWidget(saveMessage_);
    save_ = MakeButton(this, QStringLiteral("Save_Btn"), tr("Сохранить в мои поля (Ctrl+S)"));
    // Kept in a local because Show does not switch this button on or off; EditorWindow::SaveTo
    // itself returns false when there is no picture.
    auto* saveTo =
        MakeButton(this, QStringLiteral("SaveTo_Btn"), tr("Сохранить в папку… (Ctrl+Shift+S)"));
    try_ = MakeButton(this, QStringLiteral("TryInGame_Btn"), tr("Проверить в игре"));
    try_->setToolTip(tr("Сохраняет поле и запускает Пелунду с ним (F5)"));
    for (QPushButton* button : {save_, saveTo, try_})
        Column(this)->addWidget(button);
    connect(save_, &QPushButton::clicked, this, &EditorPanel::SaveClicked);
    connect(saveTo, &QPushButton::clicked, this, &EditorPanel::SaveToClicked);
    connect(try_, &QPushButton::clicked, this, &EditorPanel::TryClicked);
    Column(this)->addWidget(MakeLabel(this, QString(),
                                      tr("Щелчок по картинке ставит следующую точку "
                                         "пути, перетаскивание сдвигает точку. Точка "
                                         "1 — старт, последняя — финиш.")));
}

// Lasts for the panel's lifetime: Show still sets the check mark but does not enable the box
// again.
void EditorPanel::DisableDrawPath(const QString& why) {
    drawPath_->setEnabled(false);
    drawPath_->setToolTip(why);
}

QString EditorPanel::SaveMessage() const {
    return saveMessage_->text();
}

// Sets text and colour together, so a plain message also clears the red or orange left by an
// earlier one.
void EditorPanel::ShowSaveMessage(const QString& text, Tone tone) {
    saveMessage_->setText(text);
    saveMessage_->setStyleSheet(tone == Tone::kFault   ? QStringLiteral("color: rgb(200, 0, 0);")
                                : tone == Tone::kDraft ? QStringLiteral("color: rgb(170, 90, 0);")
                                                       : QString());
}

void EditorPanel::ShowFaults(const PanelView& view) {
    faultList_->clear();
    for (const EditorFault& fault : *view.faults) {
        // Giving the list as parent adds the item to it, and the list then owns it until clear()
        // deletes it.
        auto* item = new QListWidgetItem(
            fault.point > 0 ? tr("Точка %1: %2").arg(fault.point).arg(fault.text) : fault.text,
            faultList_);
        item->setData(Qt::UserRole, fault.point);
        item->setForeground(kFaultColour);
    }
    // With no picture an empty fault list proves nothing, so the list stays blank.
    if (view.faults->empty() && view.hasPicture) {
        auto* item = new QListWidgetItem(tr("Ошибок нет: на этом поле можно играть."), faultList_);
        item->setForeground(kGoodColour);
    }
}

void EditorPanel::ShowPoint(const PanelView& view) {
    const EditorBoard& board = *view.board;
    const int n = board.PointCount();
    const int p = view.selected;
    // Points count from 1. A selection of 0, or one past the end after points were removed, is
    // treated as no selection.
    const bool chosen = p >= 1 && p <= n;
    pointLabel_->setText(
        chosen ? tr("Точка %1 из %2%3")
                     .arg(p)
                     .arg(n)
                     .arg(p == 1   ? tr(" — старт")
                          : p == n ? tr(" — финиш")
                                   : QString())
               : tr("Точек на поле: %1. Щёлкните по точке, чтобы выбрать её.").arg(n));
    // A point already marked keeps the button enabled even if CanMarkBomb refuses it, so that the
    // mark can be taken off. The shortcut button below follows the same rule.
    bomb_->setEnabled(chosen && (board.bombs.count(p) || board.CanMarkBomb(p)));
    bomb_->setChecked(chosen && board.bombs.count(p) != 0);
    // Reads the checked state set just above, so the two lines must keep this order.
    bomb_->setText(bomb_->isChecked() ? tr("✓ Бомба — убрать (Ctrl+B)")
                                      : tr("Сделать бомбой (Ctrl+B)"));
    shortcut_->setEnabled(chosen && (board.shortcuts.count(p) || board.CanMarkShortcut(p)));
    shortcut_->setChecked(chosen && board.shortcuts.count(p) != 0);
    // The numbers appear only when the far end exists: with 10 points, point 6 shows 6 → 10, while
    // point 7 falls back to the general text.
    shortcut_->setText(chosen && p + 4 <= n ? tr("Короткий путь %1 → %2 (Ctrl+K)").arg(p).arg(p + 4)
                                            : tr("Короткий путь на 4 точки вперёд (Ctrl+K)"));
    // Inserting needs a following point: with 10 points, 9 allows it and 10 does not.
    insert_->setEnabled(chosen && p < n && n < kEditorMaxPoints);
    delete_->setEnabled(chosen);
}

// view.board and view.faults must not be null, though PanelView starts them so; both are
// dereferenced without a check.
void EditorPanel::Show(const PanelView& view) {
    const EditorBoard& board = *view.board;
    ShowFaults(view);
    const QSignalBlocker blockName(name_);
    // Setting the same text again would throw the cursor to the end while the user types in the
    // middle of the name.
    if (name_->text() != board.name)
        name_->setText(board.name);
    // Stays in force to the end of the method. Without it, both slider calls below could send
    // DiameterChanged as if the user had dragged.
    const QSignalBlocker blockSlider(diameter_);
    // The limit is widened to the board's own diameter, or setValue would clamp it: with a limit
    // of 60 and a board at 80 the slider reaches 80 and shows 80. The maximum must be set before
    // the value.
    diameter_->setMaximum(std::max(view.maxDiameter, board.diameter));
    diameter_->setValue(board.diameter);
    diameterValue_->setText(tr("Размер фишки: %1 пикс.").arg(board.diameter));
    drawPath_->setChecked(view.drawPath);
    lineEnds_->setCurrentIndex(view.lineEnds == LineEnds::CrLf ? 0 : 1);
    ShowPoint(view);
    save_->setEnabled(view.hasPicture);
    try_->setEnabled(view.hasPicture);
}

}  // namespace pelunda
