// history_window.cpp: the history's list, its buttons, and the statistics' tables and chart.
#include "app/history_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QPainter>
#include <QPolygonF>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableWidget>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>

#include "app/replay_window.h"
#include "engine/game_text.h"
#include "history/history_stats.h"
#include "platform/file_append.h"

namespace morva {
namespace {

// One argument fills both places, as %1 stands twice: 12 gives "12 x 12".
QString SizeText(int side) { return QStringLiteral("%1 x %1").arg(side); }

// The time is shown as stored, in UTC, with no change to the player's zone. The date must stay in
// the first ten characters, because the chart cuts them out for its axis.
QString DateText(int64_t seconds) {
    // "2026-12-21T06:40:12Z" shown as "2026-12-21 06:40".
    return QString::fromStdString(FormatTimestamp(seconds).substr(0, 16)).replace('T', ' ');
}

// The rate is a fraction of 1: 0.625 gives "62.5 %".
QString Percent(double rate) { return QStringLiteral("%1 %").arg(rate * 100, 0, 'f', 1); }

// Each level's colour on the chart.
const QColor LevelColours[StatsLevels] = {QColor(0, 150, 0), QColor(0, 90, 220),
                                          QColor(230, 120, 0), QColor(200, 0, 0)};

// The win rate of the last RateWindow games by date, a line a level.
class RateChart : public QWidget {
public:
    // The statistics are kept by reference and must outlive the chart. The time range comes from
    // the first and last point of each level, which relies on the points being in order of time.
    RateChart(const HistoryStats& stats, QWidget* parent) : QWidget(parent), Stats(stats) {
        setMinimumSize(480, 220);
        for (const std::vector<RatePoint>& points : Stats.RateOverTime) {
            // front() and back() may not be called on an empty vector. If every level is empty,
            // First keeps its initial INT64_MAX, which paintEvent takes as the sign that there are
            // no games.
            if (points.empty()) continue;
            First = std::min(First, points.front().When);
            Last = std::max(Last, points.back().When);
        }
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::white);
        // The margins leave room for the percentages on the left, the legend above and the dates
        // below.
        const QRect plot = rect().adjusted(48, 24, -16, -28);
        painter.setPen(QColor(200, 200, 200));
        // Lines at 0, 20 and so on up to 100 %. With a plot 168 high, the 20 % line lies 168 * 2 /
        // 10 = 33 pixels above the bottom.
        for (int tenth = 0; tenth <= 10; tenth += 2) {
            const int y = plot.bottom() - plot.height() * tenth / 10;
            painter.drawLine(plot.left(), y, plot.right(), y);
            painter.setPen(Qt::black);
            painter.drawText(QRect(0, y - 8, plot.left() - 6, 16),
                             Qt::AlignRight | Qt::AlignVCenter,
                             QStringLiteral("%1 %").arg(tenth * 10));
            // Back to grey for the next line, after the black of the label.
            painter.setPen(QColor(200, 200, 200));
        }
        painter.setPen(Qt::black);
        painter.drawRect(plot);
        // Without games the grid and frame stay, with a message inside. Going on would make
        // PlaceLines compute Last - First from the two initial extremes, which overflows.
        if (First == INT64_MAX) {
            painter.drawText(plot, Qt::AlignCenter,
                             QCoreApplication::translate("History", "まだ対局がありません"));
            return;
        }
        painter.drawText(QRect(plot.left(), plot.bottom() + 4, 200, 20), Qt::AlignLeft,
                         DateText(First).left(10));
        painter.drawText(QRect(plot.right() - 200, plot.bottom() + 4, 200, 20), Qt::AlignRight,
                         DateText(Last).left(10));
        // The statistics do not change while the chart lives, so the lines depend on the plot's
        // rectangle alone. LinesPlot starts as a null rectangle, so the first paint with games
        // places them.
        if (plot != LinesPlot) PlaceLines(plot);
        int legend = plot.left();
        for (int level = 0; level < StatsLevels; ++level) {
            if (Stats.RateOverTime[level].empty()) continue;
            painter.setPen(QPen(LevelColours[level], 2));
            painter.drawPolyline(Lines[level]);
            painter.drawText(QRect(legend, 4, 120, 16), Qt::AlignLeft, LevelName(level));
            // Levels without games are skipped before this step and leave no gap: if two levels
            // have games, their names start at 48 and 138.
            legend += 90;
        }
    }

private:
    // Each level's line on `plot`, kept until the chart's size changes. Thousands of games
    // on a few hundred pixels: a point every other pixel column, the last game of each, is
    // enough.
    void PlaceLines(const QRect& plot) {
        LinesPlot = plot;
        // At least 1, so that a single game, or several ended in the same second, does not divide
        // by zero; such points fall on the left edge.
        const double span = static_cast<double>(std::max<int64_t>(Last - First, 1));
        for (int level = 0; level < StatsLevels; ++level) {
            QPolygonF& line = Lines[level];
            line.clear();
            int lastColumn = -1;
            for (const RatePoint& point : Stats.RateOverTime[level]) {
                // With the plot's left edge at 48 and a width of 416, a game halfway through the
                // range lands at 48 + 208 = 256.
                const int x =
                    plot.left() + static_cast<int>((point.When - First) / span * plot.width());
                // The rate runs from 0 at the bottom to 1 at the top, and y grows downwards: 0.75
                // in a plot 168 high is 126 pixels above the bottom.
                const QPointF at(x, plot.bottom() - point.Rate * plot.height());
                // Two pixel columns share one point: games at x 100 and 101 both give 50, and the
                // later replaces the earlier. The first game is appended in any case, since no x /
                // 2 equals the initial -1, so back() has a point to replace.
                if (x / 2 != lastColumn)
                    line.append(at);
                else
                    line.back() = at;
                lastColumn = x / 2;
            }
        }
    }

