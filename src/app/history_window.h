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

#include "history/history_listing.h"

namespace morva {

// The games of a history or a file, the newest in the first row.
class HistoryListModel : public QAbstractTableModel {
public:
    explicit HistoryListModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}

    // The games listed, which the model keeps.
    void SetListing(HistoryListing listing);
    const HistoryListing& Listing() const { return Games; }
    // The record of a row, read whole, or why it cannot be.
    ParsedRecord RecordAt(int row) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    size_t IndexOf(int row) const { return Games.Count() - 1 - static_cast<size_t>(row); }

    HistoryListing Games;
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
    void Show(HistoryListing listing, const QString& where);
    void FitColumns();

    HistoryListModel List;
    QTableView* Table = nullptr;
    QLabel* Status = nullptr;
};

class CStatsDialog : public QDialog {
public:
    CStatsDialog(const HistoryListing& games, QWidget* owner = nullptr);
};

}  // namespace morva
