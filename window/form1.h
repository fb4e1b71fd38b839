// SPDX-License-Identifier: MIT
// Form1, the game's one window: its controls, the game state, and the procedures that make the
// game. Each procedure is defined in the file of its subsystem:
//   game/shapes.cpp       Sel1, RandomKind
//   game/rotation.cpp     Selifh2
//   game/tick.cpp         Tick, Nex
//   game/rows.cpp         EndSel
//   game/keys.cpp         KeyDown
//   control/commands.cpp  Load, Start, Stop, Continue, End, Exit, GameOver
//   control/level.cpp     LevelUp, LevelDown, LevelPreset
//   window/drawing.cpp    LiN, LI, PrI, Repaint, ClearWell, ClearPreview, PaintCell,
//                         PaintPiece, PaintBlocks
//   window/form1.cpp      the controls
//   window/speech.cpp     what assistive tools hear: the status line, the news, the well,
//                         the answers to R, W and S
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state.h"
#include "window/runtime/form/array.h"
#include "window/runtime/form/form.h"
#include "window/runtime/form/image.h"
#include "window/runtime/form/label.h"
#include "window/runtime/form/menu.h"
#include "window/runtime/form/timer.h"

class Form1 : public rt::Form, public GameState {
public:
    Form1();

    // The drop timer.
    rt::Timer Timer1{*this};

    // Tiles, never shown: Image1[k] is the block of kind k, Image2 the empty cell.
    std::array<rt::Image, 8> Image1 =
        rt::MakeArray<rt::Image, 8>([this](int) { return rt::Image(*this); });
    rt::Image Image2{*this};

    // Picture buttons.
    rt::Image Image3{*this};  // start
    rt::Image Image4{*this};  // stop
    rt::Image Image5{*this};  // faster
    rt::Image Image6{*this};  // slower
    rt::Image Image7{*this};  // end
    rt::Image Image8{*this};  // continue
    rt::Image Image9{*this};  // exit

    // Captions (odd) and counters (even).
    rt::Label Label1{*this};  // caption of the level
    rt::Label Label2{*this};  // the level
    rt::Label Label3{*this};  // caption of the pieces
    rt::Label Label4{*this};  // the pieces brought into play
    rt::Label Label5{*this};  // caption of the rows
    rt::Label Label6{*this};  // the rows removed
    rt::Label Label7{*this};  // caption of the score
    rt::Label Label8{*this};  // the score

    // Menus, in the order they show.
    rt::Menu Ffile{*this, "文件(&f)"};                 // the File menu
    rt::MenuItem OPE{Ffile, "开始（&O）", "Ctrl+O"};   // start
    rt::MenuItem Gotog{Ffile, "续继(&J)", "Ctrl+J"};   // continue
    rt::MenuItem SHOP{Ffile, "停止（&S）", "Ctrl+S"};  // stop
    rt::MenuItem ENDG{Ffile, "结束（&E）", "Ctrl+E"};  // end
    rt::MenuItem ass{Ffile, "-"};                      // separator
    rt::MenuItem Exite{Ffile, "退出(&X)", "Ctrl+X"};   // exit
    rt::Menu ExiTg{*this, "设置（&E)"};                // the Settings menu
    rt::Menu Fi{ExiTg, "速度级别（&F)"};               // the speed level submenu
    // The level presets 1, 5, 10, ..., 30.
    std::array<rt::MenuItem, 7> OnE = rt::MakeArray<rt::MenuItem, 7>(
        [this](int i) { return rt::MenuItem(Fi, std::to_string(i == 0 ? 1 : 5 * i)); });
    rt::MenuItem asss{Fi, "-"};              // separator
    rt::MenuItem 加{Fi, "+(&J)", "Ctrl+T"};  // one level faster
    rt::MenuItem 减{Fi, "-(&k)", "Ctrl+R"};  // one level slower

    // Events.
    void Load() override;
    void Paint() override { Repaint(); }
    void KeyDown(int KeyCode) override;

    // Commands.
    void Start();
    void Stop();
    void Continue();
    void End();
    void Exit();
    // A game that ends by itself: stopped, with neither Continue nor End on offer.
    void GameOver();
    void LevelUp();
    void LevelDown();
    void LevelPreset(int index);

    // Play.
    // Lays the piece of this kind out around the pivot, in its entering turn, and draws it.
    void Sel1(int kind);
    int RandomKind();
    // Turns the active piece of this kind a quarter, where the clearance tests allow.
    void Selifh2(int kind);
    // One step of gravity, fixing a resting piece. REQUIRES: a game has started, so that Score
    // and Pieces are set.
    void Tick();
    // Moves the active piece of kind k one row down, or marks it resting, and draws it.
    void Nex(int k);
    // Removes full rows, scores them and ends a game stacked to the top. REQUIRES: a game has
    // started, so that Score and Lines are set.
    void EndSel();

    // Drawing.
    void LiN();      // the well and the window frame
    void LI();       // the preview square
    void PrI();      // the counters' labels
    void Repaint();  // the whole picture, from the state alone
    // A filled black box over the well, or over the preview square, without the frame.
    void ClearWell();
    void ClearPreview();

    // The cell size, read from the empty tile at each use.
    int CellW() const { return Image2.Width; }
    int CellH() const { return Image2.Height; }
    // The one rule by which every cell of the well or the preview is painted or erased.
    void PaintCell(int c, int r, const rt::StdPicture& tile);
    // The active piece's cells that lie in the well; a cell above it is never drawn.
    void PaintPiece(const rt::StdPicture& tile);
    // Every fixed block of the well, with the tile of its kind.
    void PaintBlocks();

    // What assistive tools hear, asked for only while one listens.
    std::string ClientAreaDescription() override;
    std::string StatusLine() override;
    std::string WindowDescription() override;
    std::string News() override;
    // R: the last news again; W: the piece and the stack; S: the status line.
    std::string Answer(int keyCode, const std::string& lastNews) override;
    enum class Phase { NotStarted, Running, Stopped, Over, Ended };
    Phase GamePhase() const;
    // Games started since Load. A start is news even where it leaves the state as it was, as
    // when the first piece of a game has not yet moved.
    int Starts = 0;
    // What the news last told of.
    struct Heard {
        Phase phase = Phase::NotStarted;
        int level = 0;
        std::optional<int> lines;
        int starts = 0;
    };
    Heard heard;
};
