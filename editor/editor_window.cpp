#include "editor/editor_window.h"

#include <QAction>
#include <QApplication>
#include <QBoxLayout>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QSlider>
#include <QStandardPaths>
#include <QStatusBar>
#include <QUndoCommand>
#include <algorithm>

#include "board/disk_boards_in_game.h"
#include "editor/board_canvas.h"

namespace pelunda {
namespace {

enum MergeId { kDiameterEdit = 1, kNameEdit = 2 };

class StateCommand : public QUndoCommand {
  public:
    StateCommand(EditorWindow* window, const QString& what, EditState before, EditState after,
                 int mergeId)
        : QUndoCommand(what),
          window_(window),
          before_(std::move(before)),
          after_(std::move(after)),
          mergeId_(mergeId) {}
    void undo() override { window_->SetState(before_); }
    void redo() override { window_->SetState(after_); }
    int id() const override { return mergeId_; }
    bool mergeWith(const QUndoCommand* other) override {
        if (other->id() != id())
            return false;
        after_ = static_cast<const StateCommand*>(other)->after_;
        return true;
    }

  private:
    EditorWindow* window_;
    EditState before_;
    EditState after_;
    int mergeId_;
};

QPushButton* MakeButton(QWidget* parent, const QString& name, const QString& text,
                        bool checkable = false) {
    auto* button = new QPushButton(text, parent);
    button->setObjectName(name);
    button->setCheckable(checkable);
    return button;
}

}  // namespace

QString GameProgram() {
    const QDir here(QCoreApplication::applicationDirPath());
    for (const QString& candidate : {here.filePath(QStringLiteral("pelunda")),
                                     here.filePath(QStringLiteral("../app/pelunda"))}) {
        if (QFileInfo(candidate).isExecutable())
            return QDir::cleanPath(candidate);
    }
    const QString onPath = QStandardPaths::findExecutable(QStringLiteral("pelunda"));
    return onPath.isEmpty() ? QStringLiteral("pelunda") : onPath;
}

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("EditorWindow"));
    QString fontFault;
    fonts_ = LoadPictureFonts(&fontFault);
    previewTimer_.setSingleShot(true);
    previewTimer_.setInterval(150);
    connect(&previewTimer_, &QTimer::timeout, this, &EditorWindow::RefreshPreview);

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    canvas_ = new BoardCanvas(central);
    canvas_->setObjectName(QStringLiteral("BoardCanvas"));
    layout->addWidget(canvas_, 1);
    setCentralWidget(central);
    BuildPanel();
    BuildMenus();
    if (!fonts_) {
        drawPath_->setEnabled(false);
        drawPath_->setToolTip(fontFault);
    }

    connect(canvas_, &BoardCanvas::EmptyClicked, this, &EditorWindow::PlacePoint);
    connect(canvas_, &BoardCanvas::PointPressed, this, [this](int p) {
        Select(p);
        dragBefore_ = document_.board;
    });
    connect(canvas_, &BoardCanvas::PointDragged, this, [this](int p, QPointF at) {
        if (p > document_.board.PointCount())
            return;
        document_.board.points[std::size_t(p - 1)].centre = at;
        Refresh();
    });
    connect(canvas_, &BoardCanvas::DragFinished, this, [this](int p) {
        if (!dragBefore_)
            return;
        EditState after = State();
        document_.board = *dragBefore_;
        dragBefore_.reset();
        Edit(QStringLiteral("Сдвинуть точку %1").arg(p), after);
    });
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    resize(1280, 800);
    Refresh();
}