    // Owned by CStatsDialog, which frees the statistics when it is destroyed.
    const HistoryStats& Stats;
    int64_t First = INT64_MAX;
    int64_t Last = INT64_MIN;
    QRect LinesPlot;
    QPolygonF Lines[StatsLevels];
};

// Enabled but neither selectable nor editable, for tables that are only read. The table given the
// item by setItem takes ownership of it.
QTableWidgetItem* Item(const QString& text) {
    auto* item = new QTableWidgetItem(text);
    item->setFlags(Qt::ItemIsEnabled);
    return item;
}

}  // namespace

// The reset tells attached views to drop their indexes and selection, since a row now stands for
// another game. Whoever needs a selected row must select one again, as Show does.
void HistoryListModel::SetListing(HistoryListing listing) {
    beginResetModel();
    Games = std::move(listing);
    endResetModel();
}

// The bounds are checked before IndexOf, whose unsigned subtraction would wrap for a row past the
// end. With 5 games row 0 is index 4, the newest, and row 4 is index 0.
ParsedRecord HistoryListModel::RecordAt(int row) const {
    if (row < 0 || row >= rowCount()) return {std::nullopt, "no game"};
    return Games.Parse(IndexOf(row));
}

// The model is a flat table, so a valid parent, which is a cell, has no rows beneath it.
int HistoryListModel::rowCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : static_cast<int>(Games.Count());
}

int HistoryListModel::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : 4;
}

