// SPDX-License-Identifier: MIT
// What a player who cannot see the window hears: the status line, the news of each event, and
// the well described. Each is made from the state when a screen reader asks for it.
#include <string>
#include <utility>
#include <vector>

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

// How many rows of a column the stack fills, up to its highest block.
int StackHeight(const BoardGrid& board, int c) {
    for (int r = 1; r <= kWellRows; ++r)
        if (board(c, r) != 0) return kWellRows + 1 - r;
    return 0;
}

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

std::string Form1::News() {
    const Heard now{GamePhase(), Level, Lines, Starts};
    const Heard before = std::exchange(heard, now);
    const std::string score = "所得分数 " + std::to_string(Score.value_or(0));
    if (now.starts != before.starts) return "游戏开始，级别 " + std::to_string(Level);

    std::vector<std::string> said;
    if (now.phase != before.phase && now.phase == Phase::Running) said.emplace_back("继续");
    if (now.phase != before.phase && now.phase == Phase::Stopped) said.emplace_back("已停止");
    if (now.phase != before.phase && now.phase == Phase::Ended) said.emplace_back("已结束");
    const bool over = now.phase == Phase::Over && before.phase != Phase::Over;
    // Rows go only while a game runs; past the 20th of a level the count starts again at 1.
    if (before.phase == Phase::Running && now.phase != Phase::Ended && now.lines && before.lines &&
        now.lines != before.lines) {
        int removed = *now.lines - *before.lines;
        if (removed < 0) removed += 20;
        said.push_back("删除 " + std::to_string(removed) + " 行" + (over ? "" : "，" + score));
    }
    if (now.level != before.level) said.push_back("级别 " + std::to_string(Level));
    if (over) said.push_back("游戏结束，" + score);
    return Join(said, "，");
}

std::string Form1::ClientAreaDescription() {
    std::vector<std::string> parts;
    if (CellX(2) > 0) {
        parts.push_back("当前块 " + std::to_string(Kind) + " 号，第 " + std::to_string(CellX(2)) +
                        " 列，第 " + std::to_string(CellY(2)) + " 行，方向 " +
                        std::to_string(Turn));
        parts.push_back("下一块 " + std::to_string(NextKind) + " 号");
    } else {
        parts.emplace_back("没有当前块");
    }
    std::vector<std::string> heights;
    for (int c = 1; c <= kWellCols; ++c)
        heights.push_back(std::to_string(StackHeight(Board, c)));
    parts.push_back("各列高度 " + Join(heights, "、"));
    return Join(parts, "；");
}
