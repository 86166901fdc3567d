/*
 * Shows the stored games, the results of the selected one and the totals by team over the ticked
 * ones. Reload reads the store into games_ and fills the games table from it; the constructor
 * leaves the tables empty, so Reload must be called before there is anything to see. A change of
 * selection then leads to ShowSelectedGame and a change of a tick to ShowTotals, both of which
 * read games_ and not the store. A row number of the games table is also the index into games_,
 * and the two must be kept in step. Deleting goes to the store and reloads, while the export
 * writes games_ as it was last read.
 */
#include "views/history_window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMessageBox>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QSaveFile>
#include <QTableWidget>
#include <QVBoxLayout>

#include "engine/slot_colours.h"
#include "history/results_csv.h"
#include "history/results_file.h"
#include "history/team_totals.h"
#include "views/captions.h"
#include "widgets/looks.h"
#include "widgets/qt_texts.h"

namespace pelunda {

namespace {

// The alternate background shows because Table turns alternating rows on; the selection colours
// matter for the games table, the one that keeps its selection.
const QString kTableStyle = QStringLiteral(
    "QTableWidget { background: rgb(44, 84, 128); alternate-background-color: rgb(50, 95, 144);"
    " color: white; gridline-color: rgb(95, 140, 190); border: 1px solid white;"
    " selection-background-color: rgb(20, 45, 80); selection-color: white; }"
    "QHeaderView::section { background: rgb(34, 66, 102); color: white; border: none;"
    " border-right: 1px solid rgb(95, 140, 190); padding: 4px; }"
    "QTableCornerButton::section { background: rgb(34, 66, 102); border: none; }"
    // The header beyond its last column, where the columns end short of the table's width.
    "QHeaderView { background: rgb(34, 66, 102); }");

QLabel* Heading(const QString& text, QWidget* parent, double points) {
    auto* label = new QLabel(text, parent);
    label->setFont(MicrosoftSansSerif(points));
    UseWhiteText(label);
    return label;
}

// The headers decide the number of columns, and the rows come later with the data. Selection is by
// whole rows and one at a time, which SelectedRow relies on; the results and the totals switch it
// off after this call.
QTableWidget* Table(const QString& name, const QStringList& headers, QWidget* parent) {
    auto* table = new QTableWidget(0, static_cast<int>(headers.size()), parent);
    table->setObjectName(name);
    table->setHorizontalHeaderLabels(headers);
    table->setFont(MicrosoftSansSerif(12));
    table->horizontalHeader()->setFont(MicrosoftSansSerif(11));
    table->verticalHeader()->hide();
    table->setAlternatingRowColors(true);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setWordWrap(false);
    // The last column takes the width left over when the columns are fitted to their contents.
    table->horizontalHeader()->setStretchLastSection(true);
    table->setStyleSheet(kTableStyle);
    return table;
}

QPushButton* Button(const QString& name, const QString& caption, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    button->setFont(MicrosoftSansSerif(12));
    StyleFlatButton(button, 2);
    button->setMinimumHeight(48);
    return button;
}

// Setting the flags outright leaves out editing and ticking. Reload gives the tick back to the
// date cell alone, so the other cells cannot be ticked.
QTableWidgetItem* Cell(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
    return item;
}

// The team's colour as a swatch beside its name: white text on a light colour would not read.
QTableWidgetItem* ColourCell(const TeamResult& team) {
    // A white square of 18 by 18 with the colour filled in one pixel from each edge, 16 by 16, so
    // that a colour close to the row's blue still has a visible border.
    QPixmap swatch(18, 18);
    swatch.fill(Qt::white);
    QPainter painter(&swatch);
    painter.fillRect(swatch.rect().adjusted(1, 1, -1, -1), team.colour);
    // The painter must let go of the pixmap before the icon is made from it.
    painter.end();
    QTableWidgetItem* item = Cell(SlotColourTitle(team.colourName));
    item->setIcon(QIcon(swatch));
    return item;
}

// Every team in first place is named, so places 1, 1 and 2 give two names with a comma between
// them. With no team in first place the text is empty.
QString Winners(const GameResult& game) {
    QStringList names;
    for (const TeamResult& team : game.teams) {
        if (team.place == 1)
            names.push_back(team.name);
    }
    return names.join(QStringLiteral(", "));
}

// A name's line breaks would make a row tall; the table shows them as spaced marks.
QString OneLine(QString text) {
    return text.replace(u'\n', QStringLiteral(" ⏎ "));
}

}  // namespace

HistoryWindow::HistoryWindow(ResultsStore& store, QWidget* owner)
    : QWidget(owner, Qt::Window), store_(store) {
    setObjectName(QStringLiteral("HistoryWindow"));
    setWindowTitle(
        QCoreApplication::translate("pelunda::HistoryWindow", "Пелунда — история результатов"));
    PaintBackground(this, kDesktopColor);
    setFont(ControlWindowDefaultFont());
    resize(1200, 760);
    // DeleteSelected asks through this function and goes on only when it returns true. Closing the
    // box without an answer counts as a refusal, as "No" does.
    confirm_ = [this](const QString& question) {
        return QMessageBox::question(this, kProgramName, question) == QMessageBox::Yes;
    };

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(8);
    layout->addWidget(Heading(
        QCoreApplication::translate("pelunda::HistoryWindow", "История результатов"), this, 18));
    status_ = Heading(QString(), this, 12);
    status_->setObjectName(QStringLiteral("HistoryStatus_Label"));
    status_->setWordWrap(true);
    // The line takes no room while there is nothing to report; Reload, a failed deletion and a
    // failed export show it.
    status_->hide();
    layout->addWidget(status_);

    BuildTables(layout);
    BuildButtons(layout);

    connect(gamesTable_, &QTableWidget::itemSelectionChanged, this,
            &HistoryWindow::ShowSelectedGame);
    // The signal comes for a tick, but also for the cells that Reload puts in. Without the flag
    // the totals would be counted again and again over a table that is still being filled.
    connect(gamesTable_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_)
            ShowTotals();
    });
    connect(deleteButton_, &QPushButton::clicked, this, [this] { DeleteSelected(); });
    connect(exportButton_, &QPushButton::clicked, this, &HistoryWindow::ExportWithDialog);
}

