# accessibility_dialogs.py: each dialog as accessibility_probe.py opens it by its keys, and
# the Tab order it must follow round the whole ring, as (role, name) of each control, the
# radio groups entered at their checked buttons (the probe's settings: 12 x 12, 弱い, 速い).
DIALOGS = {
    "ja": [
        ("settings", ["alt+s"], [
            ("radio button", "１２ｘ１２"), ("radio button", "標準"), ("radio button", "先攻"),
            ("radio button", "白"), ("radio button", "弱い"), ("radio button", "自由"),
            ("radio button", "回転する"), ("radio button", "連鎖する"),
            ("text", "ｺﾝﾋﾟｭｰﾀがｻｲｺﾛを置くまでの時間"), ("push button", "新しい設定でNew Game"),
            ("push button", "ｷｬﾝｾﾙ")]),
        ("scores", ["alt+r"], [("push button", "閉じる"), ("push button", "クリアする")]),
        ("about", ["alt+a"], [("push button", "OK")]),
        ("options", ["alt+o", "p"], [
            ("check box", "置ける場所を表示"), ("check box", "返せるサイコロを表示"),
            ("check box", "赤いサイコロを縁取る"), ("radio button", "速い"),
            ("check box", "終了時のゲームを続ける"), ("check box", "対局を捨てる前に確認する"), ("radio button", "日本語"),
            ("check box", "対局の経過を表示"), ("check box", "終局の盤面を残す"),
            ("radio button", "コンピュータ"), ("radio button", "普通"),
            ("push button", "OK"), ("push button", "ｷｬﾝｾﾙ")]),
    ],
    "en": [
        ("settings", ["alt+s"], [
            ("radio button", "12 x 12"), ("radio button", "Standard"),
            ("radio button", "You first"), ("radio button", "White"), ("radio button", "Weak"),
            ("radio button", "Spin and tip"), ("radio button", "Rolled"), ("radio button", "On"),
            ("text", "Computer's wait before a move"), ("push button", "Start a new game"),
            ("push button", "Cancel")]),
        ("scores", ["alt+r"], [("push button", "Close"), ("push button", "Clear all")]),
        ("about", ["alt+a"], [("push button", "OK")]),
        ("options", ["alt+o", "p"], [
            ("check box", "Show where the die can go"),
            ("check box", "Show the dice it would capture"),
            ("check box", "Outline red dice"), ("radio button", "Fast"),
            ("check box", "Resume the game next time"),
            ("check box", "Ask before abandoning a game"), ("radio button", "English"),
            ("check box", "Show the game's progress"),
            ("check box", "Keep the final board on screen"),
            ("radio button", "Computer"), ("radio button", "Normal"), ("push button", "OK"),
            ("push button", "Cancel")]),
    ],
}
