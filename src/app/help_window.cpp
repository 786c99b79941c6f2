// help_window.cpp: the help text and its window.
#include "app/help_window.h"

#include <QCoreApplication>
#include <QHideEvent>
#include <QTextBrowser>
#include <QTextDocument>
#include <QVBoxLayout>

#include "app/app_icon.h"
#include "app/help_figures.h"
#include "platform/dialog_builder.h"

namespace morva {

// The whole Japanese text, line breaks included, is the key by which a translation is found, so
// any edit here needs the same edit in the translations' source. The line breaks are removed after
// the lookup and so from a translation too: one whose words are parted by spaces must keep a space
// at each line's end.
QString HelpText() {
    // Lines are joined without a space: a line break inside Japanese text is no word gap.
    return QCoreApplication::translate("HelpWindow", R"(
<h2>MORVA の遊び方</h2>
<p>あなた（人間）とコンピュータが、12×12、16×16 または 20×20 マスの盤にサイコロを
1 個ずつ交互に置いていきます。盤がすべて埋まったとき、あなたのサイコロが盤の半分より
多ければあなたの勝ち、少なければ負け、ちょうど半分なら引き分けです。</p>

<h3>サイコロ</h3>
<p>サイコロの各面には 1 から 6 個の矢印が描かれています。矢印の数がその面の数で、
サイコロを取り合うときに使うのは上の面の数だけです。矢印の向きは、サイコロが
転がるときの向きを決めます。盤の上では上の面だけが見えます。盤のサイコロの上で
マウスの左ボタンを押している間は、そのサイコロの 6 面が左側の「&lt; チェック &gt;」の
枠に表示されます。</p>

<h3>置き方</h3>
<p>空いているマスをクリックすると、あなたの次のサイコロがそこに置かれます。
次のサイコロは左上のパネルに展開図で表示されます（中央の黄色い枠が上の面です）。
あなたが置くときには、次の三つのルールがあります。</p>
<ol>
<li>ゲームの最初の 1 個は、盤の四隅には置けません。</li>
<li>すでに盤にあるサイコロ（色はどちらでもかまいません）に、縦・横・斜めのどれかで
隣り合うマスにしか置けません。盤が空のときの最初の 1 個は別です。</li>
<li>相手のサイコロを取れるマスが一つでもあるときは、取れないマスには置けません。
この判定には、次のサイコロを今の向きのまま使います。</li>
</ol>
<p>ルールに合わないマスをクリックすると、理由が表示され、もう一度選び直せます。
コンピュータはこのルールに縛られません。</p>

<h3>取り方</h3>
<p>置いたサイコロから上下左右の 4 方向を見て、相手のサイコロが 1 個以上並び、
その先を上の面の数が同じ自分のサイコロがふさいでいれば、間に挟まれた相手の
サイコロはすべて自分のものになります。</p>
<p><b>回転</b>：設定の「取ったｻｲｺﾛ」が「回転する」のときは、取ったサイコロが
1 個ずつ、上の面の矢印の向きに 4 分の 1 回転転がります。そのため上の面の数が変わります。</p>
<p><b>連鎖</b>：設定の「連鎖」が「連鎖する」のときは、取ったサイコロがそれぞれ、
取られた列と直角の 2 方向で、同じように相手のサイコロを取ります。</p>

<h3>次のサイコロを回す</h3>
<p>設定の「次ｻｲｺﾛの回転」によって、置く前に次のサイコロの向きを変えられます。</p>
<ul>
<li>回転なし：向きは変えられません。</li>
<li>左右回転のみ：パネルの左右のボタンで、サイコロを縦の軸のまわりに回せます。</li>
<li>自由：左右のボタンに加えて、赤い枠の側面をクリックすると、その面が上になるように
サイコロを倒せます。</li>
</ul>

<h3>コンピュータの番</h3>
<p>コンピュータは置くマスを黄色く点滅させてから、そこにサイコロを置きます。
待ち時間を設定すると、その秒数だけ待ちバーが伸びてからコンピュータが考え始めます。
コンピュータの番の間は、盤と次のサイコロのパネルはクリックを受け付けません。</p>

<h3>設定（設定(S)、Alt+S）</h3>
<ul>
<li>ﾏｽ目の数：盤の大きさ（12×12、16×16、20×20）。</li>
<li>ｹﾞｰﾑの開始：標準（中央に 4 個置いて始める）またはﾌﾘｰｽﾀｲﾙ（空の盤から始める）。</li>
<li>先攻・後攻：あなたが先に置くか、コンピュータが先か、ゲームごとにﾗﾝﾀﾞﾑか。</li>
<li>人間のｻｲｺﾛ：あなたのサイコロの色（白または赤）。</li>
<li>ｺﾝﾋﾟｭｰﾀの強さ：弱い、普通、強い、最強（先の手を読んで打ちます）。</li>
<li>次ｻｲｺﾛの回転：上の「次のサイコロを回す」を見てください。</li>
<li>取ったｻｲｺﾛ、連鎖：上の「取り方」を見てください。</li>
<li>ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間：0 から 99 秒。</li>
</ul>
<p>「新しい設定でNew Game」を押すと、新しい設定ですぐに新しいゲームが始まります。
「ｷｬﾝｾﾙ」では何も変わらず、今のゲームが続きます。</p>

<h3>スコア（スコア(R)、Alt+R）</h3>
<p>対戦数、勝ち、負け、引き分けの数と、盤の大きさごとに勝ったゲームの上位 10 位
（あなたの数 / コンピュータの数）を表示します。「クリアする」で、確かめてから記録をすべて消します。
消した記録は、情報パネルの対戦成績にもすぐに表れます。
設定と記録は、ゲームが終わるたび、設定を変えたときや記録を消したとき、そして終了時に MORVA.INI に保存されます。</p>

<h3>元に戻す（ｵﾌﾟｼｮﾝ(O) の 元に戻す(U)、Ctrl+Z）</h3>
<p>あなたの番に、あなたが最後に置いたサイコロとコンピュータがそれに返した 1 個を取り消し、
盤と次のサイコロ（回した向きのまま）をその手の前に戻します。続けて使えば、ゲームの最初まで
戻せます。コンピュータの番の間と、勝敗が出て新しいゲームが始まった後は戻せません。
戻したゲームは対戦成績に数えますが、スコアの上位 10 位には入らず、情報パネルに「待った」と
表示されます。</p>

<h3>終わっていないゲームを続ける</h3>
<p>オプションの「終了時のゲームを続ける」をオンにすると、終わっていないゲームが 1 手ごとと
終了時に options.ini と同じフォルダの unfinished-game.txt に保存され、次の起動でその続きから
始まります。元に戻せる手も一緒に保存されます。壊れたファイルや、MORVA.INI の今の設定と違う設定で始めたゲームは使わずに名前の
後ろに .bad を付けて残し、新しいゲームを始めます。</p>

<h3>詳細設定（ｵﾌﾟｼｮﾝ(O) の 詳細設定(P)...）</h3>
<p>遊びを助ける表示と、動きの速さと、言語を選べます。「OK」で選んだものがすぐに使われ、
次に起動したときも同じになります。「ｷｬﾝｾﾙ」では何も変わりません。</p>
<ul>
<li>置ける場所を表示：あなたの番の間、次のサイコロを今の向きのまま置けるマスの
真ん中に、水色の小さな点が付きます。次のサイコロを回したり倒したりするたびに、
点も付け直されます。</li>
<li>返せるサイコロを表示：空いているマスにマウス（またはキーのカーソル）を合わせると、
そこに置いたときに取れる相手のサイコロが、あなたの色の枠で囲まれます。
置いた列で取れるサイコロは太い枠、連鎖で取れるサイコロは点線の枠です。
取れる数は左下の待ち時間の行に「返せるｻｲｺﾛ」として表示され、ルールで置けない
マスでは、その理由が表示されます。</li>
<li>赤いサイコロを縁取る：赤いサイコロの黒い縁の内側に白い輪が付き、赤と緑の見分けにくい目にも、
赤いサイコロが緑の盤からはっきり浮かびます。</li>
<li>終了時のゲームを続ける：終了したときのゲームを、次に起動したときに続けます。</li>
<li>対局を捨てる前に確認する：あなたが 1 個以上置いて、まだ終わっていないゲームを、
新しいゲーム、終了、設定の「新しい設定でNew Game」で捨てる前に確かめます。「終了時のゲームを続ける」が
オンのときは、終了してもゲームは残るので確かめません。</li>
<li>返す動きと点滅：「速い」にすると、取ったサイコロが変わる間の待ちと、コンピュータが
置くマスの点滅が 4 分の 1 の長さになります。「標準」はいつもの速さです。</li>
<li>言語 / Language：メニュー、ダイアログ、パネルとこのヘルプを英語（English）で表示します。
起動時に --lang ja または --lang en を付けると、その回だけ言語を選べます。</li>
<li>対戦相手：「コンピュータ」はいつものコンピュータとの対戦です。「人間 (二人で対戦)」では、
一台のコンピュータで二人が白と赤を受け持ち、交代で置きます。どちらもあなたと同じルール
（最初のサイコロは隅に置けない、ほかのサイコロに接する、取れるなら取る）で置き、それぞれ自分の
次のサイコロを持ちます。次のサイコロのパネルと情報パネルには、置く番の色が表示されます。
元に戻すは 1 手ずつ戻し、ﾋﾝﾄは置く番の人に出ます。「コンピュータ同士」では、コンピュータが
白と赤の両方を受け持ち、設定の待ち時間と点滅で一人で対戦します。白の強さは「白の強さ」で、
赤の強さは設定の難易度で選びます。キーかクリックで一時停止し、もう一度で続きます。
メニューのコマンドでも止まります。どちらの対戦も対戦成績とスコアには入らず、勝敗判定は
「白の勝ち 80 対 64」のように勝った色と両方の数を示します。対戦相手を変えて「OK」を押すと、
新しいゲームが始まります。</li>
</ul>
<p>コンピュータの番の間は、点も枠も表示されません。</p>

<h3>キーで遊ぶ</h3>
<ul>
<li>矢印キー：盤の上のカーソル（黄色い枠）を動かします。</li>
<li>Space、Enter：カーソルのマスに次のサイコロを置きます。クリックと同じルールです。</li>
<li>Q、E：次のサイコロを左、右に回します（「左右回転のみ」と「自由」のとき）。</li>
<li>W、A、S、D：次のサイコロを上、左、下、右の面が上になるように倒します（「自由」のとき）。</li>
</ul>
<p>コンピュータの番の間は、これらのキーは何もしません。</p>

<h3>キー</h3>
<ul>
<li>Alt+X：終了</li>
<li>Alt+N：新しいゲーム（今のゲームは数えません）</li>
<li>Alt+R：スコア</li>
<li>Alt+S：設定</li>
<li>Alt+A：バージョン情報</li>
<li>Alt+H、F1：このヘルプ（Esc で閉じます）</li>
<li>Alt+O：オプション（ﾋﾝﾄ、元に戻す、詳細設定）</li>
<li>Ctrl+T：ﾋﾝﾄ（あなたの番に、よい手のマスが点滅し、次のサイコロがその向きに回ります。ﾋﾝﾄを使ったゲームはスコアの上位 10 位に入りません）</li>
<li>Ctrl+Z：元に戻す</li>
<li>Ctrl++、Ctrl+-、Ctrl+0：盤の拡大、縮小、画面に合わせた大きさ</li>
</ul>
)")
        .remove(QChar(u'\n'));
}

// The text is set first, then the base size, and the width is fitted last. No zoom has been given
// yet, so the figures are drawn at FigureZoom's initial 1 until SetFigureZoom is called.
HelpWindow::HelpWindow(QWidget* owner) : QDialog(owner), HelpBrowser(new QTextBrowser(this)) {
    setWindowIcon(AppIcon());
    QFont font(DialogFontFamily("ＭＳ Ｐゴシック"));
    font.setPointSize(10);
    setFont(font);
    ShowText();
    // A click on a link then loads nothing, so the help stays in the browser.
    HelpBrowser->setOpenLinks(false);
    HelpBrowser->document()->setDocumentMargin(12);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(HelpBrowser);
    // This must come before FitFigures, which compares with the present width; afterwards it would
    // undo the widening.
    resize(520, 560);
    FitFigures();
}

// Call this again after a change of language: title, text and captions are all looked up anew. The
// figures are drawn again too, and each new image takes the place of the one stored under the same
// URL.
void HelpWindow::ShowText() {
    setWindowTitle(QCoreApplication::translate("HelpWindow", "MORVA ﾍﾙﾌﾟ"));
    const QString figures =
        AddRuleFigures(*HelpBrowser->document(), FigureZoom, devicePixelRatioF());
    // The figures' section is appended to the text and set with it in one call, since setHtml
    // replaces the whole content.
    HelpBrowser->setHtml(HelpText() + figures);
}

// An unchanged zoom returns early, which spares drawing every figure and laying out the whole text
// again. Otherwise the new zoom is stored first, because both FitFigures and ShowText read it from
// the field.
void HelpWindow::SetFigureZoom(int zoom) {
    if (zoom == FigureZoom) return;
    FigureZoom = zoom;
    FitFigures();
    ShowText();
}

// The figure's width is in device pixels and the window's is not, hence the division. Of the 60
// added, the document's margin of 12 on both sides takes 24, which leaves 36 for the scroll bar
// and frame. A figure of 700 device pixels needs 760 at a ratio of 1, but 410 at a ratio of 2,
// which fits in the initial 520.
void HelpWindow::FitFigures() {
    // The widest figure beside the text's margins and the scroll bar.
    const int needed = static_cast<int>(WidestRuleFigure(FigureZoom) / devicePixelRatioF()) + 60;
    // The window is widened but not narrowed, so a smaller zoom keeps the width it has, including
    // one the player has set.
    if (needed > width()) resize(needed, height());
}

// Closing by Escape hides the dialog from within the program and so gives the keyboard back to the
// owner. A spontaneous event comes from the window system, as when the window is minimized, and
// must not move the focus.
void HelpWindow::hideEvent(QHideEvent* event) {
    QDialog::hideEvent(event);
    // The game's window takes the keyboard back, with or without a window manager.
    if (parentWidget() != nullptr && !event->spontaneous()) parentWidget()->activateWindow();
}

// show() does not block, so the game goes on beside the help. For a window already open it changes
// nothing, and the next two calls bring it to the front. The focus goes to the browser so that the
// arrow and page keys scroll the text at once.
void HelpWindow::Open() {
    show();
    raise();
    activateWindow();
    HelpBrowser->setFocus(Qt::OtherFocusReason);
}

}  // namespace morva
