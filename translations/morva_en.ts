<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="ja">
<context>
    <name>AboutDialog</name>
    <message>
        <source>Copyright (C) MORVA 開発チーム</source>
        <translation>Copyright (C) the MORVA developers</translation>
    </message>
    <message>
        <source>ご意見・不具合のご報告は
MORVA 開発チームの
課題一覧までお寄せください。</source>
        <translation>Please send comments and bug
reports to the issue list of
the MORVA developers.</translation>
    </message>
    <message>
        <source>MORVAのﾊﾞｰｼﾞｮﾝ情報</source>
        <translation>About MORVA</translation>
    </message>
</context>
<context>
    <name>BoardAccessible</name>
    <message>
        <source>盤面</source>
        <translation>board</translation>
    </message>
    <message>
        <source>列 %1</source>
        <translation>column %1</translation>
    </message>
    <message>
        <source>行 %1</source>
        <translation>row %1</translation>
    </message>
</context>
<context>
    <name>GameApp</name>
    <message>
        <source>続きのゲームは別のウィンドウが保存しています。
このウィンドウのゲームは保存されません。</source>
        <translation>Another MORVA window keeps its unfinished game.
This window&apos;s games are not kept for next time.</translation>
    </message>
    <message>
        <source>続きのゲームは読めなかったので、新しいゲームを始めます。
ファイルは次の名前で残しました:
%1</source>
        <translation>The unfinished game could not be read, so a new game begins.
Its file was kept as:
%1</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>MORVA ﾍﾙﾌﾟ</source>
        <translation>MORVA Help</translation>
    </message>
    <message>
        <source>
&lt;h2&gt;MORVA の遊び方&lt;/h2&gt;
&lt;p&gt;あなた（人間）とコンピュータが、12×12、16×16 または 20×20 マスの盤にサイコロを
1 個ずつ交互に置いていきます。盤がすべて埋まったとき、あなたのサイコロが盤の半分より
多ければあなたの勝ち、少なければ負け、ちょうど半分なら引き分けです。&lt;/p&gt;

&lt;h3&gt;サイコロ&lt;/h3&gt;
&lt;p&gt;サイコロの各面には 1 から 6 個の矢印が描かれています。矢印の数がその面の数で、
サイコロを取り合うときに使うのは上の面の数だけです。矢印の向きは、サイコロが
転がるときの向きを決めます。盤の上では上の面だけが見えます。盤のサイコロの上で
マウスの左ボタンを押している間は、そのサイコロの 6 面が左側の「&amp;lt; チェック &amp;gt;」の
枠に表示されます。&lt;/p&gt;

&lt;h3&gt;置き方&lt;/h3&gt;
&lt;p&gt;空いているマスをクリックすると、あなたの次のサイコロがそこに置かれます。
次のサイコロは左上のパネルに展開図で表示されます（中央の黄色い枠が上の面です）。
あなたが置くときには、次の三つのルールがあります。&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;ゲームの最初の 1 個は、盤の四隅には置けません。&lt;/li&gt;
&lt;li&gt;すでに盤にあるサイコロ（色はどちらでもかまいません）に、縦・横・斜めのどれかで
隣り合うマスにしか置けません。盤が空のときの最初の 1 個は別です。&lt;/li&gt;
&lt;li&gt;相手のサイコロを取れるマスが一つでもあるときは、取れないマスには置けません。
この判定には、次のサイコロを今の向きのまま使います。&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;ルールに合わないマスをクリックすると、理由が表示され、もう一度選び直せます。
コンピュータはこのルールに縛られません。&lt;/p&gt;

&lt;h3&gt;取り方&lt;/h3&gt;
&lt;p&gt;置いたサイコロから上下左右の 4 方向を見て、相手のサイコロが 1 個以上並び、
その先を上の面の数が同じ自分のサイコロがふさいでいれば、間に挟まれた相手の
サイコロはすべて自分のものになります。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;回転&lt;/b&gt;：設定の「取ったｻｲｺﾛ」が「回転する」のときは、取ったサイコロが
1 個ずつ、上の面の矢印の向きに 4 分の 1 回転転がります。そのため上の面の数が変わります。&lt;/p&gt;
&lt;p&gt;&lt;b&gt;連鎖&lt;/b&gt;：設定の「連鎖」が「連鎖する」のときは、取ったサイコロがそれぞれ、
取られた列と直角の 2 方向で、同じように相手のサイコロを取ります。&lt;/p&gt;

&lt;h3&gt;次のサイコロを回す&lt;/h3&gt;
&lt;p&gt;設定の「次ｻｲｺﾛの回転」によって、置く前に次のサイコロの向きを変えられます。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;回転なし：向きは変えられません。&lt;/li&gt;
&lt;li&gt;左右回転のみ：パネルの左右のボタンで、サイコロを縦の軸のまわりに回せます。&lt;/li&gt;
&lt;li&gt;自由：左右のボタンに加えて、赤い枠の側面をクリックすると、その面が上になるように
サイコロを倒せます。&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;コンピュータの番&lt;/h3&gt;
&lt;p&gt;コンピュータは置くマスを黄色く点滅させてから、そこにサイコロを置きます。
待ち時間を設定すると、その秒数だけ待ちバーが伸びてからコンピュータが考え始めます。
コンピュータの番の間は、盤と次のサイコロのパネルはクリックを受け付けません。&lt;/p&gt;

&lt;h3&gt;設定（設定(S)、Alt+S）&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;ﾏｽ目の数：盤の大きさ（12×12、16×16、20×20）。&lt;/li&gt;
&lt;li&gt;ｹﾞｰﾑの開始：標準（中央に 4 個置いて始める）またはﾌﾘｰｽﾀｲﾙ（空の盤から始める）。&lt;/li&gt;
&lt;li&gt;先攻・後攻：あなたが先に置くか、コンピュータが先か、ゲームごとにﾗﾝﾀﾞﾑか。&lt;/li&gt;
&lt;li&gt;人間のｻｲｺﾛ：あなたのサイコロの色（白または赤）。&lt;/li&gt;
&lt;li&gt;ｺﾝﾋﾟｭｰﾀの強さ：弱い、普通、強い、最強（先の手を読んで打ちます）。&lt;/li&gt;
&lt;li&gt;次ｻｲｺﾛの回転：上の「次のサイコロを回す」を見てください。&lt;/li&gt;
&lt;li&gt;取ったｻｲｺﾛ、連鎖：上の「取り方」を見てください。&lt;/li&gt;
&lt;li&gt;ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間：0 から 99 秒。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;「新しい設定でNew Game」を押すと、新しい設定ですぐに新しいゲームが始まります。
「ｷｬﾝｾﾙ」では何も変わらず、今のゲームが続きます。&lt;/p&gt;

&lt;h3&gt;スコア（スコア(R)、Alt+R）&lt;/h3&gt;
&lt;p&gt;対戦数、勝ち、負け、引き分けの数と、盤の大きさごとに勝ったゲームの上位 10 位
（あなたの数 / コンピュータの数）を表示します。「クリアする」で、確かめてから記録をすべて消します。
消した記録は、情報パネルの対戦成績にもすぐに表れます。
設定と記録は、ゲームが終わるたび、設定を変えたときや記録を消したとき、そして終了時に MORVA.INI に保存されます。&lt;/p&gt;

&lt;h3&gt;元に戻す（ｵﾌﾟｼｮﾝ(O) の 元に戻す(U)、Ctrl+Z）&lt;/h3&gt;
&lt;p&gt;あなたの番に、あなたが最後に置いたサイコロとコンピュータがそれに返した 1 個を取り消し、
盤と次のサイコロ（回した向きのまま）をその手の前に戻します。続けて使えば、ゲームの最初まで
戻せます。コンピュータの番の間と、勝敗が出て新しいゲームが始まった後は戻せません。
戻したゲームは対戦成績に数えますが、スコアの上位 10 位には入らず、情報パネルに「待った」と
表示されます。&lt;/p&gt;

