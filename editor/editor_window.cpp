#include "editor/editor_window.h"

#include <QAction>
#include <QBoxLayout>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenuBar>
#include <QStatusBar>
#include <algorithm>

#include "editor/board_canvas.h"
#include "editor/editor_panel.h"

namespace pelunda {
namespace {

// Ctrl+Z and Ctrl+Shift+Z in the name box undo the board's edits (the name's among them), not
// the box's own typing, so that there is one undo history.
class UndoKeysToWindow : public QObject {
  public:
    using QObject::QObject;
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
            key->keyCombination() == QKeyCombination(Qt::CTRL | Qt::SHIFT, Qt::Key_Z)) {
            event->ignore();
            return true;
        }
        return false;
    }
};

constexpr int kNudgePixels = 1;
constexpr int kMoveAllPixels = 10;

// The arrow keys that move the chosen point (with Alt) or the whole path (Alt+Shift), and
// their menu items, translated when the menu is built.
struct ArrowMove {
    const char* point;
    const char* path;
    Qt::Key key;
    QPoint step;
};
const ArrowMove kArrows[] = {
    {QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть точку влево"),
     QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть весь путь влево"),
     Qt::Key_Left,
     {-1, 0}},
    {QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть точку вправо"),
     QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть весь путь вправо"),
     Qt::Key_Right,
     {1, 0}},
    {QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть точку вверх"),
     QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть весь путь вверх"),
     Qt::Key_Up,
     {0, -1}},
    {QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть точку вниз"),
     QT_TRANSLATE_NOOP("pelunda::EditorWindow", "Сдвинуть весь путь вниз"),
     Qt::Key_Down,
     {0, 1}}};

}  // namespace

EditorWindow::EditorWindow(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("EditorWindow"));
    questions_ = DialogQuestions(this);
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
    panel_ = new EditorPanel(central);
    layout->addWidget(panel_);
    setCentralWidget(central);
    panel_->NameBox()->installEventFilter(new UndoKeysToWindow(panel_->NameBox()));
    if (!fonts_)
        panel_->DisableDrawPath(fontFault);
    ConnectCanvas();
    ConnectPanel();
    BuildFileMenu();
    BuildEditMenu();
    connect(&undo_, &QUndoStack::cleanChanged, this, [this] { Refresh(); });
    // An edit makes an earlier saving message stale, a fault reported by it above all.
    connect(&undo_, &QUndoStack::indexChanged, this,
            [this] { panel_->ShowSaveMessage(QString(), EditorPanel::Tone::kPlain); });
    resize(1280, 800);
    canvas_->setFocus();
    Refresh();
}

EditorWindow::~EditorWindow() = default;

void EditorWindow::SetQuestions(std::unique_ptr<EditorQuestions> questions) {
    questions_ = std::move(questions);
}

void EditorWindow::ConnectCanvas() {
    connect(canvas_, &BoardCanvas::EmptyClicked, this, [this](QPointF at) {
        if (!document_.picture.isNull())
            Apply(PlacePoint(document_.board, at));
    });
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
        Edit(tr("Сдвинуть точку %1").arg(p), after, p);
    });
}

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
    connect(panel_, &EditorPanel::DeleteClicked, this,
            [this] { Apply(DeletePoint(document_.board, selected_)); });
    connect(panel_, &EditorPanel::DrawPathClicked, this, &EditorWindow::SetDrawPath);
    connect(panel_, &EditorPanel::LineEndsChosen, this, [this](LineEnds ends) {
        EditState after = State();
        after.lineEnds = ends;
        Edit(tr("Вид файла описания"), after, selected_);
    });
    connect(panel_, &EditorPanel::FaultChosen, this, &EditorWindow::Select);
    connect(panel_, &EditorPanel::SaveClicked, this, [this] { Save(); });
    connect(panel_, &EditorPanel::SaveToClicked, this, &EditorWindow::AskSaveTo);
    connect(panel_, &EditorPanel::TryClicked, this, [this] { TryInGame(); });
}

