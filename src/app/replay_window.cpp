// replay_window.cpp: the replay's window, its texts and its keys.
#include "app/replay_window.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPixmap>
#include <QVBoxLayout>
#include <cerrno>
#include <cstring>

#include "history/record_text.h"
#include "platform/file_replace.h"
#include "platform/surface_image.h"
#include "window/record_picture.h"

namespace morva {
namespace {

// Replays a recorded game step by step in a window of its own and exports it as text. Game holds
// the record and the current step. Buttons and keys both lead to First, Back, Forward and Last,
// which move Game and then call ShowStep. ShowStep rebuilds the picture, the text and the buttons'
// states from Game alone, so any new way of moving must call it as well. The free functions put
// the record's sides and result into translated words.
QString ColourName(int colour) {
    return colour == Red ? QCoreApplication::translate("History", "赤")
                         : QCoreApplication::translate("History", "白");
}

}  // namespace

QString LevelName(int level) {
    switch (level) {
        case 0:
            return QCoreApplication::translate("History", "弱い");
        case 1:
            return QCoreApplication::translate("History", "普通");
        case 2:
            return QCoreApplication::translate("History", "強い");
        // Level 3 lands here, and so does any number outside 0 to 3, so a name always comes back.
        default:
            return QCoreApplication::translate("History", "最強");
    }
}

QString SideName(const GameRecord& record, int colour) {
    const RecordSide& side = record.Sides[colour];
    if (!side.Person)
        return QCoreApplication::translate("History", "コンピューター（%1）")
            .arg(LevelName(side.Level));
    // In a game of two people only the side of PlayerColour is called あなた; the other person is 人.
    return colour == record.PlayerColour ? QCoreApplication::translate("History", "あなた")
                                         : QCoreApplication::translate("History", "人");
}

QString ResultText(const GameRecord& record) {
    // The human's count comes first whatever the colours were: a win by 20 to 16 reads 勝ち 20 - 16.
    const QString counts =
        QStringLiteral(" %1 - %2").arg(record.Result.Human).arg(record.Result.Computer);
    switch (record.Result.Result) {
        case Outcome::Win:
            return QCoreApplication::translate("History", "勝ち") + counts;
        case Outcome::Lose:
            return QCoreApplication::translate("History", "負け") + counts;
        case Outcome::Draw:
            break;
    }
    return QCoreApplication::translate("History", "引き分け") + counts;
}

bool ExportRecord(const GameRecord& record, const QString& path) {
    return ReplaceFile(path.toStdString(), FormatRecord(record));
}

CReplayWindow::CReplayWindow(GameRecord record, QWidget* owner)
    : QWidget(owner, Qt::Window), Game(std::move(record)) {
    // The window deletes itself when closed, so it must be created with new, and a pointer kept to
    // it is dead after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QCoreApplication::translate("History", "対局の再生"));
    auto* layout = new QVBoxLayout(this);
    Heading = new QLabel(this);
    layout->addWidget(Heading);
    Board = new QLabel(this);
    layout->addWidget(Board, 0, Qt::AlignHCenter);
    Info = new QLabel(this);
    // Room for three lines is held from the start, since ShowStep writes two lines before the
    // first move and three after one; the layout then stays still between them.
    Info->setMinimumHeight(Info->fontMetrics().height() * 3);
    layout->addWidget(Info);
    auto* buttons = new QHBoxLayout;
    FirstButton = new QPushButton(QCoreApplication::translate("History", "|◀ 最初"), this);
    BackButton = new QPushButton(QCoreApplication::translate("History", "◀ 戻る"), this);
    ForwardButton = new QPushButton(QCoreApplication::translate("History", "進む ▶"), this);
    LastButton = new QPushButton(QCoreApplication::translate("History", "最後 ▶|"), this);
    auto* exportButton =
        new QPushButton(QCoreApplication::translate("History", "書き出す(&E)..."), this);
    for (QPushButton* button : {FirstButton, BackButton, ForwardButton, LastButton, exportButton}) {
        // The arrows and Home and End stay the window's, whichever button was pressed.
        button->setFocusPolicy(Qt::NoFocus);
        buttons->addWidget(button);
    }
    layout->addLayout(buttons);
    connect(FirstButton, &QPushButton::clicked, this, [this] { First(); });
    connect(BackButton, &QPushButton::clicked, this, [this] { Back(); });
    connect(ForwardButton, &QPushButton::clicked, this, [this] { Forward(); });
    connect(LastButton, &QPushButton::clicked, this, [this] { Last(); });
    connect(exportButton, &QPushButton::clicked, this, [this] { Export(); });
    // The buttons take no focus, so the window itself must accept it for keyPressEvent to receive
    // the keys.
    setFocusPolicy(Qt::StrongFocus);

    // The record parameter was moved into Game by the initialiser list, so the heading must read
    // it from there.
    const GameRecord& game = Game.Record();
    // %2 appears twice, so a size of 6 gives 6 x 6. The five texts go in through one arg call,
    // which fills them in a single pass: a percent sign inside one of them is not taken for a
    // place to fill.
    Heading->setText(QCoreApplication::translate("History", "%1　%2 x %2　%3：%4　%5：%6　%7")
                         .arg(QString::fromStdString(FormatTimestamp(game.EndedAt)))
                         .arg(game.Rules.PanelSize)
                         .arg(ColourName(White), SideName(game, White), ColourName(Red),
                              SideName(game, Red), ResultText(game)));
    // This comes last because it writes to the labels and the four step buttons, which must exist
    // by then.
    ShowStep();
}

void CReplayWindow::First() {
    Game.First();
    ShowStep();
}

void CReplayWindow::Back() {
    Game.Back();
    ShowStep();
}

void CReplayWindow::Forward() {
    Game.Forward();
    ShowStep();
}

void CReplayWindow::Last() {
    Game.Last();
    ShowStep();
}

void CReplayWindow::Export() {
    const QString path = QFileDialog::getSaveFileName(
        this, QCoreApplication::translate("History", "対局の記録を書き出す"),
        QStringLiteral("morva-game.txt"));
    // An empty path means that the file dialog was cancelled; the test comes first so that nothing
    // is written then. Cancelling and success both return without a message.
    if (path.isEmpty() || ExportRecord(Game.Record(), path)) return;
    QMessageBox::warning(this, windowTitle(),
                         QCoreApplication::translate("History", "書き出せませんでした：%1")
                             .arg(QString::fromLocal8Bit(std::strerror(errno))));
}

// Keys do not pass through the buttons: at step 0 Left still calls Back although BackButton is
// disabled, so stopping at either end is left to Game.
void CReplayWindow::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Home:
            First();
            return;
        case Qt::Key_Left:
            Back();
            return;
        case Qt::Key_Right:
            Forward();
            return;
        case Qt::Key_End:
            Last();
            return;
        default:
            QWidget::keyPressEvent(event);
    }
}