&lt;h3&gt;終わっていないゲームを続ける&lt;/h3&gt;
&lt;p&gt;オプションの「終了時のゲームを続ける」をオンにすると、終わっていないゲームが 1 手ごとと
終了時に options.ini と同じフォルダの unfinished-game.txt に保存され、次の起動でその続きから
始まります。元に戻せる手も一緒に保存されます。壊れたファイルや、MORVA.INI の今の設定と違う設定で始めたゲームは使わずに名前の
後ろに .bad を付けて残し、新しいゲームを始めます。&lt;/p&gt;

&lt;h3&gt;詳細設定（ｵﾌﾟｼｮﾝ(O) の 詳細設定(P)...）&lt;/h3&gt;
&lt;p&gt;遊びを助ける表示と、動きの速さと、言語を選べます。「OK」で選んだものがすぐに使われ、
次に起動したときも同じになります。「ｷｬﾝｾﾙ」では何も変わりません。&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;置ける場所を表示：あなたの番の間、次のサイコロを今の向きのまま置けるマスの
真ん中に、水色の小さな点が付きます。次のサイコロを回したり倒したりするたびに、
点も付け直されます。&lt;/li&gt;
&lt;li&gt;返せるサイコロを表示：空いているマスにマウス（またはキーのカーソル）を合わせると、
そこに置いたときに取れる相手のサイコロが、あなたの色の枠で囲まれます。
置いた列で取れるサイコロは太い枠、連鎖で取れるサイコロは点線の枠です。
取れる数は左下の待ち時間の行に「返せるｻｲｺﾛ」として表示され、ルールで置けない
マスでは、その理由が表示されます。&lt;/li&gt;
&lt;li&gt;赤いサイコロを縁取る：赤いサイコロの黒い縁の内側に白い輪が付き、赤と緑の見分けにくい目にも、
赤いサイコロが緑の盤からはっきり浮かびます。&lt;/li&gt;
&lt;li&gt;終了時のゲームを続ける：終了したときのゲームを、次に起動したときに続けます。&lt;/li&gt;
&lt;li&gt;対局を捨てる前に確認する：あなたが 1 個以上置いて、まだ終わっていないゲームを、
新しいゲーム、終了、設定の「新しい設定でNew Game」で捨てる前に確かめます。「終了時のゲームを続ける」が
オンのときは、終了してもゲームは残るので確かめません。&lt;/li&gt;
&lt;li&gt;返す動きと点滅：「速い」にすると、取ったサイコロが変わる間の待ちと、コンピュータが
置くマスの点滅が 4 分の 1 の長さになります。「標準」はいつもの速さです。&lt;/li&gt;
&lt;li&gt;言語 / Language：メニュー、ダイアログ、パネルとこのヘルプを英語（English）で表示します。
起動時に --lang ja または --lang en を付けると、その回だけ言語を選べます。&lt;/li&gt;
&lt;li&gt;対戦相手：「コンピュータ」はいつものコンピュータとの対戦です。「人間 (二人で対戦)」では、
一台のコンピュータで二人が白と赤を受け持ち、交代で置きます。どちらもあなたと同じルール
（最初のサイコロは隅に置けない、ほかのサイコロに接する、取れるなら取る）で置き、それぞれ自分の
次のサイコロを持ちます。次のサイコロのパネルと情報パネルには、置く番の色が表示されます。
元に戻すは 1 手ずつ戻し、ﾋﾝﾄは置く番の人に出ます。「コンピュータ同士」では、コンピュータが
白と赤の両方を受け持ち、設定の待ち時間と点滅で一人で対戦します。白の強さは「白の強さ」で、
赤の強さは設定の難易度で選びます。キーかクリックで一時停止し、もう一度で続きます。
メニューのコマンドでも止まります。どちらの対戦も対戦成績とスコアには入らず、勝敗判定は
「白の勝ち 80 対 64」のように勝った色と両方の数を示します。対戦相手を変えて「OK」を押すと、
新しいゲームが始まります。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;コンピュータの番の間は、点も枠も表示されません。&lt;/p&gt;

&lt;h3&gt;キーで遊ぶ&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;矢印キー：盤の上のカーソル（黄色い枠）を動かします。&lt;/li&gt;
&lt;li&gt;Space、Enter：カーソルのマスに次のサイコロを置きます。クリックと同じルールです。&lt;/li&gt;
&lt;li&gt;Q、E：次のサイコロを左、右に回します（「左右回転のみ」と「自由」のとき）。&lt;/li&gt;
&lt;li&gt;W、A、S、D：次のサイコロを上、左、下、右の面が上になるように倒します（「自由」のとき）。&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;コンピュータの番の間は、これらのキーは何もしません。&lt;/p&gt;

&lt;h3&gt;キー&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Alt+X：終了&lt;/li&gt;
&lt;li&gt;Alt+N：新しいゲーム（今のゲームは数えません）&lt;/li&gt;
&lt;li&gt;Alt+R：スコア&lt;/li&gt;
&lt;li&gt;Alt+S：設定&lt;/li&gt;
&lt;li&gt;Alt+A：バージョン情報&lt;/li&gt;
&lt;li&gt;Alt+H、F1：このヘルプ（Esc で閉じます）&lt;/li&gt;
&lt;li&gt;Alt+O：オプション（ﾋﾝﾄ、元に戻す、詳細設定）&lt;/li&gt;
&lt;li&gt;Ctrl+T：ﾋﾝﾄ（あなたの番に、よい手のマスが点滅し、次のサイコロがその向きに回ります。ﾋﾝﾄを使ったゲームはスコアの上位 10 位に入りません）&lt;/li&gt;
&lt;li&gt;Ctrl+Z：元に戻す&lt;/li&gt;
&lt;li&gt;Ctrl++、Ctrl+-、Ctrl+0：盤の拡大、縮小、画面に合わせた大きさ&lt;/li&gt;
&lt;/ul&gt;
</source>
        <translation>
&lt;h2&gt;How to play MORVA&lt;/h2&gt;
&lt;p&gt;You (the human) and the computer take turns placing dice, one at a time, on a board of 12 x 12, 16 x 16 or 20 x 20 cells. When the board is full, you win if more than half of the board is your dice, you lose if fewer, and it is a draw at exactly half.&lt;/p&gt;

&lt;h3&gt;The dice&lt;/h3&gt;
&lt;p&gt;Each face of a die carries 1 to 6 arrows. The number of arrows is the face&apos;s value; only the value of the top face counts when dice are captured. The arrows&apos; direction decides which way a die rolls. On the board you see only the top face. While you hold the left mouse button on a die on the board, its six faces show in the &quot;&amp;lt; Check &amp;gt;&quot; frame on the left.&lt;/p&gt;

&lt;h3&gt;Placing&lt;/h3&gt;
&lt;p&gt;Click an empty cell and your next die is placed there. The next die is shown unfolded in the upper left panel (the yellow frame in the middle is its top face). Your placements follow three rules:&lt;/p&gt;
&lt;ol&gt;
&lt;li&gt;The first die of a game cannot go in one of the board&apos;s four corners.&lt;/li&gt;
&lt;li&gt;A die can only go on a cell next to a die already on the board (of either colour), across, up and down or diagonally; the first die on an empty board is the exception.&lt;/li&gt;
&lt;li&gt;When any cell would capture the opponent&apos;s dice, you cannot place on a cell that captures none. This is judged with the next die as it is turned now.&lt;/li&gt;
&lt;/ol&gt;
&lt;p&gt;A click on a cell that breaks a rule shows the reason, and you choose again. The computer is not bound by these rules.&lt;/p&gt;

&lt;h3&gt;Capturing&lt;/h3&gt;
&lt;p&gt;From the placed die, look in the four directions up, down, left and right: where one or more of the opponent&apos;s dice stand in a row and the row is closed by one of your own dice with the same top value, all the opponent&apos;s dice in between become yours.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Rolls&lt;/b&gt;: when the setting &quot;Captured dice&quot; is &quot;Rolled&quot;, each captured die rolls a quarter turn, one after another, toward the arrows of its top face, so its top value changes.&lt;/p&gt;
&lt;p&gt;&lt;b&gt;Chains&lt;/b&gt;: when the setting &quot;Chains&quot; is &quot;On&quot;, each captured die captures in the same way in the two directions across the row it was taken in.&lt;/p&gt;