void EditorWindow::BuildFileMenu() {
    QMenu* file = menuBar()->addMenu(tr("&Файл"));
    const auto add = [this, file](const QString& text, const QKeySequence& keys, auto slot) {
        connect(file->addAction(text, keys), &QAction::triggered, this, slot);
    };
    add(tr("Открыть картинку…"), QKeySequence::Open, [this] { AskOpenPicture(); });
    add(tr("Открыть папку поля…"), QKeySequence(QStringLiteral("Ctrl+Shift+O")),
        [this] { AskOpenFolder(); });
    QMenu* packaged = file->addMenu(tr("Открыть поле из набора игры"));
    for (int k = 1; k <= 4; ++k) {
        connect(packaged->addAction(tr("Поле %1").arg(k)), &QAction::triggered, this,
                [this, k] { OpenPackaged(k); });
    }
    file->addSeparator();
    add(tr("Сохранить в мои поля"), QKeySequence::Save, [this] { Save(); });
    add(tr("Сохранить в папку…"), QKeySequence(QStringLiteral("Ctrl+Shift+S")),
        [this] { AskSaveTo(); });
    add(tr("Проверить в игре"), QKeySequence(Qt::Key_F5), [this] { TryInGame(); });
    file->addSeparator();
    add(tr("Выход"), QKeySequence::Quit, [this] { close(); });
}

void EditorWindow::BuildEditMenu() {
    QMenu* edit = menuBar()->addMenu(tr("&Правка"));
    QAction* undo = undo_.createUndoAction(this, tr("Отменить"));
    undo->setShortcut(QKeySequence::Undo);
    QAction* redo = undo_.createRedoAction(this, tr("Повторить"));
    redo->setShortcuts(
        {QKeySequence(QStringLiteral("Ctrl+Shift+Z")), QKeySequence(QStringLiteral("Ctrl+Y"))});
    edit->addActions({undo, redo});
    edit->addSeparator();
    const auto add = [this, edit](const QString& text, const QKeySequence& keys, auto slot) {
        connect(edit->addAction(text, keys), &QAction::triggered, this, slot);
    };
    add(tr("Бомба"), QKeySequence(QStringLiteral("Ctrl+B")),
        [this] { Apply(ToggleBomb(document_.board, selected_)); });
    add(tr("Короткий путь"), QKeySequence(QStringLiteral("Ctrl+K")),
        [this] { Apply(ToggleShortcut(document_.board, selected_)); });
    add(tr("Вставить точку после выбранной"), QKeySequence(Qt::Key_Insert),
        [this] { Apply(InsertAfter(document_.board, selected_, document_.picture.size())); });
    add(tr("Вставить точку перед стартом"), QKeySequence(Qt::SHIFT | Qt::Key_Insert),
        [this] { Apply(InsertAfter(document_.board, 0, document_.picture.size())); });
    add(tr("Удалить точку"), QKeySequence::Delete,
        [this] { Apply(DeletePoint(document_.board, selected_)); });
    add(tr("Нарисовать путь на картинке / не рисовать"), QKeySequence(QStringLiteral("Ctrl+D")),
        [this] {
            if (fonts_)
                SetDrawPath(!document_.drawPath);
        });
    add(tr("Развернуть путь (финиш станет стартом)"), QKeySequence(),
        [this] { Apply(Reverse(document_.board, selected_)); });
    add(tr("Предыдущая точка"), QKeySequence(Qt::Key_PageUp),
        [this] { Select(std::max(1, selected_ - 1)); });
    add(tr("Следующая точка"), QKeySequence(Qt::Key_PageDown),
        [this] { Select(std::min(document_.board.PointCount(), selected_ + 1)); });
    edit->addSeparator();
    for (const ArrowMove& arrow : kArrows) {
        const QPointF step(arrow.step);
        add(tr(arrow.point), QKeySequence(Qt::ALT | arrow.key), [this, step] {
            Apply(MovePoint(document_.board, selected_, step * kNudgePixels), MergeKind::kNudge,
                  selected_);
        });
        add(tr(arrow.path), QKeySequence(Qt::ALT | Qt::SHIFT | arrow.key), [this, step] {
            Apply(MoveAll(document_.board, selected_, step * kMoveAllPixels), MergeKind::kMoveAll);
        });
    }
}