// The games, the chosen game's results beside them, and the totals below.
void HistoryWindow::BuildTables(QVBoxLayout* layout) {
    auto* upper = new QHBoxLayout;
    auto* gamesColumn = new QVBoxLayout;
    gamesColumn->addWidget(
        Heading(QCoreApplication::translate("pelunda::HistoryWindow",
                                            "Прошедшие игры (отмеченные входят в итоги)"),
                this, 13));
    gamesTable_ = Table(QStringLiteral("HistoryGames_Table"),
                        {QCoreApplication::translate("pelunda::HistoryWindow", "Дата и время"),
                         QCoreApplication::translate("pelunda::HistoryWindow", "Поле"),
                         QCoreApplication::translate("pelunda::HistoryWindow", "Минут"),
                         QCoreApplication::translate("pelunda::HistoryWindow", "Сыграно"),
                         QCoreApplication::translate("pelunda::HistoryWindow", "Первое место")},
                        this);
    gamesColumn->addWidget(gamesTable_);
    auto* resultsColumn = new QVBoxLayout;
    resultsColumn->addWidget(
        Heading(QCoreApplication::translate("pelunda::HistoryWindow", "Результаты выбранной игры"),
                this, 13));
    resultsTable_ = Table(QStringLiteral("HistoryResults_Table"),
                          {QCoreApplication::translate("pelunda::HistoryWindow", "Место"),
                           QCoreApplication::translate("pelunda::HistoryWindow", "Команда"),
                           QCoreApplication::translate("pelunda::HistoryWindow", "Цвет"),
                           QCoreApplication::translate("pelunda::HistoryWindow", "Точка"),
                           QCoreApplication::translate("pelunda::HistoryWindow", "Финиш через")},
                          this);
    resultsTable_->setSelectionMode(QAbstractItemView::NoSelection);
    resultsColumn->addWidget(resultsTable_);
    // The stretch numbers are shares: 55 to 45 of the width here, and 3 to 2 of the height between
    // this upper part and the totals below.
    upper->addLayout(gamesColumn, 55);
    upper->addLayout(resultsColumn, 45);
    layout->addLayout(upper, 3);

    layout->addWidget(Heading(QCoreApplication::translate("pelunda::HistoryWindow",
                                                          "Итоги по командам за отмеченные игры"),
                              this, 13));
    totalsTable_ = Table(QStringLiteral("HistoryTotals_Table"),
                         {QCoreApplication::translate("pelunda::HistoryWindow", "Команда"),
                          QCoreApplication::translate("pelunda::HistoryWindow", "Игр"),
                          QCoreApplication::translate("pelunda::HistoryWindow", "Первых мест"),
                          QCoreApplication::translate("pelunda::HistoryWindow", "Сумма точек"),
                          QCoreApplication::translate("pelunda::HistoryWindow", "Среднее место")},
                         this);
    totalsTable_->setSelectionMode(QAbstractItemView::NoSelection);
    layout->addWidget(totalsTable_, 2);
}

