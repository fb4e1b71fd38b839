// SPDX-License-Identifier: MIT
// Form1, the game's one window: its controls, the game state, and the procedures that make the
// game. Each procedure is defined in the file of its subsystem:
//   game/shapes.cpp       Sel1, RandomKind
//   game/rotation.cpp     Selifh2
//   game/tick.cpp         Tick, Nex
//   game/rows.cpp         EndSel
//   game/keys.cpp         KeyDown
//   control/commands.cpp  Load, Start, Stop, Continue, End, Exit
//   control/level.cpp     LevelUp, LevelDown, LevelPreset
//   window/drawing.cpp    LiN, LI, PrI, Repaint, ClearWell, ClearPreview
//   window/form1.cpp      the controls, PaintCell, PaintPiece, PaintBlocks
//   window/speech.cpp     what assistive tools hear: the status line, the news, the well
#pragma once

#include <array>
#include <optional>
#include <string>

#include "game/state.h"
#include "window/runtime/array.h"
#include "window/runtime/form.h"
#include "window/runtime/image.h"
#include "window/runtime/label.h"
#include "window/runtime/menu.h"
#include "window/runtime/timer.h"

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
    rt::Label Label1{*this};
    rt::Label Label2{*this};
    rt::Label Label3{*this};
    rt::Label Label4{*this};
    rt::Label Label5{*this};
    rt::Label Label6{*this};
    rt::Label Label7{*this};
    rt::Label Label8{*this};

    // Menus, in the order they show.
    rt::Menu Ffile{*this, "文件(&f)"};
    rt::MenuItem OPE{Ffile, "开始（&O）", "Ctrl+O"};
    rt::MenuItem Gotog{Ffile, "续继(&J)", "Ctrl+J"};
    rt::MenuItem SHOP{Ffile, "停止（&S）", "Ctrl+S"};
    rt::MenuItem ENDG{Ffile, "结束（&E）", "Ctrl+E"};
    rt::MenuItem ass{Ffile, "-"};
    rt::MenuItem Exite{Ffile, "退出(&X)", "Ctrl+X"};
    rt::Menu ExiTg{*this, "设置（&E)"};
    rt::Menu Fi{ExiTg, "速度级别（&F)"};
    std::array<rt::MenuItem, 7> OnE = rt::MakeArray<rt::MenuItem, 7>(
        [this](int i) { return rt::MenuItem(Fi, std::to_string(i == 0 ? 1 : 5 * i)); });
    rt::MenuItem asss{Fi, "-"};
    rt::MenuItem 加{Fi, "+(&J)", "Ctrl+T"};
    rt::MenuItem 减{Fi, "-(&k)", "Ctrl+R"};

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
    void LevelUp();
    void LevelDown();
    void LevelPreset(int index);

    // Play.
    void Sel1(int kind);
    int RandomKind();
    void Selifh2(int kind);
    // REQUIRES: a game has started, so that Score and Pieces are set.
    void Tick();
    void Nex(int k);
    // REQUIRES: a game has started, so that Score and Lines are set.
    void EndSel();

    // Drawing.
    void LiN();
    void LI();
    void PrI();
    void Repaint();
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
    std::string News() override;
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