void EditorWindow::BuildPanel() {
    auto* panel = new QWidget(centralWidget());
    panel->setObjectName(QStringLiteral("EditorPanel"));
    panel->setFixedWidth(340);
    auto* column = new QVBoxLayout(panel);
    column->setContentsMargins(4, 0, 0, 0);

    column->addWidget(new QLabel(QStringLiteral("Название поля (видно в игре в подсказке к "
                                                "стрелкам выбора поля):"),
                                 panel));
    column->itemAt(column->count() - 1)->widget()->setProperty("wordWrap", true);
    name_ = new QLineEdit(panel);
    name_->setObjectName(QStringLiteral("Name_Edit"));
    name_->setPlaceholderText(QStringLiteral("Например: Карта Европы"));
    column->addWidget(name_);
    connect(name_, &QLineEdit::textEdited, this, [this](const QString& text) {
        EditState after = State();
        after.board.name = text;
        Edit(QStringLiteral("Название"), after, kNameEdit);
    });

    diameterValue_ = new QLabel(panel);
    diameterValue_->setObjectName(QStringLiteral("Diameter_Label"));
    column->addWidget(diameterValue_);
    diameter_ = new QSlider(Qt::Horizontal, panel);
    diameter_->setObjectName(QStringLiteral("Diameter_Slider"));
    diameter_->setRange(kEditorMinDiameter, kEditorMaxDiameter);
    column->addWidget(diameter_);
    connect(diameter_, &QSlider::valueChanged, this, [this](int value) {
        if (value == document_.board.diameter)
            return;
        EditState after = State();
        after.board.diameter = value;
        Edit(QStringLiteral("Размер фишки"), after, kDiameterEdit);
    });

    pointLabel_ = new QLabel(panel);
    pointLabel_->setObjectName(QStringLiteral("Point_Label"));
    pointLabel_->setWordWrap(true);
    column->addWidget(pointLabel_);
    bomb_ = MakeButton(panel, QStringLiteral("Bomb_Btn"), QStringLiteral("Сделать бомбой (Ctrl+B)"),
                       true);
    shortcut_ = MakeButton(panel, QStringLiteral("Shortcut_Btn"),
                           QStringLiteral("Короткий путь на 4 точки вперёд (Ctrl+K)"), true);
    insert_ = MakeButton(panel, QStringLiteral("Insert_Btn"),
                         QStringLiteral("Вставить точку после этой (Insert)"));
    delete_ =
        MakeButton(panel, QStringLiteral("Delete_Btn"), QStringLiteral("Удалить точку (Delete)"));
    for (QPushButton* button : {bomb_, shortcut_, insert_, delete_})
        column->addWidget(button);
    connect(bomb_, &QPushButton::clicked, this, &EditorWindow::ToggleBomb);
    connect(shortcut_, &QPushButton::clicked, this, &EditorWindow::ToggleShortcut);
    connect(insert_, &QPushButton::clicked, this, &EditorWindow::InsertAfterSelected);
    connect(delete_, &QPushButton::clicked, this, &EditorWindow::DeleteSelected);

    drawPath_ = new QCheckBox(QStringLiteral("Нарисовать путь на картинке"), panel);
    drawPath_->setObjectName(QStringLiteral("DrawPath_Box"));
    drawPath_->setToolTip(
        QStringLiteral("Кружки с номерами, линия пути, надписи СТАРТ, ФИНИШ и "
                       "БОМБА и пунктир коротких путей — как на полях игры. "
                       "Для картинок, где пути ещё нет."));
    column->addWidget(drawPath_);
    connect(drawPath_, &QCheckBox::clicked, this, [this](bool on) {
        EditState after = State();
        after.drawPath = on;
        Edit(on ? QStringLiteral("Нарисовать путь") : QStringLiteral("Не рисовать путь"), after);
    });
    lineEnds_ = new QComboBox(panel);
    lineEnds_->setObjectName(QStringLiteral("LineEnds_Box"));
    lineEnds_->addItem(QStringLiteral("Концы строк CR LF, как в наборе игры"));
    lineEnds_->addItem(QStringLiteral("Концы строк LF"));
    column->addWidget(lineEnds_);
    connect(lineEnds_, &QComboBox::activated, this, [this](int index) {
        EditState after = State();
        after.lineEnds = index == 0 ? LineEnds::CrLf : LineEnds::Lf;
        Edit(QStringLiteral("Концы строк"), after);
    });

    column->addWidget(new QLabel(QStringLiteral("Проверка поля:"), panel));
    faultList_ = new QListWidget(panel);
    faultList_->setObjectName(QStringLiteral("Faults_List"));
    faultList_->setWordWrap(true);
    column->addWidget(faultList_, 1);
    connect(faultList_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
        const int point = item->data(Qt::UserRole).toInt();
        if (point > 0)
            Select(point);
    });

    saveMessage_ = new QLabel(panel);
    saveMessage_->setObjectName(QStringLiteral("SaveMessage_Label"));
    saveMessage_->setWordWrap(true);
    saveMessage_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    column->addWidget(saveMessage_);
    save_ = MakeButton(panel, QStringLiteral("Save_Btn"),
                       QStringLiteral("Сохранить в мои поля (Ctrl+S)"));
    auto* saveTo = MakeButton(panel, QStringLiteral("SaveTo_Btn"),
                              QStringLiteral("Сохранить в папку… (Ctrl+Shift+S)"));
    try_ = MakeButton(panel, QStringLiteral("TryInGame_Btn"), QStringLiteral("Проверить в игре"));
    try_->setToolTip(QStringLiteral("Сохраняет поле и запускает Пелунду с ним (F5)"));
    for (QPushButton* button : {save_, saveTo, try_})
        column->addWidget(button);
    connect(save_, &QPushButton::clicked, this, [this] { Save(); });
    connect(saveTo, &QPushButton::clicked, this, &EditorWindow::AskSaveTo);
    connect(try_, &QPushButton::clicked, this, [this] { TryInGame(); });

    auto* hint = new QLabel(QStringLiteral("Щелчок по картинке ставит следующую точку пути, "
                                           "перетаскивание сдвигает точку. Точка 1 — старт, "
                                           "последняя — финиш."),
                            panel);
    hint->setWordWrap(true);
    column->addWidget(hint);
    centralWidget()->layout()->addWidget(panel);
}

