// SPDX-License-Identifier: MIT
// What a player who cannot see the window hears: the status line, the news of each event, the
// window's and the well's descriptions, and the answers to the keys R, W and S. Each is made
// from the state when a screen reader asks for it; the most important words come first.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/rows.h"
#include "window/form1.h"

namespace {

std::string Join(const std::vector<std::string>& parts, const char* separator) {
    std::string joined;
    for (const std::string& part : parts)
        joined += (joined.empty() ? "" : separator) + part;
    return joined;
}

const char* PhaseText(Form1::Phase phase) {
    switch (phase) {
        case Form1::Phase::NotStarted:
            return "未开始";
        case Form1::Phase::Running:
            return "进行中";
        case Form1::Phase::Stopped:
            return "已停止";
        case Form1::Phase::Over:
            return "游戏结束";
        case Form1::Phase::Ended:
            return "已结束";
    }
    return "";
}

// The kinds by the names players give their shapes.
const char* ShapeName(int kind) {
    static const char* const names[] = {"", "L 形", "长条", "T 形", "S 形", "Z 形", "方块", "J 形"};
    return kind >= 1 && kind <= 7 ? names[kind] : "";
}

std::string Number(int n) {
    return std::to_string(n);
}

// How many rows of a column the stack fills, up to its highest block.
int StackHeight(const BoardGrid& board, int c) {
    for (int r = 1; r <= kWellRows; ++r)
        if (board(c, r) != 0) return kWellRows + 1 - r;
    return 0;
}

// How many rows the active piece can still fall before it rests.
int RowsToFall(const GameState& s) {
    for (int fall = 0;; ++fall)
        for (int i = 1; i <= 4; ++i) {
            const int below = s.CellY(i) + fall + 1;
            if (below > kWellRows || s.Board(s.CellX(i), below) != 0) return fall;
        }
}

// Rows that lack this many empty cells or fewer, from the bottom up, are nearly full.
constexpr int kNearlyFull = 2;

}  // namespace

// The counters stay unset until the first Start or End, and only End clears the piece in play.
Form1::Phase Form1::GamePhase() const {
    if (!Pieces) return Phase::NotStarted;
    if (Running == 1) return Phase::Running;
    if (Gotog.Enabled) return Phase::Stopped;
    if (CellX(2) != 0) return Phase::Over;
    return Phase::Ended;
}

std::string Form1::StatusLine() {
    std::vector<std::string> parts;
    const std::pair<const rt::Label*, const rt::Label*> counters[] = {
        {&Label1, &Label2}, {&Label3, &Label4}, {&Label5, &Label6}, {&Label7, &Label8}};
    for (const auto& [caption, value] : counters) {
        const std::string text = value->Caption;
        if (!text.empty()) parts.push_back(std::string(caption->Caption) + " " + text);
    }
    parts.emplace_back(PhaseText(GamePhase()));
    return Join(parts, "，");
}

std::string Form1::WindowDescription() {
    std::vector<std::string> parts{PhaseText(GamePhase()), "级别 " + Number(Level)};
    if (Score) parts.push_back("所得分数 " + Number(*Score));
    return Join(parts, "，");
}

std::string Form1::News() {
    const Heard now{GamePhase(), Level, Lines, Starts};
    const Heard before = std::exchange(heard, now);
    const std::string score = "所得分数 " + Number(Score.value_or(0));
    if (now.starts != before.starts) return "游戏开始，级别 " + Number(Level);

    std::vector<std::string> said;
    const bool changed = now.phase != before.phase;
    const bool inGame = before.phase == Phase::Running || before.phase == Phase::Stopped;
    if (changed && now.phase == Phase::Running) said.emplace_back("继续");
    if (changed && now.phase == Phase::Stopped) said.emplace_back("已停止");
    // A level command outside a game ends nothing the player would know of.
    if (changed && now.phase == Phase::Ended && (inGame || now.level == before.level))
        said.emplace_back("已结束");
    const bool over = now.phase == Phase::Over && before.phase != Phase::Over;
    // Rows go only while a game runs.
    if (before.phase == Phase::Running && now.phase != Phase::Ended && now.lines && before.lines &&
        now.lines != before.lines)
        said.push_back("删除 " + Number(RowsRemoved(*before.lines, *now.lines)) + " 行" +
                       (over ? "" : "，" + score));
    if (now.level != before.level) said.push_back("级别 " + Number(Level));
    if (over) said.push_back("游戏结束，" + score);
    return Join(said, "，");
}

std::string Form1::ClientAreaDescription() {
    const Phase phase = GamePhase();
    if (phase != Phase::Running && phase != Phase::Stopped) return PhaseText(phase);

    std::vector<std::string> parts;
    if (phase == Phase::Stopped) parts.emplace_back(PhaseText(phase));
    int left = kWellCols, right = 1;
    for (int i = 1; i <= 4; ++i) {
        left = std::min(left, CellX(i));
        right = std::max(right, CellX(i));
    }
    const std::string columns =
        left == right ? Number(left) : Number(left) + " 到 " + Number(right);
    parts.push_back(std::string(ShapeName(Kind)) + "，第 " + columns + " 列，可落 " +
                    Number(RowsToFall(*this)) + " 行");
    parts.push_back("下一块 " + std::string(ShapeName(NextKind)));
    int height = 0;
    for (int c = 1; c <= kWellCols; ++c)
        height = std::max(height, StackHeight(Board, c));
    parts.push_back("堆高 " + Number(height));
    for (int r = kWellRows; r > kWellRows - height; --r) {
        int empty = 0;
        for (int c = 1; c <= kWellCols; ++c)
            empty += Board(c, r) == 0;
        if (empty <= kNearlyFull)
            parts.push_back("第 " + Number(r) + " 行差 " + Number(empty) + " 格");
    }
    return Join(parts, "，");
}

std::string Form1::Answer(int keyCode, const std::string& lastNews) {
    switch (keyCode) {
        case 'R':
            return lastNews.empty() ? "还没有通知" : lastNews;
        case 'W':
            return ClientAreaDescription();
        case 'S':
            return StatusLine();
        default:
            return {};
    }
}