// The cells are filled from the entry's summary, without the parse that RecordAt does. The entry
// is a local value fetched for each cell, and game refers into it, so nothing may keep that
// reference past the return.
QVariant HistoryListModel::data(const QModelIndex& index, int role) const {
    if (role != Qt::DisplayRole || !index.isValid()) return {};
    const RecordEntry entry = Games.At(IndexOf(index.row()));
    const GameRecord& game = entry.Summary;
    switch (index.column()) {
        case 0:
            return DateText(game.EndedAt);
        case 1:
            return SizeText(game.Rules.PanelSize);
        case 2:
            return LevelName(LevelOf(game));
        // The last column gives the result, followed by a mark for a hint, for an undo, or for
        // both.
        default: {
            QString result = ResultText(game);
            if (game.HintUsed) result += QCoreApplication::translate("History", "（ﾋﾝﾄ）");
            if (game.UndoUsed) result += QCoreApplication::translate("History", "（待った）");
            return result;
        }
    }
}

// The titles stand in the order of data's cases, and their number must match columnCount, as
// section indexes the array unchecked. Vertical headers are refused first, since their section is
// a row number.
QVariant HistoryListModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole || orientation != Qt::Horizontal) return {};
    const char* names[] = {MORVA_TEXT("History", "日時"), MORVA_TEXT("History", "盤"),
                           MORVA_TEXT("History", "レベル"), MORVA_TEXT("History", "結果")};
    return QCoreApplication::translate("History", names[section]);
}