&lt;h3&gt;Turning the next die&lt;/h3&gt;
&lt;p&gt;The setting &quot;Next die&quot; decides whether you may turn the next die before you place it.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;No turning: it cannot be turned.&lt;/li&gt;
&lt;li&gt;Spin only: the panel&apos;s left and right buttons turn the die about its upright axis.&lt;/li&gt;
&lt;li&gt;Spin and tip: besides the two buttons, a click on a side face in a red frame tips the die so that this face comes on top.&lt;/li&gt;
&lt;/ul&gt;

&lt;h3&gt;The computer&apos;s turn&lt;/h3&gt;
&lt;p&gt;The computer blinks the cell it chooses in yellow, then places its die there. With a wait set, the wait bar grows for that many seconds before the computer starts thinking. During the computer&apos;s turn the board and the next-die panel take no clicks.&lt;/p&gt;

&lt;h3&gt;Settings (Settings, Alt+S)&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Board: the size of the board (12 x 12, 16 x 16, 20 x 20).&lt;/li&gt;
&lt;li&gt;Opening: Standard (four dice in the middle to start with) or Empty board (no dice to start with).&lt;/li&gt;
&lt;li&gt;Turn order: You first, You second (the computer first), or Random (drawn anew for each game).&lt;/li&gt;
&lt;li&gt;Your dice: the colour of your dice (white or red).&lt;/li&gt;
&lt;li&gt;Computer: Weak, Normal, Strong, Expert (it reads moves ahead).&lt;/li&gt;
&lt;li&gt;Next die: see &quot;Turning the next die&quot; above.&lt;/li&gt;
&lt;li&gt;Captured dice, Chains: see &quot;Capturing&quot; above.&lt;/li&gt;
&lt;li&gt;Computer&apos;s wait before a move: 0 to 99 seconds.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;&quot;Start a new game&quot; starts a new game with the new settings at once. &quot;Cancel&quot; changes nothing and the game goes on.&lt;/p&gt;

&lt;h3&gt;Scores (Scores, Alt+R)&lt;/h3&gt;
&lt;p&gt;Shows the games played, won, lost and drawn, and for each board size the ten best games won (your dice / the computer&apos;s). &quot;Clear all&quot; asks first, then removes all records; the info panel shows the cleared counts at once. Settings and records are saved in MORVA.INI at the end of each game, when settings change or records are cleared, and at exit.&lt;/p&gt;

&lt;h3&gt;Undo (Options, Undo, Ctrl+Z)&lt;/h3&gt;
&lt;p&gt;On your turn, takes back the die you placed last and the computer&apos;s reply, and puts the board and your next die (turned as it was) back as they were before that move. Used again and again, it goes back to the start of the game. It cannot be used during the computer&apos;s turn, nor once a game has ended and the next one started. A game with a move taken back counts in the record but not among the ten best scores, and the info panel shows &quot;Takeback&quot;.&lt;/p&gt;

&lt;h3&gt;Continuing an unfinished game&lt;/h3&gt;
&lt;p&gt;With &quot;Resume the game next time&quot; on in the preferences, an unfinished game is saved after each move and at exit in unfinished-game.txt, in the folder of options.ini, and the next start goes on from there, with the moves that can be undone. A damaged file, or a game started with settings other than those in MORVA.INI now, is not used: it is kept with .bad after its name and a new game starts.&lt;/p&gt;

&lt;h3&gt;Preferences (Options, Preferences...)&lt;/h3&gt;
&lt;p&gt;Choose aids to play by, the speed of the animation and the language. &quot;OK&quot; puts your choices to use at once, and the next start keeps them. &quot;Cancel&quot; changes nothing.&lt;/p&gt;
&lt;ul&gt;
&lt;li&gt;Show where the die can go: on your turn, a small light blue dot marks the middle of each cell that takes your next die as it is turned now. The dots follow whenever you turn or tip the die.&lt;/li&gt;
&lt;li&gt;Show the dice it would capture: with the mouse (or the keyboard&apos;s cursor) over an empty cell, the opponent&apos;s dice that a die placed there would capture are framed in your colour: a thick frame for those in the placed row, a dotted one for those a chain would take. The info panel&apos;s wait row shows their number as &quot;Would capture&quot;, and on a cell that the rules refuse, the reason.&lt;/li&gt;
&lt;li&gt;Outline red dice: a white ring inside each red die&apos;s black edge makes red dice stand out from the green board, also for eyes that hardly tell red from green.&lt;/li&gt;
&lt;li&gt;Resume the game next time: the game in progress at exit continues at the next start.&lt;/li&gt;
&lt;li&gt;Ask before abandoning a game: New Game, Exit and the settings&apos; &quot;Start a new game&quot; ask before they drop a game in which you have placed a die and that has not ended. With &quot;Resume the game next time&quot; on, Exit keeps the game, so it does not ask.&lt;/li&gt;
&lt;li&gt;Animation speed: &quot;Fast&quot; makes the pause while captured dice change and the blink of the computer&apos;s cell a quarter as long. &quot;Normal&quot; is the usual speed.&lt;/li&gt;
&lt;li&gt;言語 / Language: shows the menu, the dialogs, the panels and this help in Japanese (日本語) or in English. Starting the program with --lang ja or --lang en chooses the language for that run only.&lt;/li&gt;
&lt;li&gt;Opponent: Computer is the usual game against the computer. With Human (two players), two people share one computer, one playing White and one Red, placing in turn. Both place by your rules (the first die not in a corner, touching another die, a capture when one is possible), each with a next die of their own; the next-die panel and the info panel show the colour to move. Undo takes back one placement, and a hint serves the person to move. With Computer vs computer, the computer plays both colours by itself, at the wait and blink of the settings: White&apos;s level is chosen with White&apos;s level, Red&apos;s with the settings&apos; difficulty. A key or a click pauses it and the next goes on; a menu command stops it too. Neither game counts in the record or the scores, and the verdict names the winning colour with both counts, as in &quot;White wins, 80 to 64&quot;. Choosing another opponent and OK starts a new game.&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;During the computer&apos;s turn neither dots nor frames are shown.&lt;/p&gt;

&lt;h3&gt;Playing by keys&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Arrow keys: move the cursor (a yellow frame) on the board.&lt;/li&gt;
&lt;li&gt;Space, Enter: place the next die on the cursor&apos;s cell, by the same rules as a click.&lt;/li&gt;
&lt;li&gt;Q, E: turn the next die left or right (with &quot;Spin only&quot; and &quot;Spin and tip&quot;).&lt;/li&gt;
&lt;li&gt;W, A, S, D: tip the next die so that its upper, left, lower or right face comes on top (with &quot;Spin and tip&quot;).&lt;/li&gt;
&lt;/ul&gt;
&lt;p&gt;During the computer&apos;s turn these keys do nothing.&lt;/p&gt;

&lt;h3&gt;Keys&lt;/h3&gt;
&lt;ul&gt;
&lt;li&gt;Alt+X: Exit&lt;/li&gt;
&lt;li&gt;Alt+N: New Game (the game in progress does not count)&lt;/li&gt;
&lt;li&gt;Alt+R: Scores&lt;/li&gt;
&lt;li&gt;Alt+S: Settings&lt;/li&gt;
&lt;li&gt;Alt+A: About&lt;/li&gt;
&lt;li&gt;Alt+H, F1: this help (Esc closes it)&lt;/li&gt;
&lt;li&gt;Alt+O: Options (Hint, Undo, Preferences)&lt;/li&gt;
&lt;li&gt;Ctrl+T: Hint (on your turn, the cell of a good move blinks and your next die turns as it suggests; a game with a hint taken does not enter the ten best scores)&lt;/li&gt;
&lt;li&gt;Ctrl+Z: Undo&lt;/li&gt;
&lt;li&gt;Ctrl++, Ctrl+-, Ctrl+0: zoom the board in, out, or to fit the screen&lt;/li&gt;
&lt;/ul&gt;
</translation>
    </message>
