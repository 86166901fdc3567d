/*
 * Builds the editor's main window and carries its edits into the document. Panel and menu handlers
 * copy the present State(), change it and pass it to Edit, or pass a computed board to Apply,
 * which ends in Edit. Edit pushes a command on the undo stack; the push, like a later undo or
 * redo, arrives in SetState, which installs the state and calls Refresh to check the board again
 * and redraw canvas, panel and title. Point numbers start at 1. chosen_ holds the chosen points
 * and selected_ the main one among them, 0 for none; choosing points makes no undo step.
 */
#include "editor/editor_window.h"

#include <QAction>
#include <QActionGroup>
#include <QBoxLayout>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QStatusBar>
#include <algorithm>

#include "editor/board_canvas.h"
#include "editor/editor_panel.h"
#include "settings/settings.h"

namespace pelunda {
namespace {

// Ctrl+Z and Ctrl+Shift+Z in the name box undo the board's edits (the name's among them), not
// the box's own typing, so that there is one undo history.
class UndoKeysToWindow : public QObject {
  public:
    using QObject::QObject;
    // Qt sends ShortcutOverride before the key press, to ask whether the focused widget wants the
    // key for itself. Other events pass through untouched, so ordinary typing reaches the box.
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        // Ctrl+Shift+Z is compared by itself because what QKeySequence::Redo stands for depends on
        // the platform, while the window's redo action lists that key explicitly.
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
            // An ignored override lets Qt go on to the window's shortcuts. Returning true keeps
            // the event from the line edit, which would otherwise accept it and undo its own
            // typing.
            event->ignore();
            return true;
        }
        return false;
    }
};

// How long a refusal stays on the status line.
constexpr int kStatusMs = 8000;

}  // namespace

// Creates the widgets first, then connects them, then builds the menus, since the handlers and
// menu items use canvas_ and panel_. The closing Refresh fills both for the first time, with
// whatever the new document holds.
EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("EditorWindow"));
    questions_ = DialogQuestions(this);
    QString fontFault;
    // Missing fonts do not stop the editor: the panel's path drawing is disabled with fontFault as
    // the reason, UpdateScene lays out nothing, and Ctrl+D does nothing.
    fonts_ = LoadPictureFonts(&fontFault);
    pictureLanguage_ = Settings().InterfaceLanguage();

    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    canvas_ = new BoardCanvas(central);
    canvas_->setObjectName(QStringLiteral("BoardCanvas"));
    layout->addWidget(canvas_, 1);
    panel_ = new EditorPanel(central);
    // On a low screen the panel scrolls; the picture keeps the rest of the window.
    auto* scroll = new QScrollArea(central);
    scroll->setObjectName(QStringLiteral("Panel_Scroll"));
    scroll->setWidget(panel_);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The scroll bar's width is added to the panel's, so that the bar has its own room when it
    // appears. With the horizontal bar switched off, a narrower area would cut the panel's edge.
    scroll->setFixedWidth(panel_->width() + scroll->verticalScrollBar()->sizeHint().width());
    layout->addWidget(scroll);
    setCentralWidget(central);
    // The status line is there from the start, one line high, so that the first message does
    // not move the picture.
    statusBar()->setSizeGripEnabled(false);
    statusBar()->setFixedHeight(statusBar()->fontMetrics().height() + 8);
    // The filter is a child of the name box, which therefore deletes it.
    panel_->NameBox()->installEventFilter(new UndoKeysToWindow(panel_->NameBox()));
    if (!fonts_)
        panel_->DisableDrawPath(fontFault);
    setAcceptDrops(true);
    ConnectCanvas();
    ConnectPanel();
    BuildFileMenu();
    BuildEditMenu();
    BuildViewMenu();
    // A push runs the command, and so SetState and Refresh, before the stack moves its index. The
    // unsaved mark set by that Refresh is still the old one; this second Refresh corrects it.
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    // An edit makes an earlier saving message stale, a fault reported by it above all.
    connect(&undo_, &QUndoStack::indexChanged, this,
            [this] { panel_->ShowSaveMessage(QString(), EditorPanel::Tone::kPlain); });
    resize(1280, 800);
    canvas_->setFocus();
    Refresh();
}

