// app_start.h: the whole program started offscreen on the files of a test, and a move
// played on its board as the player's click.
#pragma once

#include <gtest/gtest.h>

#include <QString>
#include <QTest>
#include <filesystem>
#include <memory>

#include "app/game_app.h"
#include "engine/placement_rules.h"

namespace morva::test {

// A start of the program on MORVA.INI at ini and the options file options, on a
// 1280 x 1024 screen.
inline std::unique_ptr<CGameApp> StartApp(const std::filesystem::path& ini,
                                          const QString& options) {
    auto app = std::make_unique<CGameApp>(
        ini,
        [] {
            return WholeScreen({1280, 1024});
        },
        options);
    app->InitInstance();
    return app;
}

// The human's die on the first cell that takes it, and the computer's reply waited for.
inline void PlayFirstAcceptedMove(CGameApp& app) {
    CBoardView& view = app.MainFrame()->View();
    const Cell cell = FirstAcceptedCell(view.State(), app.Settings).value();
    const int x = SideWidth + 20 + 33 * cell.X;
    const int y = 28 + 33 * cell.Y;
    view.PreTranslateMessage({MessageKind::LeftButtonDown, x, y, 0});
    view.PreTranslateMessage({MessageKind::LeftButtonUp, x, y, 0});
    EXPECT_TRUE(view.Turns().Busy()) << "the click placed no die";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !view.Turns().Busy(); }, 10000))
        << "the computer did not reply";
}

}  // namespace morva::test