</context>
<context>
    <name>History</name>
    <message>
        <source>まだ対局がありません</source>
        <translation>No games yet</translation>
    </message>
    <message>
        <source>（ﾋﾝﾄ）</source>
        <translation> (hint)</translation>
    </message>
    <message>
        <source>（待った）</source>
        <translation> (undo)</translation>
    </message>
    <message>
        <source>日時</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>盤</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>レベル</source>
        <translation>Level</translation>
    </message>
    <message>
        <source>結果</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>対局の記録</source>
        <translation>Game history</translation>
    </message>
    <message>
        <source>再生(&amp;P)</source>
        <translation>&amp;Play</translation>
    </message>
    <message>
        <source>書き出す(&amp;E)...</source>
        <translation>&amp;Export...</translation>
    </message>
    <message>
        <source>ファイルを開く(&amp;O)...</source>
        <translation>&amp;Open file...</translation>
    </message>
    <message>
        <source>統計(&amp;S)...</source>
        <translation>&amp;Statistics...</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>%1 局</source>
        <translation>%1 games</translation>
    </message>
    <message>
        <source>&#x3000;壊れていて読めない記録：%1 件</source>
        <translation>   Damaged records skipped: %1</translation>
    </message>
    <message>
        <source>%1 を読めませんでした：%2</source>
        <translation>%1 could not be read: %2</translation>
    </message>
    <message>
        <source>この記録は壊れていて再生できません：%1</source>
        <translation>This record is damaged and cannot be replayed: %1</translation>
    </message>
    <message>
        <source>対局の記録を書き出す</source>
        <translation>Export the game</translation>
    </message>
    <message>
        <source>書き出せませんでした：%1</source>
        <translation>The game could not be written: %1</translation>
    </message>
    <message>
        <source>対局の記録を開く</source>
        <translation>Open games</translation>
    </message>
    <message>
        <source>対局の記録：%1</source>
        <translation>Game history: %1</translation>
    </message>
    <message>
        <source>対局の統計</source>
        <translation>Game statistics</translation>
    </message>
    <message>
        <source>対局</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Win</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Loss</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Draw</translation>
    </message>
    <message>
        <source>勝率</source>
        <translation>Win rate</translation>
    </message>
    <message>
        <source>直近 %1 局の勝率の移り変わり（レベル別）</source>
        <translation>Win rate of the last %1 games over time, by level</translation>
    </message>
    <message>
        <source>レベルとルールごとの最高の勝ち（ﾋﾝﾄ・待ったなし）</source>
        <translation>Best win by level and rules (no hint, no undo)</translation>
    </message>
    <message>
        <source>ルール</source>
        <translation>Rules</translation>
    </message>
    <message>
        <source>最高</source>
        <translation>Best</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>弱い</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>Strongest</translation>
    </message>
    <message>
        <source>コンピューター（%1）</source>
        <translation>Computer (%1)</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>You</translation>
    </message>
    <message>
        <source>人</source>
        <translation>Person</translation>
    </message>
    <message>
        <source>対局の再生</source>
        <translation>Game replay</translation>
    </message>
    <message>
        <source>|◀ 最初</source>
        <translation>|◀ First</translation>
    </message>
    <message>
        <source>◀ 戻る</source>
        <translation>◀ Back</translation>
    </message>
    <message>
        <source>進む ▶</source>
        <translation>Forward ▶</translation>
    </message>
    <message>
        <source>最後 ▶|</source>
        <translation>Last ▶|</translation>
    </message>
    <message>
        <source>%1&#x3000;%2 x %2&#x3000;%3：%4&#x3000;%5：%6&#x3000;%7</source>
        <translation>%1   %2 x %2   %3: %4   %5: %6   %7</translation>
    </message>
    <message>
        <source>%1 手目 / %2 手</source>
        <translation>Move %1 of %2</translation>
    </message>
    <message>
        <source>対局の始まり</source>
        <translation>The start of the game</translation>
    </message>
    <message>
        <source>%1・%2 の手：(%3, %4) に %5 の目</source>
        <translation>%1, %2, at (%3, %4): a die showing %5</translation>
    </message>
    <message>
        <source>取った数：%1</source>
        <translation>Dice taken: %1</translation>
    </message>
    <message>
        <source>この記録はここから先が正しくありません：%1</source>
        <translation>The record goes wrong after this move: %1</translation>
    </message>
</context>
<context>
    <name>InfoPanel</name>
    <message>
        <source> ｺﾝﾋﾟｭｰﾀｰ：弱い</source>
        <translation> Computer: Weak</translation>
    </message>
    <message>
        <source> ｺﾝﾋﾟｭｰﾀｰ：強い</source>
        <translation> Computer: Strong</translation>
    </message>
    <message>
        <source> ｺﾝﾋﾟｭｰﾀｰ：最強</source>
        <translation> Computer: Expert</translation>
    </message>
    <message>
        <source> ｺﾝﾋﾟｭｰﾀｰ：普通</source>
        <translation> Computer: Normal</translation>
    </message>
    <message>
        <source>する</source>
        <translation>on</translation>
    </message>
    <message>
        <source>しない</source>
        <translation>off</translation>
    </message>
    <message>
        <source>あなたは %s で %s</source>
        <translation>You: %s, %s</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>後攻</source>
        <translation>second</translation>
    </message>
    <message>
        <source>先攻</source>
        <translation>first</translation>
    </message>
    <message>
        <source> &#x3000;&#x3000;連鎖：%s</source>
        <translation>   Chains: %s</translation>
    </message>
    <message>
        <source> ｻｲｺﾛ回転：%s</source>
        <translation>    Rolls: %s</translation>
    </message>
    <message>
        <source>対戦成績      %3d 戦</source>
        <translation>Games played    %3d</translation>
    </message>
    <message>
        <source>%3d 勝 %3d 敗 %3d 分</source>
        <translation>%3d W  %3d L  %3d D</translation>
    </message>
    <message>
        <source>待ち時間</source>
        <translation>Wait</translation>
    </message>
    <message>
        <source>待った</source>
        <translation>Takeback</translation>
    </message>
    <message>
        <source>ﾋﾝﾄ使用</source>
        <translation>Hint used</translation>
    </message>
    <message>
        <source>返せるｻｲｺﾛ：%d個</source>
        <translation>Would capture: %d</translation>
    </message>
    <message>
        <source>弱い</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>白の番です</source>
        <translation>White to move</translation>
    </message>
    <message>
        <source>赤の番です</source>
        <translation>Red to move</translation>
    </message>
    <message>
        <source>一時停止中</source>
        <translation>Paused</translation>
    </message>
    <message>
        <source> 二人で対戦</source>
        <translation> Two players</translation>
    </message>
    <message>
        <source> 白:%s 赤:%s</source>
        <translation> W:%s R:%s</translation>
    </message>
</context>
<context>
    <name>Lesson</name>
    <message>
        <source>はさんで返す</source>
        <translation>Capture by closing a line</translation>
    </message>
    <message>
        <source>相手の赤いサイコロの列を、縦か横に白いサイコロではさむと、
赤いサイコロが白に変わります。
はさむ両端のサイコロは、上の目が同じでなければなりません。

上の目が 3 の次のサイコロを置いて、
赤いサイコロ 2 個をはさんで返しましょう。</source>
        <translation>A line of red dice closed at both ends by white dice,
across or up and down, turns white.
The dice at the two ends must show the same number on top.

Place your next die, which shows 3 on top,
so that it captures the two red dice.</translation>
    </message>
    <message>
        <source>赤いサイコロ 2 個は返っていません。
左の白い 3 と置くサイコロとで、
赤い 2 個を横にはさめる場所があります。</source>
        <translation>The two red dice were not captured.
There is a cell where your die and the white 3 on the left
close the two red dice between them.</translation>
    </message>
    <message>
        <source>上の目が同じ 3 どうしで、赤いサイコロ 2 個をはさんで返しました。</source>
        <translation>Two 3s on top closed the line, and both red dice turned white.</translation>
    </message>
    <message>
        <source>次のサイコロを転がす</source>
        <translation>Tip your next die</translation>
    </message>
    <message>
        <source>＜次のサイコロ＞の上下左右の面をクリックすると、