EditorWindow::~EditorWindow() = default;

// Sizes the window to at most 1280 by 800 within the screen's free area and centres it, frame
// included. For a free area of 1366 by 768 and no frame known yet, 8 by 40 is set aside, which
// leaves 1358 by 728; the window becomes 1280 by 728, 39 pixels from the left and 0 from the top.
void EditorWindow::FitScreen() {
    const QScreen* screen =
        this->screen() != nullptr ? this->screen() : QGuiApplication::primaryScreen();
    if (screen == nullptr)
        return;
    const QRect room = screen->availableGeometry();
    // The window manager's frame, where it is known already; a title bar's worth otherwise.
    const QRect frame = frameGeometry();
    const QSize decoration =
        isVisible() && frame.size() != size() ? frame.size() - size() : QSize(8, 40);
    const QSize most = room.size() - decoration;
    const QSize wanted(std::min(1280, most.width()), std::min(800, most.height()));
    // The screen's bound is applied last, so it wins over the minimum size when the two conflict.
    resize(wanted.expandedTo(minimumSizeHint()).boundedTo(most));
    move(room.left() + (room.width() - width() - decoration.width()) / 2,
         room.top() + (room.height() - height() - decoration.height()) / 2);
}

// Takes ownership of the new questions and destroys those set before, the constructor's dialogs
// included.
void EditorWindow::SetQuestions(std::unique_ptr<EditorQuestions> questions) {
    questions_ = std::move(questions);
}

// Handlers that change one field start from a full State(), so the other fields go into the undo
// step unchanged. The name and the diameter pass a merge kind of their own, which keeps their
// edits apart from other kinds.
void EditorWindow::ConnectPanel() {
    connect(panel_, &EditorPanel::NameEdited, this, [this](const QString& text) {
        EditState after = State();
        after.board.name = text;
        Edit(tr("Название"), after, selected_, MergeKind::kName);
    });
    connect(panel_, &EditorPanel::DiameterChanged, this, [this](int value) {
        EditState after = State();
        after.board.diameter = value;
        Edit(tr("Размер фишки"), after, selected_, MergeKind::kDiameter);
    });
    connect(panel_, &EditorPanel::BombClicked, this,
            [this] { Apply(ToggleBomb(document_.board, selected_)); });
    connect(panel_, &EditorPanel::ShortcutClicked, this,
            [this] { Apply(ToggleShortcut(document_.board, selected_)); });
    connect(panel_, &EditorPanel::InsertClicked, this,
            [this] { Apply(InsertAfter(document_.board, selected_, document_.picture.size())); });
    connect(panel_, &EditorPanel::DeleteClicked, this, &EditorWindow::DeleteChosen);
    connect(panel_, &EditorPanel::SpreadClicked, this,
            [this] { Apply(SpreadAlongPath(document_.board, chosen_, selected_)); });
    connect(panel_, &EditorPanel::DrawPathClicked, this, &EditorWindow::SetDrawPath);
    connect(panel_, &EditorPanel::FaultChosen, this, &EditorWindow::Select);
    connect(panel_, &EditorPanel::SaveClicked, this, [this] { Save(); });
    connect(panel_, &EditorPanel::DraftClicked, this, [this] { SaveAsDraft(); });
    connect(panel_, &EditorPanel::ShareClicked, this, &EditorWindow::AskShare);
    connect(panel_, &EditorPanel::TryClicked, this, [this] { TryInGame(); });
}

void EditorWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    const auto add = [this, file](const QString& text, const QKeySequence& keys, auto slot) {
        QAction* action = file->addAction(text, keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    add(tr("Новое поле"), QKeySequence::New, [this] { NewBoard(); });
    add(tr("Открыть картинку…"), QKeySequence::Open, [this] { AskOpenPicture(); });
    add(tr("Открыть папку поля…"), QKeySequence(QStringLiteral("Ctrl+Shift+O")),
        [this] { AskOpenFolder(); });
    add(tr("Открыть поле от коллеги (.pelunda)…"), QKeySequence(), [this] { AskOpenShared(); });
    QMenu* recent = file->addMenu(tr("Недавние поля"));
    recent->setObjectName(QStringLiteral("Recent_Menu"));
    connect(recent, &QMenu::aboutToShow, this, [this, recent] { ShowRecentMenu(recent); });
    QMenu* packaged = file->addMenu(tr("Открыть поле из набора игры"));
    for (int k = 1; k <= 4; ++k) {
        connect(packaged->addAction(tr("Поле %1").arg(k)), &QAction::triggered, this,
                [this, k] { OpenPackaged(k); });
    }
    file->addSeparator();
    add(tr("Сохранить в мои поля"), QKeySequence::Save, [this] { Save(); });
    add(tr("Сохранить как черновик"), QKeySequence(), [this] { SaveAsDraft(); });
    add(tr("Сохранить в папку…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        [this] { AskSaveTo(); });
    add(tr("Поделиться полем…"), QKeySequence(QStringLiteral("Ctrl+E")), [this] { AskShare(); });
    add(tr("Проверить в игре"), QKeySequence(Qt::Key_F5), [this] { TryInGame(); });
    file->addSeparator();
    add(tr("Заменить картинку…"), QKeySequence(), [this] { AskReplacePicture(); });
    // The description's line ends matter only to someone who edits board.txt by hand.
    QMenu* ends = file->addMenu(tr("Строки в board.txt"));
    auto* group = new QActionGroup(ends);
    const struct {
        const char* text;
        LineEnds ends;
    } choices[] = {{QT_TR_NOOP("Как у полей игры (читается везде)"), LineEnds::CrLf},
                   {QT_TR_NOOP("Как принято в Linux"), LineEnds::Lf}};
    for (const auto& choice : choices) {
        QAction* action = ends->addAction(tr(choice.text));
        action->setCheckable(true);
        action->setActionGroup(group);
        action->setData(int(choice.ends));
        // The value is captured by copy because `choices` is a local array, gone by the time the
        // item is clicked.
        connect(action, &QAction::triggered, this, [this, value = choice.ends] {
            EditState after = State();
            after.lineEnds = value;
            Edit(tr("Вид файла описания"), after, selected_);
        });
    }
    // The check marks are set each time the menu opens, since undo, redo or another document can
    // change the line ends without a click here.
    connect(ends, &QMenu::aboutToShow, this, [this, group] {
        for (QAction* action : group->actions())
            action->setChecked(action->data().toInt() == int(document_.lineEnds));
    });
    add(tr("Удалить поле…"), QKeySequence(), [this] { DeleteBoard(); });
    file->addSeparator();
    add(tr("Выход"), QKeySequence::Quit, [this] { close(); });
}

void EditorWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Правка"));
    // The stack makes these two actions itself: it enables them as steps become available and adds
    // the name of the step to their text.
    QAction* undo = undo_.createUndoAction(this, tr("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("Повторить"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addActions({undo, redo});
    edit->addSeparator();
    const auto add = [this, edit](const QString& text, QList<QKeySequence> keys, auto slot) {
        QAction* action = edit->addAction(text);
        action->setShortcuts(keys);
        connect(action, &QAction::triggered, this, slot);
        return action;
    };
    // Keys that the name box and the slider have their own use for act on the board only while
    // it has the keyboard (after a click on it).
    const auto onBoard = [this](QAction* action) {
        action->setShortcutContext(Qt::WidgetShortcut);
        canvas_->addAction(action);
    };
    add(tr("Бомба"), {QKeySequence(QStringLiteral("Ctrl+B"))},
        [this] { Apply(ToggleBomb(document_.board, selected_)); });
    add(tr("Короткий путь"), {QKeySequence(QStringLiteral("Ctrl+K"))},
        [this] { Apply(ToggleShortcut(document_.board, selected_)); });
    onBoard(add(tr("Вставить точку после выбранной"), {QKeySequence(Qt::Key_Insert)}, [this] {
        Apply(InsertAfter(document_.board, selected_, document_.picture.size()));
    }));
    onBoard(add(tr("Вставить точку перед стартом"), {QKeySequence(Qt::SHIFT | Qt::Key_Insert)},
                [this] { Apply(InsertAfter(document_.board, 0, document_.picture.size())); }));
    onBoard(add(tr("Удалить выбранные точки"),
                {QKeySequence(Qt::Key_Delete), QKeySequence(Qt::Key_Backspace)},
                [this] { DeleteChosen(); }));
    add(tr("Разложить точки по пути"), {QKeySequence(QStringLiteral("Ctrl+L"))},
        [this] { Apply(SpreadAlongPath(document_.board, chosen_, selected_)); });
    add(tr("Нарисовать путь на картинке / не рисовать"), {QKeySequence(QStringLiteral("Ctrl+D"))},
        [this] {
            // The shortcut still works when the panel's own control is disabled, so the fonts are
            // checked here too.
            if (fonts_)
                SetDrawPath(!document_.drawPath);
        });
    add(tr("Развернуть путь (финиш станет стартом)"), {QKeySequence(QStringLiteral("Ctrl+R"))},
        [this] {
            // Reversing keeps the number of points, so SetState would not drop the chosen numbers,
            // and they would then mean other points: of 10 points, number 2 becomes the former 9.
            // Only the selected point that the outcome names is chosen afterwards.
            chosen_.clear();
            Apply(Reverse(document_.board, selected_));
        });
    edit->addSeparator();
    // With nothing selected both keys go to point 1, and at either end they stay where they are.
    // On a board without points Select clamps the 1 back to 0.
    onBoard(add(tr("Предыдущая точка"), {QKeySequence(Qt::Key_PageUp)},
                [this] { Select(std::max(1, selected_ - 1)); }));
    onBoard(add(tr("Следующая точка"), {QKeySequence(Qt::Key_PageDown)},
                [this] { Select(std::min(document_.board.PointCount(), selected_ + 1)); }));
    add(tr("Выбрать все точки"), {QKeySequence::SelectAll}, [this] {
        std::set<int> all;
        for (int p = 1; p <= document_.board.PointCount(); ++p)
            all.insert(p);
        Choose(all);
    });
    onBoard(add(tr("Снять выбор"), {QKeySequence(Qt::Key_Escape)}, [this] { Select(0); }));
    BuildMoveItems(edit);
}

void EditorWindow::SetDrawPath(bool on) {
    EditState after = State();
    after.drawPath = on;
    Edit(on ? tr("Нарисовать путь") : tr("Не рисовать путь"), after, selected_);
}

// Takes the snapshot that undo steps store and Edit compares. The picture is held by pointer, so a
// step does not carry another copy of its pixels.
EditState EditorWindow::State() const {
    return EditState{document_.board, document_.drawPath, document_.lineEnds, picture_};
}

// Installs a whole state, for a new edit as well as for undo and redo. Going from 12 points to 11
// with 3 and 4 chosen and `selected` 4 leaves only 4 chosen; with the count unchanged both stay
// chosen.
void EditorWindow::SetState(const EditState& state, int selected) {
    // Points placed, inserted or deleted number the others anew: only the selected one stays
    // chosen then.
    if (state.board.PointCount() != document_.board.PointCount())
        chosen_.clear();
    document_.board = state.board;
    document_.drawPath = state.drawPath;
    document_.lineEnds = state.lineEnds;
    // Pictures are compared by pointer, not by pixels. The same pointer leaves
    // document_.pictureBytes alone, including bytes that a save has filled in; a new one replaces
    // picture, bytes and format together, so that they keep matching.
    if (state.picture && state.picture != picture_) {
        picture_ = state.picture;
        document_.picture = picture_->picture;
        document_.pictureBytes = picture_->bytes;
        document_.pictureFormat = picture_->format;
    }
    // Clamped against the new board, so this has to follow the assignment of document_.board
    // above.
    selected_ = std::clamp(selected, 0, document_.board.PointCount());
    // A chosen point that no longer exists is no longer chosen; the selected one always is.
    std::erase_if(chosen_, [this](int p) { return p > document_.board.PointCount(); });
    if (selected_ != 0)
        chosen_.insert(selected_);
    Refresh();
}

// document_ must still hold the state from before the edit, since State() is stored as the step's
// "before". That is why the end of a drag puts the old board back before it calls this.
void EditorWindow::Edit(const QString& what, const EditState& after, int selected, MergeKind kind,
                        int key) {
    // An edit that changes nothing makes no undo step and does not mark the board unsaved; it only
    // moves the selection.
    if (after == State()) {
        Select(selected);
        return;
    }
    const auto apply = [this](const EditState& state, int chosen) { SetState(state, chosen); };
    undo_.push(new StateCommand(apply, what, State(), after, selected, kind, key));
}

// An outcome may carry a refusal, a change or both. The refusal goes to the status line; an empty
// `what` means there is nothing to push, and the document stays as it is.
void EditorWindow::Apply(const EditOutcome& outcome, MergeKind kind, int key) {
    if (!outcome.refusal.isEmpty())
        ShowStatus(outcome.refusal);
    if (outcome.what.isEmpty())
        return;
    EditState after = State();
    after.board = outcome.board;
    Edit(outcome.what, after, outcome.selected, kind, key);
}

void EditorWindow::ShowStatus(const QString& text) {
    statusBar()->showMessage(text, kStatusMs);
}

QString EditorWindow::StatusLine() const {
    return statusBar()->currentMessage();
}

// Makes `point` the one chosen point, or chooses none for 0. Numbers beyond the board are clamped
// to its last point.
void EditorWindow::Select(int point) {
    selected_ = std::clamp(point, 0, document_.board.PointCount());
    chosen_.clear();
    if (selected_ != 0)
        chosen_.insert(selected_);
    Refresh();
}

// Drops numbers that are not on the board, then keeps selected_ if it is still among the chosen.
// Otherwise the lowest number takes over: with 2 and 7 left after 5 was taken out, 2 becomes the
// selected one.
void EditorWindow::Choose(std::set<int> points) {
    std::erase_if(points, [this](int p) { return p < 1 || p > document_.board.PointCount(); });
    chosen_ = std::move(points);
    if (chosen_.count(selected_) == 0)
        selected_ = chosen_.empty() ? 0 : *chosen_.begin();
    Refresh();
}

// Several points go in a single outcome, so one undo brings them all back. For a single point
// selected_ is enough, because Select and Choose keep it equal to the only chosen one.
void EditorWindow::DeleteChosen() {
    if (chosen_.size() > 1) {
        const std::set<int> gone = chosen_;
        chosen_.clear();
        Apply(DeletePoints(document_.board, gone));
        return;
    }
    Apply(DeletePoint(document_.board, selected_));
}

// Keeps scene_ as a cache of the drawn path, with sceneBoard_ as the board it was laid out for.
// Refresh runs on selection changes as well, and those must not cost a new layout.
void EditorWindow::UpdateScene() {
    const EditorBoard& board = document_.board;
    if (!document_.drawPath || !fonts_ || board.PointCount() < kEditorMinPoints ||
        document_.picture.isNull()) {
        scene_.reset();
        sceneBoard_.reset();
        sceneFault_.clear();
        return;
    }
    if (sceneBoard_ && *sceneBoard_ == board)
        return;
    // Laid out afresh for the board as it is: the points, lines and plates, no pixels. A point
    // moved leaves the numbers' size as it was.
    std::optional<double> numberSize;
    // The earlier number size is handed on only if the diameter and the number of points are both
    // unchanged; otherwise numberSize stays empty and DrawnScene gets no size to keep.
    if (scene_ && sceneBoard_ && sceneBoard_->diameter == board.diameter &&
        sceneBoard_->PointCount() == board.PointCount())
        numberSize = scene_->numberPixelSize;
    sceneFault_.clear();
    scene_ = DrawnScene(board, document_.picture.size(), *fonts_, &sceneFault_, numberSize);
    // Remembered even when the layout failed: the next Refresh then returns early with sceneFault_
    // still set, instead of trying the same board again.
    sceneBoard_ = board;
}

// Recomputes what is derived from document_ and the selection, then shows it. The order matters:
// UpdateScene sets the sceneFault_ read below, and the fault list must be complete before canvas
// and panel get it.
void EditorWindow::Refresh() {
    const EditorBoard& board = document_.board;
    const bool hasPicture = !document_.picture.isNull();
    // Without a picture the list is empty as well, so an empty faults_ alone does not mean that
    // the board is complete.
    faults_ =
        hasPicture ? CheckEditorBoard(board, document_.picture.size()) : std::vector<EditorFault>{};
    UpdateScene();
    // A path the game cannot draw makes the board a draft as any other fault does: it is listed
    // with what mends it.
    if (hasPicture && !sceneFault_.isEmpty() && faults_.empty()) {
        // Point 0 marks a fault of the whole board: it is listed in the panel, but the loop below
        // gives the canvas no point to mark for it.
        faults_.push_back(
            {0, sceneFault_ + u' ' +
                    tr("Уменьшите размер фишки, раздвиньте точки или снимите флажок «Нарисовать "
                       "путь на картинке».")});
    }
    std::set<int> faultPoints;
    for (const EditorFault& fault : faults_) {
        if (fault.point > 0)
            faultPoints.insert(fault.point);
    }
    CanvasContent content;
    content.picture = &document_.picture;
    content.board = hasPicture ? &board : nullptr;
    content.faultPoints = std::move(faultPoints);
    content.selected = selected_;
    content.chosen = chosen_;
    content.drawn = scene_ ? &*scene_ : nullptr;
    content.fonts = fonts_ ? &*fonts_ : nullptr;
    content.language = pictureLanguage_;
    canvas_->Show(std::move(content));
    PanelView view;
    view.board = &board;
    view.faults = &faults_;
    view.hasPicture = hasPicture;
    if (hasPicture) {
        // A counter may be no wider than the picture's shorter side: 300 for a picture of 1200 by
        // 300, before the editor's own limits are applied.
        view.maxDiameter =
            std::clamp(std::min(document_.picture.width(), document_.picture.height()),
                       kEditorMinDiameter, kEditorMaxDiameter);
    }
    view.selected = selected_;
    view.chosen = static_cast<int>(chosen_.size());
    view.drawPath = document_.drawPath;
    panel_->Show(view);
    // The application's display name ("Редактор полей Пелунды") is added to it by Qt.
    setWindowTitle(BoardTitle() + QStringLiteral("[*]"));
    setWindowModified(!undo_.isClean());
}

// The folder's name comes first, so a board renamed but not yet saved again keeps its old title.
// Without a folder the title is the folder name derived from the board's name.
QString EditorWindow::BoardTitle() const {
    if (!document_.folder.isEmpty())
        return QFileInfo(document_.folder).fileName();
    return FolderNameFor(document_.board.name);
}

QString EditorWindow::SaveMessage() const {
    return panel_->SaveMessage();
}

// Call this after any move of the undo stack: a change of its index clears the panel's message,
// and the fault with it. WriteTo therefore restores the clean mark before it reports a failed
// save.
void EditorWindow::ShowFault(const QString& text) {
    panel_->ShowSaveMessage(text, EditorPanel::Tone::kFault);
}

}  // namespace pelunda