void EditorWindow::BuildMenus() {
    QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
    const auto add = [this](QMenu* menu, const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = menu->addAction(text);
        action->setShortcut(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(file, QStringLiteral("Открыть картинку…"), QKeySequence::Open,
        [this] { AskOpenPicture(); });
    add(file, QStringLiteral("Открыть папку поля…"), QKeySequence(QStringLiteral("Ctrl+Shift+O")),
        [this] { AskOpenFolder(); });
    QMenu* packaged = file->addMenu(QStringLiteral("Открыть поле из набора игры"));
    for (int k = 1; k <= 4; ++k) {
        add(packaged, QStringLiteral("Поле %1").arg(k), QKeySequence(),
            [this, k] { OpenPackaged(k); });
    }
    file->addSeparator();
    add(file, QStringLiteral("Сохранить в мои поля"), QKeySequence::Save, [this] { Save(); });
    add(file, QStringLiteral("Сохранить в папку…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        [this] { AskSaveTo(); });
    add(file, QStringLiteral("Проверить в игре"), QKeySequence(Qt::Key_F5),
        [this] { TryInGame(); });
    file->addSeparator();
    add(file, QStringLiteral("Выход"), QKeySequence::Quit, [this] { close(); });

    QMenu* edit = menuBar()->addMenu(QStringLiteral("&Правка"));
    QAction* undo = undo_.createUndoAction(this, QStringLiteral("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, QStringLiteral("Повторить"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addAction(undo);
    edit->addAction(redo);
    edit->addSeparator();
    add(edit, QStringLiteral("Бомба"), QKeySequence(QStringLiteral("Ctrl+B")),
        [this] { ToggleBomb(); });
    add(edit, QStringLiteral("Короткий путь"), QKeySequence(QStringLiteral("Ctrl+K")),
        [this] { ToggleShortcut(); });
    add(edit, QStringLiteral("Вставить точку после выбранной"), QKeySequence(Qt::Key_Insert),
        [this] { InsertAfterSelected(); });
    add(edit, QStringLiteral("Удалить точку"), QKeySequence::Delete, [this] { DeleteSelected(); });
    add(edit, QStringLiteral("Предыдущая точка"), QKeySequence(Qt::Key_PageUp),
        [this] { Select(std::max(1, selected_ - 1)); });
    add(edit, QStringLiteral("Следующая точка"), QKeySequence(Qt::Key_PageDown),
        [this] { Select(std::min(document_.board.PointCount(), selected_ + 1)); });
    add(edit, QStringLiteral("Сдвинуть точку влево"), QKeySequence(Qt::ALT | Qt::Key_Left),
        [this] { Nudge(-1, 0); });
    add(edit, QStringLiteral("Сдвинуть точку вправо"), QKeySequence(Qt::ALT | Qt::Key_Right),
        [this] { Nudge(1, 0); });
    add(edit, QStringLiteral("Сдвинуть точку вверх"), QKeySequence(Qt::ALT | Qt::Key_Up),
        [this] { Nudge(0, -1); });
    add(edit, QStringLiteral("Сдвинуть точку вниз"), QKeySequence(Qt::ALT | Qt::Key_Down),
        [this] { Nudge(0, 1); });
}

EditState EditorWindow::State() const {
    return EditState{document_.board, document_.drawPath, document_.lineEnds};
}

void EditorWindow::SetState(const EditState& state) {
    const bool redraw = state.drawPath != document_.drawPath || state.drawPath;
    document_.board = state.board;
    document_.drawPath = state.drawPath;
    document_.lineEnds = state.lineEnds;
    selected_ = std::min(selected_, document_.board.PointCount());
    if (redraw)
        previewTimer_.start();
    Refresh();
}

void EditorWindow::Edit(const QString& what, const EditState& after, int mergeId) {
    if (after == State())
        return;
    undo_.push(new StateCommand(this, what, State(), after, mergeId));
}

void EditorWindow::Select(int point) {
    selected_ = std::clamp(point, 0, document_.board.PointCount());
    Refresh();
}

void EditorWindow::PlacePoint(QPointF at) {
    if (document_.picture.isNull())
        return;
    if (document_.board.PointCount() >= kEditorMaxPoints) {
        statusBar()->showMessage(
            QStringLiteral("Больше %1 точек на поле не бывает.").arg(kEditorMaxPoints), 5000);
        return;
    }
    EditState after = State();
    after.board.Insert(after.board.PointCount(), at);
    selected_ = after.board.PointCount();
    Edit(QStringLiteral("Точка %1").arg(selected_), after);
}

void EditorWindow::DeleteSelected() {
    if (selected_ < 1)
        return;
    EditState after = State();
    after.board.Remove(selected_);
    const int removed = selected_;
    selected_ = std::min(selected_, after.board.PointCount());
    Edit(QStringLiteral("Удалить точку %1").arg(removed), after);
}

void EditorWindow::InsertAfterSelected() {
    const int n = document_.board.PointCount();
    if (selected_ < 1 || selected_ >= n || n >= kEditorMaxPoints)
        return;
    const QPointF a = document_.board.points[std::size_t(selected_ - 1)].centre;
    const QPointF b = document_.board.points[std::size_t(selected_)].centre;
    EditState after = State();
    after.board.Insert(selected_, (a + b) / 2);
    selected_ += 1;
    Edit(QStringLiteral("Вставить точку %1").arg(selected_), after);
}

void EditorWindow::ToggleBomb() {
    EditState after = State();
    const int p = selected_;
    if (after.board.bombs.count(p) != 0) {
        after.board.bombs.erase(p);
    } else if (after.board.CanMarkBomb(p)) {
        after.board.bombs = {p};
        after.board.shortcuts.erase(p);
    } else {
        statusBar()->showMessage(QStringLiteral("Бомбой может быть любая точка, кроме старта и "
                                                "финиша."),
                                 5000);
    }
    Edit(QStringLiteral("Бомба"), after);
}

void EditorWindow::ToggleShortcut() {
    EditState after = State();
    const int p = selected_;
    if (after.board.shortcuts.count(p) != 0) {
        after.board.shortcuts.erase(p);
    } else if (after.board.CanMarkShortcut(p)) {
        after.board.shortcuts.insert(p);
        after.board.bombs.erase(p);
    } else {
        statusBar()->showMessage(QStringLiteral("Короткий путь ведёт на 4 точки вперёд: он "
                                                "возможен только с точек 1 .. N − 4."),
                                 5000);
    }
    Edit(QStringLiteral("Короткий путь"), after);
}

void EditorWindow::Nudge(int dx, int dy) {
    if (selected_ < 1)
        return;
    EditState after = State();
    after.board.points[std::size_t(selected_ - 1)].centre += QPointF(dx, dy);
    Edit(QStringLiteral("Сдвинуть точку %1").arg(selected_), after);
}

void EditorWindow::Adopt(BoardDocument document) {
    document_ = std::move(document);
    undo_.clear();
    undo_.setClean();
    selected_ = 0;
    shown_ = QImage();
    ShowSaveMessage(QString(), false);
    RefreshPreview();
}

bool EditorWindow::OpenPictureFile(const QString& path) {
    QString fault;
    std::optional<BoardDocument> document = OpenPicture(path, &fault);
    if (!document) {
        ShowSaveMessage(fault, true);
        return false;
    }
    document->drawPath = false;
    Adopt(std::move(*document));
    return true;
}

bool EditorWindow::OpenFolder(const QString& folder) {
    QString fault;
    std::optional<BoardDocument> document = OpenBoardFolder(folder, &fault);
    if (!document) {
        ShowSaveMessage(fault, true);
        return false;
    }
    Adopt(std::move(*document));
    return true;
}

bool EditorWindow::OpenPackaged(int boardNumber) {
    QString fault;
    std::optional<BoardDocument> document = OpenPackagedBoard(boardNumber, &fault);
    if (!document) {
        ShowSaveMessage(fault, true);
        return false;
    }
    Adopt(std::move(*document));
    return true;
}

bool EditorWindow::SaveTo(const QString& folder) {
    QString fault;
    const PictureFonts* fonts = fonts_ ? &*fonts_ : nullptr;
    if (!SaveBoardFolder(document_, folder, fonts, &fault)) {
        ShowSaveMessage(fault, true);
        return false;
    }
    document_.folder = QDir::cleanPath(folder);
    undo_.setClean();
    ShowSaveMessage(QStringLiteral("Сохранено в папку %1").arg(document_.folder), false);
    Refresh();
    return true;
}

bool EditorWindow::Save() {
    return SaveTo(document_.folder.isEmpty() ? NewBoardFolderFor(document_.board.name)
                                             : document_.folder);
}

bool EditorWindow::TryInGame() {
    if (!Save())
        return false;
    QProcess game;
    game.setProgram(GameProgram());
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(kBoardFolderVariable), document_.folder);
    game.setProcessEnvironment(environment);
    if (!game.startDetached()) {
        ShowSaveMessage(QStringLiteral("Игра не запустилась: %1").arg(game.program()), true);
        return false;
    }
    return true;
}

void EditorWindow::closeEvent(QCloseEvent* event) {
    if (undo_.isClean() || document_.picture.isNull()) {
        event->accept();
        return;
    }
    const QMessageBox::StandardButton answer = QMessageBox::question(
        this, QStringLiteral("Редактор полей Пелунды"),
        QStringLiteral("Поле изменено. Сохранить изменения?"),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Cancel || (answer == QMessageBox::Save && !Save()))
        event->ignore();
    else
        event->accept();
}

QString EditorWindow::SaveMessage() const {
    return saveMessage_->text();
}

void EditorWindow::ShowSaveMessage(const QString& text, bool fault) {
    saveMessage_->setText(text);
    saveMessage_->setStyleSheet(fault ? QStringLiteral("color: rgb(200, 0, 0);") : QString());
}

void EditorWindow::AskOpenPicture() {
    const QString path = QFileDialog::getOpenFileName(
        this, QStringLiteral("Картинка для нового поля"),
        QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
        QStringLiteral("Картинки (*.png *.jpg *.jpeg *.PNG *.JPG *.JPEG)"));
    if (!path.isEmpty())
        OpenPictureFile(path);
}

void EditorWindow::AskOpenFolder() {
    const QString folder =
        QFileDialog::getExistingDirectory(this, QStringLiteral("Папка поля"), UserBoardsFolder());
    if (!folder.isEmpty())
        OpenFolder(folder);
}

void EditorWindow::AskSaveTo() {
    const QString folder = QFileDialog::getExistingDirectory(
        this, QStringLiteral("Папка, куда сохранить поле"),
        document_.folder.isEmpty() ? UserBoardsFolder() : document_.folder);
    if (!folder.isEmpty())
        SaveTo(folder);
}

void EditorWindow::RefreshPreview() {
    if (document_.drawPath) {
        QString fault;
        std::optional<QImage> drawn = GamePicture(document_, fonts_ ? &*fonts_ : nullptr, &fault);
        shown_ = drawn ? std::move(*drawn) : QImage();
        if (!drawn)
            statusBar()->showMessage(fault, 5000);
    } else {
        shown_ = QImage();
    }
    Refresh();
}

void EditorWindow::Refresh() {
    const EditorBoard& board = document_.board;
    const int n = board.PointCount();
    faults_ = document_.picture.isNull() ? std::vector<EditorFault>{}
                                         : CheckEditorBoard(board, document_.picture.size());
    std::set<int> faultPoints;
    faultList_->clear();
    for (const EditorFault& fault : faults_) {
        auto* item = new QListWidgetItem(
            fault.point > 0 ? QStringLiteral("Точка %1: %2").arg(fault.point).arg(fault.text)
                            : fault.text,
            faultList_);
        item->setData(Qt::UserRole, fault.point);
        item->setForeground(QColor(200, 0, 0));
        if (fault.point > 0)
            faultPoints.insert(fault.point);
    }
    if (faults_.empty() && !document_.picture.isNull()) {
        auto* item = new QListWidgetItem(QStringLiteral("Ошибок нет: на этом поле можно играть."),
                                         faultList_);
        item->setForeground(QColor(0, 120, 0));
    }

    const bool drawnShown = document_.drawPath && !shown_.isNull();
    canvas_->Show(drawnShown ? &shown_ : &document_.picture,
                  document_.picture.isNull() ? nullptr : &board, faultPoints, selected_,
                  drawnShown);

    const QSignalBlocker blockName(name_);
    if (name_->text() != board.name)
        name_->setText(board.name);
    const QSignalBlocker blockSlider(diameter_);
    if (!document_.picture.isNull()) {
        diameter_->setMaximum(
            std::clamp(std::min(document_.picture.width(), document_.picture.height()),
                       kEditorMinDiameter, kEditorMaxDiameter));
    }
    diameter_->setValue(board.diameter);
    diameterValue_->setText(QStringLiteral("Размер фишки: %1 пикс.").arg(board.diameter));
    drawPath_->setChecked(document_.drawPath);
    lineEnds_->setCurrentIndex(document_.lineEnds == LineEnds::CrLf ? 0 : 1);

    const bool chosen = selected_ >= 1 && selected_ <= n;
    pointLabel_->setText(
        chosen ? QStringLiteral("Точка %1 из %2%3")
                     .arg(selected_)
                     .arg(n)
                     .arg(selected_ == 1   ? QStringLiteral(" — старт")
                          : selected_ == n ? QStringLiteral(" — финиш")
                                           : QString())
               : QStringLiteral("Точек на поле: %1. Щёлкните по точке, чтобы выбрать её.").arg(n));
    bomb_->setEnabled(chosen && (board.bombs.count(selected_) || board.CanMarkBomb(selected_)));
    bomb_->setChecked(chosen && board.bombs.count(selected_) != 0);
    bomb_->setText(bomb_->isChecked() ? QStringLiteral("✓ Бомба — убрать (Ctrl+B)")
                                      : QStringLiteral("Сделать бомбой (Ctrl+B)"));
    shortcut_->setEnabled(chosen &&
                          (board.shortcuts.count(selected_) || board.CanMarkShortcut(selected_)));
    shortcut_->setChecked(chosen && board.shortcuts.count(selected_) != 0);
    shortcut_->setText(
        chosen && selected_ + 4 <= n
            ? QStringLiteral("Короткий путь %1 → %2 (Ctrl+K)").arg(selected_).arg(selected_ + 4)
            : QStringLiteral("Короткий путь на 4 точки вперёд (Ctrl+K)"));
    insert_->setEnabled(chosen && selected_ < n && n < kEditorMaxPoints);
    delete_->setEnabled(chosen);
    save_->setEnabled(!document_.picture.isNull());
    try_->setEnabled(!document_.picture.isNull());

    const QString title = document_.folder.isEmpty() ? QStringLiteral("новое поле")
                                                     : QFileInfo(document_.folder).fileName();
    setWindowTitle(QStringLiteral("%1%2 — редактор полей Пелунды")
                       .arg(title, undo_.isClean() ? QString() : QStringLiteral(" *")));
}

}  // namespace pelunda