その面が上に来るようにサイコロが転がります。
左右のボタンは、上の目はそのままで向きを回します。

上の目を 4 にしてから、赤いサイコロ 2 個を返しましょう。</source>
        <translation>A click on one of the four side faces in &lt; Next die &gt;
tips the die so that this face comes to the top.
The two buttons turn the die about and keep its top.

Bring 4 to the top, then capture the two red dice.</translation>
    </message>
    <message>
        <source>上の目が 4 ではないので、何も返せませんでした。
先に＜次のサイコロ＞の 4 の面をクリックして上に出し、
それから置きましょう。</source>
        <translation>The top was not 4, so nothing was captured.
First click the face with 4 in &lt; Next die &gt; to bring it up,
then place the die.</translation>
    </message>
    <message>
        <source>上の目を 4 にして、白い 4 どうしで赤いサイコロ 2 個をはさみました。</source>
        <translation>With 4 on top, two white 4s closed the line on both red dice.</translation>
    </message>
    <message>
        <source>返したサイコロは転がる</source>
        <translation>Captured dice roll</translation>
    </message>
    <message>
        <source>このルールでは、返したサイコロは上の面の矢印の向きへ 1 回転がり、
矢印と反対側の面が上に来ます。
盤のサイコロを押したままにすると、＜チェック＞に 6 つの面が出ます。

転がったあと上の目が 6 になるように、赤いサイコロを 1 個返しましょう。</source>
        <translation>By these rules a captured die rolls over once the way its top&apos;s
arrows point, and the face away from the arrows comes up.
Hold the mouse button on a die to see its six faces in &lt; Check &gt;.

Capture one red die so that it shows 6 after its roll.</translation>
    </message>
    <message>
        <source>返したサイコロの上の目は 6 になりませんでした。
矢印の向きへ転がると、矢印と反対側の面が上に来ます。
矢印が上を向いた赤いサイコロなら、下側の面の 6 が上に来ます。</source>
        <translation>The captured die did not come up 6.
A die rolls the way its arrows point: the face away from them comes up.
The red die whose arrows point up brings its lower face, the 6, to the top.</translation>
    </message>
    <message>
        <source>矢印の向きへ転がって、6 が上に来ました。</source>
        <translation>It rolled the way its arrows point, and 6 came up.</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>このルールでは、返したサイコロも、はさまれた列と直角の向きに
もう一度はさみます。これを連鎖といい、1 段だけ起きます。

上の目が 3 の次のサイコロで赤いサイコロを返し、
連鎖でもう 1 個返しましょう。</source>
        <translation>By these rules a captured die captures once more, across the
line it was captured in: a chain, which goes one step only.

Capture a red die with your next die, which shows 3,
and let the chain capture one more.</translation>
    </message>
    <message>
        <source>連鎖は起きませんでした。
返したサイコロの上の目と同じ目の白いサイコロが、
直角の向きの先にあるときだけ連鎖します。
上に白い 2 がある赤い 2 を返しましょう。</source>
        <translation>No chain came of it.
A captured die chains only where a white die with the same
top closes a line across the first one.
Capture the red 2 with a white 2 further up its column.</translation>
    </message>
    <message>
        <source>返した 2 が、上の白い 2 と赤いサイコロをはさんで連鎖しました。</source>
        <translation>The captured 2 and the white 2 above closed in a red die: a chain.</translation>
    </message>
    <message>
        <source>返せるときは返す</source>
        <translation>Capture when you can</translation>
    </message>
    <message>
        <source>返せる場所があるときは、何も返さない場所には置けません。
調べるのは、次のサイコロの今の上の目だけです。

赤いサイコロを返せる場所に置きましょう。</source>
        <translation>When some cell would capture, your die cannot go where it
captures nothing; only your next die&apos;s top as it lies counts.

Place your die where it captures a red die.</translation>
    </message>
    <message>
        <source>赤いサイコロを返せる場所に置きましょう。</source>
        <translation>Place your die where it captures a red die.</translation>
    </message>
    <message>
        <source>返せる場所があるときは、必ずどこかで返します。</source>
        <translation>When a capture is possible, you always capture somewhere.</translation>
    </message>
    <message>
        <source>離れた場所には置けない</source>
        <translation>Dice go next to dice</translation>
    </message>
    <message>
        <source>サイコロは、盤の上のどれかのサイコロに接する場所にしか置けません。
縦と横のほか、ななめに接していても置けます。

ほかのサイコロに接する場所に置きましょう。</source>
        <translation>A die can only go on a cell next to a die on the board:
across, up and down, or diagonally.

Place your die next to another die.</translation>
    </message>
    <message>
        <source>ほかのサイコロに接する場所に置きましょう。</source>
        <translation>Place your die next to another die.</translation>
    </message>
    <message>
        <source>置いたサイコロは、ほかのサイコロに接しています。</source>
        <translation>Your die touches another die.</translation>
    </message>
    <message>
        <source>最初のサイコロ</source>
        <translation>The first die</translation>
    </message>
    <message>
        <source>何もない盤に最初のサイコロを置くときは、4 つの角には置けません。
角のほかなら、どこにでも置けます。

最初のサイコロを置きましょう。</source>
        <translation>The first die on an empty board cannot go in one of the
four corners. Any other cell takes it.

Place the first die.</translation>
    </message>
    <message>
        <source>角のほかの場所に置きましょう。</source>
        <translation>Place it anywhere but in a corner.</translation>
    </message>
    <message>
        <source>2 個目からは、角にも置けます。</source>
        <translation>From the second die on, corners take dice too.</translation>
    </message>
    <message>
        <source>角を取る</source>
        <translation>Take the corner</translation>
    </message>
    <message>
        <source>角のサイコロは、縦にも横にもはさめないので、
一度置けば、もう返されることはありません。

左上の角に置きましょう。</source>
        <translation>A die in a corner cannot be closed in, across or up and
down, so once placed it is never captured.

Place your die in the top-left corner.</translation>
    </message>
    <message>
        <source>そこは角ではありません。
角のほかのサイコロは、いつか相手にはさまれるかもしれません。
左上の角に置きましょう。</source>
        <translation>That is not the corner.
A die anywhere else may be closed in by the opponent one day.
Place your die in the top-left corner.</translation>
    </message>
    <message>
        <source>この角のサイコロは、最後まであなたのものです。</source>
        <translation>This corner die stays yours to the end.</translation>
    </message>
    <message>
        <source>レッスン %d / %d</source>
        <translation>Lesson %d of %d</translation>
    </message>
    <message>
        <source>もう一度</source>
        <translation>Try again</translation>
    </message>