// The delete and export buttons are kept in members because Reload enables them by whether there
// are games; the close button needs no such change and stays local.
void HistoryWindow::BuildButtons(QVBoxLayout* layout) {
    auto* buttons = new QHBoxLayout;
    deleteButton_ = Button(
        QStringLiteral("HistoryDelete_Btn"),
        QCoreApplication::translate("pelunda::HistoryWindow", "Удалить выбранную игру"), this);
    exportButton_ = Button(
        QStringLiteral("HistoryExport_Btn"),
        QCoreApplication::translate("pelunda::HistoryWindow", "Сохранить всю историю в CSV"), this);
    auto* close = Button(QStringLiteral("HistoryClose_Btn"),
                         QCoreApplication::translate("pelunda::HistoryWindow", "Закрыть"), this);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    buttons->addWidget(deleteButton_);
    buttons->addWidget(exportButton_);
    buttons->addWidget(close);
    layout->addLayout(buttons);
}

// Reads the store anew and rebuilds all three tables. Every game comes back ticked and the first
// one selected, so the host's earlier ticks and selection do not outlast a reload.
void HistoryWindow::Reload() {
    QString fault;
    // An empty fault means the reading went well. The tables are filled from whatever was returned
    // in either case, so that they never show games that games_ no longer holds.
    games_ = store_.Games(&fault);
    status_->setText(fault.isEmpty() ? QString()
                                     : QCoreApplication::translate("pelunda::HistoryWindow",
                                                                   "История не читается: %1.")
                                           .arg(fault));
    status_->setVisible(!fault.isEmpty());
    // Raised before the table is touched and lowered after the last cell is in, to keep ShowTotals
    // away from a half-filled table.
    filling_ = true;
    gamesTable_->clearContents();
    gamesTable_->setRowCount(static_cast<int>(games_.size()));
    // Row and index are the same number here, and the selection, the ticks and the deletion count
    // on it. Sorting the table by its headers would break that link.
    for (int row = 0; row < static_cast<int>(games_.size()); ++row) {
        const GameResult& game = games_[static_cast<size_t>(row)].result;
        QTableWidgetItem* date = Cell(game.startedAt.toString(QStringLiteral("dd.MM.yyyy  HH:mm")));
        // The flag makes the box answer the mouse, and the check state below makes it appear.
        date->setFlags(date->flags() | Qt::ItemIsUserCheckable);
        date->setCheckState(Qt::Checked);
        gamesTable_->setItem(row, 0, date);
        gamesTable_->setItem(row, 1, Cell(QString::number(game.board)));
        gamesTable_->setItem(row, 2, Cell(QString::number(game.minutes)));
        gamesTable_->setItem(row, 3, Cell(DurationText(game.secondsPlayed)));
        gamesTable_->setItem(row, 4, Cell(OneLine(Winners(game))));
    }
    // Fitted after the loop, since the widths are measured from the cells that are in.
    gamesTable_->resizeColumnsToContents();
    filling_ = false;
    deleteButton_->setEnabled(!games_.empty());
    exportButton_->setEnabled(!games_.empty());
    if (!games_.empty())
        gamesTable_->selectRow(0);
    // With an empty history no row is selected above, so this direct call is what clears the
    // results of the game shown before.
    ShowSelectedGame();
    // The flag held back the signals during the filling, so the totals are counted once here.
    ShowTotals();
}

// A selected row gives one item for each of its cells, all with the same row number, so the first
// is enough. Without a selection the answer is -1, which the callers must test before they index
// games_.
int HistoryWindow::SelectedRow() const {
    const QList<QTableWidgetItem*> selected = gamesTable_->selectedItems();
    return selected.isEmpty() ? -1 : selected.front()->row();
}

void HistoryWindow::ShowSelectedGame() {
    const int row = SelectedRow();
    resultsTable_->clearContents();
    // The row is measured against games_ and not against the table, because games_ is what gets
    // indexed below. With nothing selected the results table is left without rows.
    if (row < 0 || row >= static_cast<int>(games_.size())) {
        resultsTable_->setRowCount(0);
        return;
    }
    const GameResult& game = games_[static_cast<size_t>(row)].result;
    resultsTable_->setRowCount(static_cast<int>(game.teams.size()));
    // The teams keep the order in which the result holds them; nothing is sorted here.
    for (int r = 0; r < static_cast<int>(game.teams.size()); ++r) {
        const TeamResult& team = game.teams[static_cast<size_t>(r)];
        resultsTable_->setItem(r, 0, Cell(QString::number(team.place)));
        resultsTable_->setItem(r, 1, Cell(OneLine(team.name)));
        resultsTable_->setItem(r, 2, ColourCell(team));
        resultsTable_->setItem(r, 3, Cell(QString::number(team.finalPoint)));
        // A team with no finishing time gets an empty cell, which cannot be mistaken for a finish
        // after zero seconds.
        resultsTable_->setItem(
            r, 4,
            Cell(team.finishedAfterSeconds ? DurationText(*team.finishedAfterSeconds) : QString()));
    }
    resultsTable_->resizeColumnsToContents();
}