void EditorWindow::SetDrawPath(bool on) {
    EditState after = State();
    after.drawPath = on;
    Edit(on ? tr("Нарисовать путь") : tr("Не рисовать путь"), after, selected_);
}

EditState EditorWindow::State() const {
    return EditState{document_.board, document_.drawPath, document_.lineEnds};
}

void EditorWindow::SetState(const EditState& state, int selected) {
    const bool redraw = state.drawPath != document_.drawPath || state.drawPath;
    document_.board = state.board;
    document_.drawPath = state.drawPath;
    document_.lineEnds = state.lineEnds;
    selected_ = std::clamp(selected, 0, document_.board.PointCount());
    if (redraw)
        previewTimer_.start();
    Refresh();
}

void EditorWindow::Edit(const QString& what, const EditState& after, int selected, MergeKind kind,
                        int key) {
    if (after == State()) {
        Select(selected);
        return;
    }
    const auto apply = [this](const EditState& state, int chosen) { SetState(state, chosen); };
    undo_.push(new StateCommand(apply, what, State(), after, selected, kind, key));
}

void EditorWindow::Apply(const EditOutcome& outcome, MergeKind kind, int key) {
    if (!outcome.refusal.isEmpty())
        statusBar()->showMessage(outcome.refusal, 5000);
    if (outcome.what.isEmpty())
        return;
    EditState after = State();
    after.board = outcome.board;
    Edit(outcome.what, after, outcome.selected, kind, key);
}

void EditorWindow::Select(int point) {
    selected_ = std::clamp(point, 0, document_.board.PointCount());
    Refresh();
}

void EditorWindow::RefreshPreview() {
    shown_ = QImage();
    if (document_.drawPath) {
        QString fault;
        std::optional<QImage> drawn = GamePicture(document_, fonts_ ? &*fonts_ : nullptr, &fault);
        if (drawn)
            shown_ = std::move(*drawn);
        else
            statusBar()->showMessage(fault, 5000);
    }
    Refresh();
}

void EditorWindow::Refresh() {
    const EditorBoard& board = document_.board;
    const bool hasPicture = !document_.picture.isNull();
    faults_ =
        hasPicture ? CheckEditorBoard(board, document_.picture.size()) : std::vector<EditorFault>{};
    std::set<int> faultPoints;
    for (const EditorFault& fault : faults_) {
        if (fault.point > 0)
            faultPoints.insert(fault.point);
    }
    const bool drawnShown = document_.drawPath && !shown_.isNull();
    canvas_->Show(drawnShown ? &shown_ : &document_.picture, hasPicture ? &board : nullptr,
                  faultPoints, selected_, drawnShown);
    PanelView view;
    view.board = &board;
    view.faults = &faults_;
    view.hasPicture = hasPicture;
    if (hasPicture) {
        view.maxDiameter =
            std::clamp(std::min(document_.picture.width(), document_.picture.height()),
                       kEditorMinDiameter, kEditorMaxDiameter);
    }
    view.selected = selected_;
    view.drawPath = document_.drawPath;
    view.lineEnds = document_.lineEnds;
    panel_->Show(view);
    // The application's display name ("Редактор полей Пелунды") is added to it by Qt.
    setWindowTitle(
        (document_.folder.isEmpty() ? tr("новое поле") : QFileInfo(document_.folder).fileName()) +
        QStringLiteral("[*]"));
    setWindowModified(!undo_.isClean());
}

QString EditorWindow::SaveMessage() const {
    return panel_->SaveMessage();
}

void EditorWindow::ShowFault(const QString& text) {
    panel_->ShowSaveMessage(text, EditorPanel::Tone::kFault);
}

}  // namespace pelunda