</context>
<context>
    <name>Menu</name>
    <message>
        <source>ﾋﾝﾄ(&amp;T)</source>
        <translation>Hin&amp;t</translation>
    </message>
    <message>
        <source>元に戻す(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>詳細設定(&amp;P)...</source>
        <translation>&amp;Preferences...</translation>
    </message>
    <message>
        <source>終了(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>新しいｹﾞｰﾑ(&amp;N)</source>
        <translation>&amp;New Game</translation>
    </message>
    <message>
        <source>スコア(&amp;R)</source>
        <translation>Sco&amp;res</translation>
    </message>
    <message>
        <source>設定(&amp;S)</source>
        <translation>&amp;Settings</translation>
    </message>
    <message>
        <source>ﾊﾞｰｼﾞｮﾝ情報(&amp;A)</source>
        <translation>&amp;About</translation>
    </message>
    <message>
        <source>ﾍﾙﾌﾟ(&amp;H)</source>
        <translation>&amp;Help</translation>
    </message>
    <message>
        <source>ｵﾌﾟｼｮﾝ(&amp;O)</source>
        <translation>&amp;Options</translation>
    </message>
    <message>
        <source>はじめての方へ(&amp;L)</source>
        <translation>&amp;Learn to play</translation>
    </message>
    <message>
        <source>対局の記録(&amp;G)...</source>
        <translation>&amp;Game history...</translation>
    </message>
</context>
<context>
    <name>NextPanel</name>
    <message>
        <source>&lt; 次のサイコロ &gt;</source>
        <translation>&lt; Next die &gt;</translation>
    </message>
    <message>
        <source>&lt; チェック &gt;</source>
        <translation>&lt; Check &gt;</translation>
    </message>
</context>
<context>
    <name>NumberField</name>
    <message>
        <source>半角数字で 0 以上の整数を入力してください。</source>
        <translation>Enter a whole number of 0 or more, in digits.</translation>
    </message>
    <message>
        <source>%1 から %2 までの整数を入力してください。</source>
        <translation>Enter a whole number from %1 to %2.</translation>
    </message>
</context>
<context>
    <name>OptionsDialog</name>
    <message>
        <source> 表示 </source>
        <translation> Aids </translation>
    </message>
    <message>
        <source>置ける場所を表示</source>
        <translation>Show where the die can go</translation>
    </message>
    <message>
        <source>返せるサイコロを表示</source>
        <translation>Show the dice it would capture</translation>
    </message>
    <message>
        <source> 速さ </source>
        <translation> Speed </translation>
    </message>
    <message>
        <source>返す動きと点滅</source>
        <translation>Animation speed</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>速い</source>
        <translation>Fast</translation>
    </message>
    <message>
        <source> その他 </source>
        <translation> Other </translation>
    </message>
    <message>
        <source>終了時のゲームを続ける</source>
        <translation>Resume the game next time</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>詳細設定</source>
        <translation>Preferences</translation>
    </message>
    <message>
        <source> 対局 </source>
        <translation> Game </translation>
    </message>
    <message>
        <source>対局の経過を表示</source>
        <translation>Show the game&apos;s progress</translation>
    </message>
    <message>
        <source>終局の盤面を残す</source>
        <translation>Keep the final board on screen</translation>
    </message>
    <message>
        <source>対局を捨てる前に確認する</source>
        <translation>Ask before abandoning a game</translation>
    </message>
    <message>
        <source>赤いサイコロを縁取る</source>
        <translation>Outline red dice</translation>
    </message>
    <message>
        <source> 対戦相手 </source>
        <translation> Opponent </translation>
    </message>
    <message>
        <source>コンピュータ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>人間 (二人で対戦)</source>
        <translation>Human (two players)</translation>
    </message>
    <message>
        <source>コンピュータ同士</source>
        <translation>Computer vs computer</translation>
    </message>
    <message>
        <source>白の強さ</source>
        <translation>White&apos;s level</translation>
    </message>
    <message>
        <source>弱い</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>Expert</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>あなた(%s) %d&#x3000;ｺﾝﾋﾟｭｰﾀｰ(%s) %d</source>
        <translation>You (%s) %d   Computer (%s) %d</translation>
    </message>
    <message>
        <source>コンピューターの待ち時間</source>
        <translation>The computer waits</translation>
    </message>
    <message>
        <source>コンピューターが考えています</source>
        <translation>The computer is thinking</translation>
    </message>
    <message>
        <source>終局</source>
        <translation>Game over</translation>
    </message>
    <message>
        <source>終局：クリックかキーで次のゲーム</source>
        <translation>Game over: click or key for a new game</translation>
    </message>
    <message>
        <source>あなたの番です</source>
        <translation>Your move</translation>
    </message>
    <message>
        <source>白 %d&#x3000;赤 %d</source>
        <translation>White %d   Red %d</translation>
    </message>
</context>
<context>
    <name>Question</name>
    <message>
        <source>ゲームを続ける</source>
        <translation>Keep playing</translation>
    </message>
    <message>
        <source>対局中のゲームを捨てて、新しいゲームを始めますか？</source>
        <translation>Abandon the game in progress and start a new one?</translation>
    </message>
    <message>
        <source>新しいゲーム</source>
        <translation>New Game</translation>
    </message>
    <message>
        <source>対局中のゲームを捨てて、終了しますか？</source>
        <translation>Abandon the game in progress and quit?</translation>
    </message>
    <message>
        <source>終了する</source>
        <translation>Quit</translation>
    </message>
    <message>
        <source>新しい設定で始めると、対局中のゲームは捨てられます。よろしいですか？</source>
        <translation>The new settings start a new game, and the game in progress is abandoned. Start it?</translation>
    </message>
    <message>
        <source>新しい設定で始める</source>
        <translation>Start with these settings</translation>
    </message>
    <message>
        <source>対戦成績とスコアの記録をすべて消しますか？</source>
        <translation>Clear every record: the games played, won, lost and drawn, and the best scores?</translation>
    </message>
    <message>
        <source>消す</source>
        <translation>Clear</translation>
    </message>
    <message>
        <source>消さない</source>
        <translation>Keep them</translation>
    </message>
</context>
<context>
    <name>Refusal</name>
    <message>
        <source>エラー</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>最初は角に置けません</source>
        <translation>The first die cannot go in a corner.</translation>
    </message>
    <message>
        <source>他のサイコロから離れた位置に置くことは出来ません</source>
        <translation>A die must go next to another die.</translation>
    </message>
    <message>
        <source>相手のサイコロを返せる場所があります</source>
        <translation>You must place the die where it captures.</translation>
    </message>
</context>
<context>
    <name>RuleFigure</name>
    <message>
        <source>図で見るルール</source>
        <translation>The rules in pictures</translation>
    </message>
    <message>
        <source>次のサイコロ</source>
        <translation>Next die</translation>
    </message>
    <message>
        <source>元のサイコロ</source>
        <translation>As it was</translation>
    </message>
    <message>
        <source>置く前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>置いた後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>取られる前</source>
        <translation>Before</translation>
    </message>
    <message>
        <source>取られた後</source>
        <translation>After</translation>
    </message>
    <message>
        <source>サイコロの展開図</source>
        <translation>The unfolded die</translation>
    </message>
    <message>
        <source>次のサイコロは、6 つの面を開いた図で表示されます。中央の黄色い枠が上の面で、盤に置いたときに見えるのはこの面だけです。その上が北、左が西、下が南、右が東の面で、上の面から開いたように並びます。右下の 6 つ目は底の面（盤に着いている面）です。向かい合う面（上と底、北と南、西と東）の数を足すと、どのサイコロも 7 です。</source>
        <translation>The next die is shown with its six faces unfolded. The top face is in the yellow frame in the middle, and it is the only face the board shows once the die is placed. Above it is the north face, to its left the west, below it the south and to its right the east face, as if folded out from the top. The sixth, at the bottom right, is the bottom face (the one that rests on the board). Opposite faces (top and bottom, north and south, west and east) always add up to 7.</translation>
    </message>
    <message>
        <source>次のサイコロを回す・倒す</source>
        <translation>Turning and tipping the next die</translation>
    </message>
    <message>
        <source>左のボタンは上から見て反時計回りに、右のボタンは時計回りにサイコロを回します。回しても上と底の面の数は変わりません。赤い枠の側面をクリックすると、その面が上に来るようにサイコロが倒れ、元の上の面は反対側の側面に移ります。</source>
        <translation>The left button turns the die counter-clockwise as seen from above, the right button clockwise; a turn keeps the top and bottom numbers. A click on a side face in a red frame tips the die so that this face comes to the top, and the old top goes to the opposite side face.</translation>
    </message>
    <message>
        <source>取る</source>
        <translation>Capturing</translation>
    </message>
    <message>
        <source>白の 4 を黄色い枠のマスに置きます。右の列では赤が 2 個並び、その先の白の上の面が置いたサイコロと同じ 4 なので、間の 2 個が白になります。下の列の先の白は 5 で、置いたサイコロの 4 と違うので取れません。ふさぐ側の自分のサイコロの上の面の数は、置いたサイコロの上の面の数と同じでなければなりません。</source>
        <translation>A white 4 is placed on the framed cell. To the right, two red dice are followed by a white die whose top is 4, the same as the placed die&apos;s, so both red dice turn white. Below, the white die beyond the red one shows 5, not 4, so nothing is taken there. The closing die&apos;s top number must equal the placed die&apos;s top number.</translation>
    </message>
    <message>
        <source>取ったサイコロが転がる</source>
        <translation>Captured dice roll</translation>
    </message>
    <message>
        <source>「取ったｻｲｺﾛ」が「回転する」のとき、取ったサイコロは上の面の矢印の向きに 4 分の 1 回転転がります。この赤の 2 は矢印が右を向いているので右へ転がり、西の面にあった 3 が上になります。下の展開図は、取られる前と後のそのサイコロです。</source>
        <translation>With &quot;Captured dice&quot; set to &quot;Roll&quot;, each captured die rolls a quarter turn the way its top arrows point. This red 2 has its arrows pointing right, so it rolls to the right and the 3 of its west face comes to the top. Below, that die unfolded before and after it was taken.</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>「連鎖」が「連鎖する」のとき、取ったサイコロはそれぞれ、取られた列と直角の 2 方向で、新しい色と上の面の数で相手を取ります。白の 3 で取った赤の 2 は白の 2 になり、上の白の 2 との間の赤の 4 を取ります。連鎖は 1 段だけで、連鎖で取ったサイコロはもう取りません。白になった 4 の右の赤の 1 は、その先に白の 4 があっても赤のままです。</source>
        <translation>With &quot;Chains&quot; set to &quot;On&quot;, each captured die captures in its turn along the two lines across its own, with its new colour and its top number. The red 2 taken by the white 3 becomes a white 2 and takes the red 4 between it and the white 2 above. A chain goes one level only: a die taken by a chain takes nothing more. The red 1 right of the 4 that turned white stays red, although a white 4 lies beyond it.</translation>
    </message>
    <message>
        <source>置けないマス：最初の 1 個</source>
        <translation>Refused: the first die</translation>
    </message>
    <message>
        <source>盤が空のとき、最初の 1 個は四隅に置けません。四隅のほかなら、どこにでも置けます。</source>
        <translation>On an empty board the first die may not go in one of the four corners; any other cell takes it.</translation>
    </message>
    <message>
        <source>置けないマス：離れたマス</source>
        <translation>Refused: a cell away from the dice</translation>
    </message>
    <message>
        <source>盤にサイコロがあるときは、どちらかの色のサイコロに縦・横・斜めのどれかで隣り合うマスにしか置けません。水色の点のマスが置けるマスです。</source>
        <translation>Once the board holds dice, a die must go next to a die of either colour, across, up or down or diagonally. The cells with a light blue dot take it.</translation>
    </message>
    <message>
        <source>置けないマス：取れるマスがあるとき</source>
        <translation>Refused: a capture is possible</translation>
    </message>
    <message>
        <source>次のサイコロを今の向きのまま置いて相手のサイコロを取れるマスがあるときは、取れないマスには置けません。この白の 3 は水色の点のマスに置けば赤の 3 を取れるので、黄色い枠のマスには置けません。</source>
        <translation>When the next die, as it lies now, would capture on some cell, it may not go where it captures nothing. This white 3 would take the red 3 on the cell with the light blue dot, so the framed cell refuses it.</translation>
    </message>
    <message>
        <source>角のサイコロ</source>
        <translation>Corner dice</translation>
    </message>
    <message>
        <source>角のサイコロは、縦の列でも横の列でも盤の端にあり、その外側にふさぐサイコロを置くマスがないので、決して取られません。白の 2 は右の赤の 2 を取りますが、角の赤の 5 は取れません。</source>
        <translation>A die in a corner is at the end of both its row and its column: there is no cell beyond it for a closing die, so it can never be taken. The white 2 takes the red 2 to its right, but not the red 5 in the corner.</translation>
    </message>
    <message>
        <source>左ボタン</source>
        <translation>Left button</translation>
    </message>
    <message>
        <source>右ボタン</source>
        <translation>Right button</translation>
    </message>
    <message>
        <source>北の面</source>
        <translation>North face</translation>
    </message>
    <message>
        <source>西の面</source>
        <translation>West face</translation>
    </message>
    <message>
        <source>南の面</source>
        <translation>South face</translation>
    </message>
    <message>
        <source>東の面</source>
        <translation>East face</translation>
    </message>
    <message>
        <source>上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>北</source>
        <translation>North</translation>
    </message>
    <message>
        <source>西</source>
        <translation>West</translation>
    </message>
    <message>
        <source>南</source>
        <translation>South</translation>
    </message>
    <message>
        <source>東</source>
        <translation>East</translation>
    </message>
    <message>
        <source>底</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>表示されるメッセージ：「%s」</source>
        <translation> The message: “%s”</translation>
    </message>
</context>
<context>
    <name>SaveProblem</name>
    <message>
        <source>成績を保存できませんでした。このまま遊べます。今回の成績は次に保存できたときに残りますが、保存できないまま終了すると残りません。</source>
        <translation>The records could not be saved. You can play on: this run&apos;s records are kept the next time a save succeeds, but lost if you exit before one does.</translation>
    </message>
    <message>
        <source>オプションを保存できませんでした。このまま遊べます。変えたオプションは次に保存できたときに残りますが、保存できないまま終了すると残りません。</source>
        <translation>The options could not be saved. You can play on: the options you changed are kept the next time a save succeeds, but lost if you exit before one does.</translation>
    </message>
    <message>
        <source>ゲームを保存できませんでした。このまま遊べます。次の手で保存できれば続きは残りますが、保存できないまま終了すると次の起動で続けられません。</source>
        <translation>The game could not be saved. You can play on: it is kept again after your next move, but if no save succeeds before you exit, it cannot be resumed at the next start.</translation>
    </message>
    <message>
        <source>対局の記録を保存できませんでした。このまま遊べます。</source>
        <translation>The game could not be added to the history. You can go on playing.</translation>
    </message>
</context>
<context>
    <name>ScoreDialog</name>
    <message>
        <source>１</source>
        <translation>1</translation>
    </message>
    <message>
        <source>２</source>
        <translation>2</translation>
    </message>
    <message>
        <source>３</source>
        <translation>3</translation>
    </message>
    <message>
        <source>４</source>
        <translation>4</translation>
    </message>
    <message>
        <source>５</source>
        <translation>5</translation>
    </message>
    <message>
        <source>６</source>
        <translation>6</translation>
    </message>
    <message>
        <source>７</source>
        <translation>7</translation>
    </message>
    <message>
        <source>８</source>
        <translation>8</translation>
    </message>
    <message>
        <source>９</source>
        <translation>9</translation>
    </message>
    <message>
        <source>１０</source>
        <translation>10</translation>
    </message>
    <message>
        <source>１２×１２マス</source>
        <translation>12 x 12</translation>
    </message>
    <message>
        <source>１６×１６マス</source>
        <translation>16 x 16</translation>
    </message>
    <message>
        <source>２０×２０マス</source>
        <translation>20 x 20</translation>
    </message>
    <message>
        <source>対戦数</source>
        <translation>Games</translation>
    </message>
    <message>
        <source>勝ち</source>
        <translation>Won</translation>
    </message>
    <message>
        <source>負け</source>
        <translation>Lost</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>Drawn</translation>
    </message>
    <message>
        <source>人間 / ｺﾝﾋﾟｭｰﾀ</source>
        <translation>You / Computer</translation>
    </message>
    <message>
        <source>閉じる</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>クリアする</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>MORVAのスコア</source>
        <translation>MORVA Scores</translation>
    </message>
</context>
<context>
    <name>SettingsDialog</name>
    <message>
        <source> スタイル </source>
        <translation> Game </translation>
    </message>
    <message>
        <source>１２ｘ１２</source>
        <translation>12 x 12</translation>
    </message>
    <message>
        <source>１６ｘ１６</source>
        <translation>16 x 16</translation>
    </message>
    <message>
        <source>２０ｘ２０</source>
        <translation>20 x 20</translation>
    </message>
    <message>
        <source>ﾏｽ目の数</source>
        <translation>Board</translation>
    </message>
    <message>
        <source>標準</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>ﾌﾘｰｽﾀｲﾙ</source>
        <translation>Empty board</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの開始</source>
        <translation>Opening</translation>
    </message>
    <message>
        <source>先攻</source>
        <translation>You first</translation>
    </message>
    <message>
        <source>後攻</source>
        <translation>You second</translation>
    </message>
    <message>
        <source>ﾗﾝﾀﾞﾑ</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>先攻・後攻</source>
        <translation>Turn order</translation>
    </message>
    <message>
        <source>白</source>
        <translation>White</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>人間のｻｲｺﾛ</source>
        <translation>Your dice</translation>
    </message>
    <message>
        <source> 難易度 </source>
        <translation> Difficulty </translation>
    </message>
    <message>
        <source>弱い</source>
        <translation>Weak</translation>
    </message>
    <message>
        <source>普通</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>強い</source>
        <translation>Strong</translation>
    </message>
    <message>
        <source>最強</source>
        <translation>Expert</translation>
    </message>
    <message>
        <source>ｺﾝﾋﾟｭｰﾀの強さ</source>
        <translation>Computer</translation>
    </message>
    <message>
        <source>回転なし</source>
        <translation>No turning</translation>
    </message>
    <message>
        <source>左右回転のみ</source>
        <translation>Spin only</translation>
    </message>
    <message>
        <source>自由</source>
        <translation>Spin and tip</translation>
    </message>
    <message>
        <source>次ｻｲｺﾛの回転</source>
        <translation>Next die</translation>
    </message>
    <message>
        <source> ルール </source>
        <translation> Rules </translation>
    </message>
    <message>
        <source>回転しない</source>
        <translation>Not rolled</translation>
    </message>
    <message>
        <source>回転する</source>
        <translation>Rolled</translation>
    </message>
    <message>
        <source>取ったｻｲｺﾛ</source>
        <translation>Captured dice</translation>
    </message>
    <message>
        <source>連鎖しない</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>連鎖する</source>
        <translation>On</translation>
    </message>
    <message>
        <source>連鎖</source>
        <translation>Chains</translation>
    </message>
    <message>
        <source>新しい設定でNew Game</source>
        <translation>Start a new game</translation>
    </message>
    <message>
        <source>ｷｬﾝｾﾙ</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間</source>
        <translation>Computer&apos;s wait before a move</translation>
    </message>
    <message>
        <source>その他</source>
        <translation>Other</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>seconds</translation>
    </message>
    <message>
        <source>ｹﾞｰﾑの設定</source>
        <translation>Game Settings</translation>
    </message>
    <message>
        <source>段位</source>
        <translation>Grade</translation>
    </message>
</context>
<context>
    <name>SpokenFacts</name>
    <message>
        <source>次のサイコロ</source>
        <translation>next die</translation>
    </message>
    <message>
        <source>情報</source>
        <translation>information</translation>
    </message>
    <message>
        <source>対局の進み</source>
        <translation>game</translation>
    </message>
    <message>
        <source>白</source>
        <translation>white</translation>
    </message>
    <message>
        <source>赤</source>
        <translation>red</translation>
    </message>
    <message>
        <source>列 %d 行 %d</source>
        <translation>column %d, row %d</translation>
    </message>
    <message>
        <source>あなたの番</source>
        <translation>your turn</translation>
    </message>
    <message>
        <source>コンピューターの番: 待ち時間 %d / %d 秒</source>
        <translation>computer&apos;s turn: waiting %d of %d seconds</translation>
    </message>
    <message>
        <source>コンピューターの番: 考えています</source>
        <translation>computer&apos;s turn: thinking</translation>
    </message>
    <message>
        <source>あなたの勝ち</source>
        <translation>you win</translation>
    </message>
    <message>
        <source>あなたの負け</source>
        <translation>you lose</translation>
    </message>
    <message>
        <source>引き分け</source>
        <translation>draw</translation>
    </message>
    <message>
        <source>対局終了: あなた %d 個、コンピューター %d 個、%s</source>
        <translation>game over: you %d, computer %d, %s</translation>
    </message>
    <message>
        <source>空き</source>
        <translation>empty</translation>
    </message>
    <message>
        <source>: </source>
        <translation>: </translation>
    </message>
    <message>
        <source>次のサイコロ: %s</source>
        <translation>next die: %s</translation>
    </message>
    <message>
        <source>、W で %d、A で %d、S で %d、D で %d</source>
        <translation>, W brings %d, A %d, S %d, D %d</translation>
    </message>
    <message>
        <source>、Q と E で回す</source>
        <translation>, Q and E spin it</translation>
    </message>
    <message>
        <source>、</source>
        <translation>, </translation>
    </message>
    <message>
        <source>%s: %s に %s、%d 個取った</source>
        <translation>%s: %s: %s, %d taken</translation>
    </message>
    <message>
        <source>あなた</source>
        <translation>you</translation>
    </message>
    <message>
        <source>コンピューター</source>
        <translation>computer</translation>
    </message>
    <message>
        <source> (</source>
        <translation> (</translation>
    </message>
    <message>
        <source>)</source>
        <translation>)</translation>
    </message>
    <message>
        <source>。</source>
        <translation>. </translation>
    </message>
</context>
<context>
    <name>Tutorial</name>
    <message>
        <source>はじめての方へ</source>
        <translation>Learn to play</translation>
    </message>
    <message>
        <source>はじめての方へを終わって、ゲームに戻りますか？</source>
        <translation>Leave the lessons and go back to your game?</translation>
    </message>
    <message>
        <source>ゲームに戻る</source>
        <translation>Back to the game</translation>
    </message>
    <message>
        <source>続ける</source>
        <translation>Go on</translation>
    </message>
    <message>
        <source>よくできました</source>
        <translation>Well done</translation>
    </message>
    <message>
        <source>次のレッスンに進みますか？</source>
        <translation>Go on to the next lesson?</translation>
    </message>
    <message>
        <source>次のレッスンへ</source>
        <translation>Next lesson</translation>
    </message>
    <message>
        <source>終わる</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>これで全部のレッスンが終わりました。

置ける場所と返せるサイコロを盤に表示しますか？
（ｵﾌﾟｼｮﾝ の 詳細設定 で、いつでも変えられます）</source>
        <translation>That was the last lesson.

Show on the board where your die can go and the dice
it would take? (Options, Preferences changes it at any time.)</translation>
    </message>
    <message>
        <source>表示する</source>
        <translation>Show them</translation>
    </message>
    <message>
        <source>表示しない</source>
        <translation>Not now</translation>
    </message>
</context>
<context>
    <name>UpDownControl</name>
    <message>
        <source>増やす</source>
        <translation>increase</translation>
    </message>
    <message>
        <source>減らす</source>
        <translation>decrease</translation>
    </message>
</context>
<context>
    <name>Verdict</name>
    <message>
        <source>勝敗判定</source>
        <translation>Result</translation>
    </message>
    <message>
        <source>あなたの負けです
あなた %d 個 / コンピューター %d 個</source>
        <translation>You lose.
You %d, computer %d</translation>
    </message>
    <message>
        <source>あなたの勝ちです
あなた %d 個 / コンピューター %d 個</source>
        <translation>You win.
You %d, computer %d</translation>
    </message>
    <message>
        <source>引き分けです</source>
        <translation>Draw: you %d, computer %d</translation>
    </message>
    <message>
        <source>ヒントか待ったを使ったので、ハイスコアには入りません</source>
        <translation>A hint or a move taken back was used: this game enters no high score.</translation>
    </message>
    <message>
        <source>引き分け %d 対 %d</source>
        <translation>A draw, %d to %d</translation>
    </message>
    <message>
        <source>白の勝ち %d 対 %d</source>
        <translation>White wins, %d to %d</translation>
    </message>
    <message>
        <source>赤の勝ち %d 対 %d</source>
        <translation>Red wins, %d to %d</translation>
    </message>
    <message>
        <source>この対局を再生する</source>
        <translation>Replay this game</translation>
    </message>
</context>
</TS>