// Counts the totals from the ticks as they stand in the table. With no game ticked the list handed
// to TotalsByName is empty.
void HistoryWindow::ShowTotals() {
    // These pointers lead into games_, so they hold only until the next Reload and must not be
    // kept beyond this call.
    std::vector<const GameResult*> chosen;
    for (int row = 0; row < gamesTable_->rowCount(); ++row) {
        const QTableWidgetItem* item = gamesTable_->item(row, 0);
        // A cell that was never filled has no item, and its row is passed over.
        if (item != nullptr && item->checkState() == Qt::Checked)
            chosen.push_back(&games_[static_cast<size_t>(row)].result);
    }
    const std::vector<TeamTotal> totals = TotalsByName(chosen);
    totalsTable_->clearContents();
    totalsTable_->setRowCount(static_cast<int>(totals.size()));
    for (int r = 0; r < static_cast<int>(totals.size()); ++r) {
        const TeamTotal& total = totals[static_cast<size_t>(r)];
        totalsTable_->setItem(r, 0, Cell(OneLine(total.name)));
        totalsTable_->setItem(r, 1, Cell(QString::number(total.games)));
        totalsTable_->setItem(r, 2, Cell(QString::number(total.wins)));
        totalsTable_->setItem(r, 3, Cell(QString::number(total.pointsSum)));
        // The average place to one decimal: places 1, 2 and 2 add up to 5, and 5 over 3 games
        // reads 1.7. The cast keeps the fraction, and the division relies on a total covering at
        // least one game.
        totalsTable_->setItem(
            r, 4,
            Cell(QString::number(static_cast<double>(total.placesSum) / total.games, 'f', 1)));
    }
    totalsTable_->resizeColumnsToContents();
}

// True only when the store has deleted the game. No selection, a refusal by the host and a failure
// of the store all give false, and only the last of them is reported in the status line.
bool HistoryWindow::DeleteSelected() {
    const int row = SelectedRow();
    if (row < 0 || row >= static_cast<int>(games_.size()))
        return false;
    // This reference leads into games_, which Reload replaces, so it must not be used after the
    // call to Reload below.
    const GameResult& game = games_[static_cast<size_t>(row)].result;
    const QString question = QCoreApplication::translate("pelunda::HistoryWindow",
                                                         "Удалить из истории игру %1 на поле %2?")
                                 .arg(game.startedAt.toString(QStringLiteral("dd.MM.yyyy HH:mm")))
                                 .arg(game.board);
    if (!confirm_(question))
        return false;
    QString fault;
    // The store knows the game by its id; the row number means something only within this window.
    const bool deleted = store_.Delete(games_[static_cast<size_t>(row)].id, &fault);
    // The reload comes before the message about a failure, because it sets the status line itself
    // and would wipe the message out. It runs after a failure too, so the tables show what the
    // store holds now.
    Reload();
    if (!deleted) {
        status_->setText(
            QCoreApplication::translate("pelunda::HistoryWindow", "Игра не удалена: %1.")
                .arg(fault));
        status_->show();
    }
    return deleted;
}

// Writes the whole of games_, whether ticked or not. The fault is written only on failure, and the
// pointer must not be null.
bool HistoryWindow::ExportTo(const QString& path, QString* fault) const {
    QSaveFile file(path);
    // QSaveFile writes beside the target and puts the new file in its place at the commit, so a
    // failed write leaves an existing file as it was. The steps stop at the first one that fails,
    // and the error text is then that step's.
    if (!file.open(QIODevice::WriteOnly) || file.write(HistoryCsv(games_)) < 0 || !file.commit()) {
        *fault = file.errorString();
        return false;
    }
    return true;
}

void HistoryWindow::ExportWithDialog() {
    const QString folder = DialogStartFolder();
    QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("pelunda::HistoryWindow", "Сохранить историю"),
        folder + u'/' +
            QCoreApplication::translate("pelunda::HistoryWindow", "История Пелунды.csv"),
        kCsvFilter);
    // An empty path means that the host cancelled the dialog, which is no fault and is not
    // reported.
    if (path.isEmpty())
        return;
    // "games" becomes "games.csv", while "games.CSV" stays as typed because the case is ignored.
    if (!path.endsWith(QStringLiteral(".csv"), Qt::CaseInsensitive))
        path += QStringLiteral(".csv");
    QString fault;
    if (!ExportTo(path, &fault)) {
        // Path and fault go in with a single arg call, so a percent sign followed by a digit in
        // the path is not taken for a place to fill.
        status_->setText(
            QCoreApplication::translate("pelunda::HistoryWindow", "Файл %1 не сохранён: %2.")
                .arg(path, fault));
        status_->show();
    }
}

}  // namespace pelunda
