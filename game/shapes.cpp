// Laying a piece out around its pivot and drawing it, and choosing a kind at random.
#include "game/piece.h"
#include "window/form1.h"
#include "window/runtime/random.h"

namespace {

// The entering layout of each kind: the offsets of cells 1, 3 and 4 from the pivot, cell 2.
constexpr Offset kSpawn[8][3] = {
    {},
    {{-1, 0}, {1, 0}, {1, -1}},   // 1: ..# / #o#
    {{-1, 0}, {1, 0}, {2, 0}},    // 2: #o##
    {{-1, 0}, {1, 0}, {0, -1}},   // 3: .#. / #o#
    {{0, -1}, {1, 0}, {1, 1}},    // 4: #. / o# / .#
    {{0, 1}, {1, 0}, {1, -1}},    // 5: .# / o# / #.
    {{0, -1}, {1, 0}, {1, -1}},   // 6: ## / o#
    {{-1, 0}, {1, 0}, {-1, -1}},  // 7: #.. / #o#
};

}  // namespace

void Form1::Sel1(int kind) {
    if (kind >= 1 && kind <= 7) LayOut(*this, kSpawn[kind]);
    // A kind without a tile has nothing to draw.
    if (kind < 0 || kind > 7) return;
    for (int i = 1; i <= 4; ++i)
        if (CellY(i) > 0) PaintCell(CellX(i), CellY(i), Image1[kind].Picture);
}

int Form1::RandomKind() {
    return static_cast<int>(7 * rt::Rnd()) + 1;
}