// The widgets are built first, because Show at the end uses both Table and Status. The list is
// filled once here and does not follow later changes to the file.
CHistoryDialog::CHistoryDialog(const std::filesystem::path& path, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QCoreApplication::translate("History", "対局の記録"));
    auto* layout = new QVBoxLayout(this);
    Table = new QTableView(this);
    Table->setModel(&List);
    Table->setSelectionBehavior(QAbstractItemView::SelectRows);
    Table->setSelectionMode(QAbstractItemView::SingleSelection);
    Table->verticalHeader()->hide();
    Table->horizontalHeader()->setStretchLastSection(true);
    Table->setMinimumSize(460, 320);
    layout->addWidget(Table);
    Status = new QLabel(this);
    layout->addWidget(Status);
    auto* buttons = new QHBoxLayout;
    auto* replay = new QPushButton(QCoreApplication::translate("History", "再生(&P)"), this);
    auto* exportButton =
        new QPushButton(QCoreApplication::translate("History", "書き出す(&E)..."), this);
    auto* open =
        new QPushButton(QCoreApplication::translate("History", "ファイルを開く(&O)..."), this);
    auto* statistics = new QPushButton(QCoreApplication::translate("History", "統計(&S)..."), this);
    auto* close = new QPushButton(QCoreApplication::translate("History", "閉じる"), this);
    for (QPushButton* button : {replay, exportButton, open, statistics, close}) {
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    replay->setDefault(true);
    connect(replay, &QPushButton::clicked, this, [this] { ReplaySelected(); });
    // Activating a row, as by a double click or Enter, does the same as the replay button.
    connect(Table, &QTableView::activated, this, [this] { ReplaySelected(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { ExportSelected(); });
    connect(open, &QPushButton::clicked, this, [this] { OpenFile(); });
    connect(statistics, &QPushButton::clicked, this, [this] { ShowStatistics(); });
    connect(close, &QPushButton::clicked, this, &QDialog::reject);
    // With no path the dialog opens on an empty listing and reads no file.
    if (path.empty()) {
        Show({}, {});
        return;
    }
    Show(HistoryListing::OfHistory(path), QString::fromStdString(path.native()));
}

// Both the history and an opened file pass through here. The listing is moved into the model, so
// everything below must read it from there and not from the parameter.
void CHistoryDialog::Show(HistoryListing listing, const QString& where) {
    List.SetListing(std::move(listing));
    FitColumns();
    // The newest game is selected, so that replay and export have a game to work on at once.
    if (List.rowCount() > 0) Table->selectRow(0);
    const HistoryListing& games = List.Listing();
    QString summary = QCoreApplication::translate("History", "%1 局").arg(games.Count());
    if (games.Unreadable() > 0)
        summary += QCoreApplication::translate("History", "　壊れていて読めない記録：%1 件")
                       .arg(games.Unreadable());
    // A failed read replaces the count rather than adding to it, so that "0" is not taken for an
    // empty history.
    if (!games.Read()) {
        summary = QCoreApplication::translate("History", "%1 を読めませんでした：%2")
                      .arg(where, QString::fromLocal8Bit(std::strerror(games.Error())));
    }
    Status->setText(summary);
}

void CHistoryDialog::FitColumns() {
    // From the texts a column can hold rather than from its rows: measuring the rows of a
    // long history would take long, and a later row might be wider than any measured.
    std::vector<QString> texts[3] = {{DateText(0), DateText(1798761599)}, {SizeText(20)}, {}};
    // Every level's name is measured, since the widest depends on the language. The two dates and
    // the largest board stand for the other columns: DateText gives 16 characters for a date such
    // as these, and "20 x 20" is as long as a size gets.
    for (int level = 0; level < StatsLevels; ++level) texts[2].push_back(LevelName(level));
    QStyleOptionViewItem option;
    option.initFrom(Table);
    option.font = Table->font();
    option.features = QStyleOptionViewItem::HasDisplay;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    for (int column = 0; column < 3; ++column) {
        // The header's own width is the least a column gets, so that its title is not cut off. The
        // fourth column is left out because it stretches over the rest of the table.
        int width = Table->horizontalHeader()->sectionSizeHint(column);
        for (const QString& text : texts[column]) {
            option.text = text;
            // As the item delegate measures it, and the grid line beside it.
            const QSize size =
                Table->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, {}, Table);
            width = std::max(width, size.width() + 1);
        }
        Table->setColumnWidth(column, width);
    }
}

// Returns null if no row is selected or the record cannot be parsed; in the second case the player
// is told why. The list can show a game that fails here, because its cells come from the summary
// and the full parse happens now.
QWidget* CHistoryDialog::ReplaySelected() {
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return nullptr;
    const ParsedRecord parsed = List.RecordAt(rows.front().row());
    if (!parsed.Record) {
        QMessageBox::warning(
            this, windowTitle(),
            QCoreApplication::translate("History", "この記録は壊れていて再生できません：%1")
                .arg(QString::fromStdString(parsed.Problem)));
        return nullptr;
    }
    // The owner is the dialog's parent and not the dialog itself, so the replay does not go away
    // with the dialog. The window gets the record directly and needs nothing more from the list.
    auto* window = new CReplayWindow(*parsed.Record, parentWidget());
    window->show();
    return window;
}

void CHistoryDialog::ExportSelected() {
    const QModelIndexList rows = Table->selectionModel()->selectedRows();
    if (rows.isEmpty()) return;
    const ParsedRecord parsed = List.RecordAt(rows.front().row());
    if (!parsed.Record) return;
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("History", "対局の記録を書き出す"),
        QStringLiteral("morva-game.txt"));
    // An empty path means that the player cancelled, and the condition then ends before
    // ExportRecord is called.
    if (path.isEmpty() || ExportRecord(*parsed.Record, path)) return;
    QMessageBox::warning(this, windowTitle(),
                         QCoreApplication::translate("History", "書き出せませんでした：%1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

void CHistoryDialog::OpenFile() {
    const QString path = QFileDialog::getOpenFileName(
        this, QCoreApplication::translate("History", "対局の記録を開く"));
    if (!path.isEmpty()) ShowFile(path.toStdString());
}

// The file's games take the history's place in the model, so replay, export and statistics work on
// them from now on. This dialog has no way back to the history; it must be opened anew.
void CHistoryDialog::ShowFile(const std::filesystem::path& path) {
    Show(HistoryListing::OfFile(path), QString::fromStdString(path.native()));
    setWindowTitle(QCoreApplication::translate("History", "対局の記録：%1")
                       .arg(QString::fromStdString(path.filename().native())));
}

void CHistoryDialog::ShowStatistics() {
    // The statistics cover whatever is listed, the history or an opened file. exec() holds the
    // dialog until it is closed, so a local object is enough.
    CStatsDialog dialog(List.Listing(), this);
    dialog.exec();
}

// The listing is used just once, to compute the statistics; both tables and the chart are filled
// from that result.
CStatsDialog::CStatsDialog(const HistoryListing& games, QWidget* owner) : QDialog(owner) {
    setWindowTitle(QCoreApplication::translate("History", "対局の統計"));
    // The chart paints from the statistics as long as the dialog lives.
    auto* stats = new HistoryStats(StatsOf(games));
    // The statistics are on the heap because the chart refers to them after this constructor
    // returns; the dialog's destroyed signal frees them.
    connect(this, &QObject::destroyed, [stats] { delete stats; });
    auto* layout = new QVBoxLayout(this);
    auto* counts = new QTableWidget(0, 7, this);
    counts->setHorizontalHeaderLabels({QCoreApplication::translate("History", "レベル"),
                                       QCoreApplication::translate("History", "盤"),
                                       QCoreApplication::translate("History", "対局"),
                                       QCoreApplication::translate("History", "勝ち"),
                                       QCoreApplication::translate("History", "負け"),
                                       QCoreApplication::translate("History", "引き分け"),
                                       QCoreApplication::translate("History", "勝率")});
    counts->verticalHeader()->hide();
    for (int level = 0; level < StatsLevels; ++level) {
        // The table's index gives the board's side: 0, 1 and 2 stand for 12, 16 and 20. A pair of
        // level and size without games gets no row.
        for (int table = 0; table < ScoreTableCount; ++table) {
            const ResultCounts& c = stats->ByLevelAndSize[level][table];
            if (c.Games == 0) continue;
            const int row = counts->rowCount();
            counts->insertRow(row);
            const QString cells[] = {LevelName(level),          SizeText(12 + 4 * table),
                                     QString::number(c.Games),  QString::number(c.Wins),
                                     QString::number(c.Losses), QString::number(c.Draws),
                                     Percent(c.WinRate())};
            // The cells follow the order of the seven header labels, so a new column must be added
            // in the header, the cells and both counts.
            for (int column = 0; column < 7; ++column)
                counts->setItem(row, column, Item(cells[column]));
        }
    }
    // After the rows are in, since the widths are taken from the contents.
    counts->resizeColumnsToContents();
    layout->addWidget(counts);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("History", "直近 %1 局の勝率の移り変わり（レベル別）")
            .arg(RateWindow),
        this));
    // The stretch of 1 gives the chart the extra height when the dialog grows.
    layout->addWidget(new RateChart(*stats, this), 1);
    layout->addWidget(new QLabel(
        QCoreApplication::translate("History", "レベルとルールごとの最高の勝ち（ﾋﾝﾄ・待ったなし）"),
        this));
    auto* best = new QTableWidget(0, 4, this);
    best->setHorizontalHeaderLabels({QCoreApplication::translate("History", "レベル"),
                                     QCoreApplication::translate("History", "ルール"),
                                     QCoreApplication::translate("History", "最高"),
                                     QCoreApplication::translate("History", "日時")});
    best->verticalHeader()->hide();
    for (const BestWin& win : stats->Best) {
        const int row = best->rowCount();
        best->insertRow(row);
        best->setItem(row, 0, Item(LevelName(win.Level)));
        best->setItem(row, 1, Item(QString::fromStdString(win.Rules)));
        // The dice won out of the board's cells: 90 dice on 144 cells show as "90 / 144".
        best->setItem(row, 2, Item(QStringLiteral("%1 / %2").arg(win.Dice).arg(win.Cells)));
        best->setItem(row, 3, Item(DateText(win.When)));
    }
    best->resizeColumnsToContents();
    layout->addWidget(best);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The standard Close button has the reject role, so the box reports it through rejected.
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(close);
    resize(620, 640);
}

}  // namespace morva