void CReplayWindow::ShowStep() {
    const GameRecord& game = Game.Record();
    const int side = game.Rules.PanelSize;
    // Null stands for the start of the game, before any move: no target is then handed to the
    // drawing, and the text says 対局の始まり.
    const RecordedMove* move = Game.Move();
    const std::vector<Cell> turned = Game.Turned();
    Board->setPixmap(QPixmap::fromImage(SurfaceImage(DrawRecordBoard(
        Game.Board(), side, move ? std::optional<Cell>(move->Target) : std::nullopt, turned))));
    QString text = QCoreApplication::translate("History", "%1 手目 / %2 手")
                       .arg(Game.Step())
                       .arg(game.Moves.size());
    if (move == nullptr) {
        text += '\n' + QCoreApplication::translate("History", "対局の始まり");
    } else {
        // Cells and the die's top count from 0 in the record and from 1 on screen: X 0, Y 2 and
        // Top 5 are shown as (1, 3) and 6.
        text += '\n' + QCoreApplication::translate("History", "%1・%2 の手：(%3, %4) に %5 の目")
                           .arg(ColourName(move->Colour), SideName(game, move->Colour))
                           .arg(move->Target.X + 1)
                           .arg(move->Target.Y + 1)
                           .arg(move->Placed.Top() + 1);
        text += '\n' + QCoreApplication::translate("History", "取った数：%1").arg(move->Turned);
    }
    // The problem is told only at the last step that can be reached. If LastStep is 12 in a record
    // of 30 moves, steps 0 to 11 stay silent and the message appears under 12 手目 / 30 手.
    if (!Game.Problem().empty() && Game.Step() == Game.LastStep()) {
        text += '\n' +
                QCoreApplication::translate("History", "この記録はここから先が正しくありません：%1")
                    .arg(QString::fromStdString(Game.Problem()));
    }
    Info->setText(text);
    FirstButton->setEnabled(Game.Step() > 0);
    BackButton->setEnabled(Game.Step() > 0);
    // The limit is LastStep and not the number of moves, which can be larger when the record has a
    // problem. When LastStep is 0, all four step buttons are disabled.
    ForwardButton->setEnabled(Game.Step() < Game.LastStep());
    LastButton->setEnabled(Game.Step() < Game.LastStep());
}

}  // namespace morva
