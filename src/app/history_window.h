// history_window.h: CHistoryDialog, the kept games listed newest first — date, board size,
// level and result — each opened in a replay window, exported to a file, a file's games
// opened, and the statistics shown; and CStatsDialog, the history's statistics as pictures.
#pragma once

#include <QAbstractTableModel>
#include <QDialog>
#include <QLabel>
#include <QTableView>
#include <filesystem>
#include <optional>
#include <string>

#include "history/record_text.h"

namespace morva {

// The games of a history's text, the newest in the first row.
class HistoryListModel : public QAbstractTableModel {
public:
    explicit HistoryListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The records found in `text`, which the model keeps.
    void SetText(std::string text);
    const FoundRecords& Found() const { return Games; }
    // The record of a row, read whole, or why it cannot be.
    ParsedRecord RecordAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    const RecordEntry& EntryAt(int row) const;

    std::string Text;
    FoundRecords Games;
};

class CHistoryDialog : public QDialog {
public:
    // The history at `path`, read at once.
    explicit CHistoryDialog(const std::filesystem::path& path, QWidget* owner = nullptr);

    HistoryListModel& Model() { return List; }
    QTableView& View() { return *Table; }
    // What the dialog says of the games shown: how many, and how many could not be read.
    QString Summary() const { return Status->text(); }

    // Opens the selected game in a replay window of its own, which it returns.
    QWidget* ReplaySelected();
    // Shows the games of a file in place of the history's.
    void ShowFile(const std::filesystem::path& path);
    void ShowStatistics();

private:
    void ExportSelected();
    void OpenFile();
    void Show(std::string text, bool read, int error, const QString& where);

    HistoryListModel List;
    QTableView* Table = nullptr;
    QLabel* Status = nullptr;
};

class CStatsDialog : public QDialog {
public:
    CStatsDialog(const std::vector<RecordEntry>& records, QWidget* owner = nullptr);
};

}  // namespace morva
