// Turning the active piece a quarter turn about its pivot when the clearance tests allow it.
#include "game/piece.h"
#include "window/form1.h"

namespace {

// Cells 1, 3 and 4 of kinds 1, 3, 4, 5 and 7 by orientation; kinds 2 and 6 have their own rule.
constexpr Offset kLayout[8][5][3] = {
    {},
    {{},
     {{-1, 0}, {1, 0}, {1, -1}},
     {{0, 1}, {0, -1}, {-1, -1}},
     {{1, 0}, {-1, 0}, {-1, 1}},
     {{0, -1}, {0, 1}, {1, 1}}},
    {},
    {{},
     {{-1, 0}, {1, 0}, {0, -1}},
     {{0, 1}, {0, -1}, {-1, 0}},
     {{1, 0}, {-1, 0}, {0, 1}},
     {{0, -1}, {0, 1}, {1, 0}}},
    {{},
     {{0, -1}, {1, 0}, {1, 1}},
     {{-1, 0}, {0, -1}, {1, -1}},
     {{0, 1}, {-1, 0}, {-1, -1}},
     {{1, 0}, {0, 1}, {-1, 1}}},
    {{},
     {{0, 1}, {1, 0}, {1, -1}},
     {{1, 0}, {0, -1}, {-1, -1}},
     {{0, -1}, {-1, 0}, {-1, 1}},
     {{-1, 0}, {0, 1}, {1, 1}}},
    {},
    {{},
     {{-1, 0}, {1, 0}, {-1, -1}},
     {{0, 1}, {0, -1}, {-1, 1}},
     {{1, 0}, {-1, 0}, {1, 1}},
     {{0, -1}, {0, 1}, {1, -1}}},
};

constexpr Offset kStraightLying[3] = {{-1, 0}, {1, 0}, {2, 0}};
constexpr Offset kStraightStanding[3] = {{0, 1}, {0, -1}, {0, -2}};

bool TurnsByTable(int kind) {
    return kind == 1 || kind == 3 || kind == 4 || kind == 5 || kind == 7;
}

}  // namespace

void Form1::Selifh2(int kind) {
    const int px = CellX(2), py = CellY(2);

    bool blocked = false;
    if (px > 1 && px < 10 && py < 20) {
        for (int i = -1; i <= 1; ++i)
            if (Board(px + i, py + 1) > 0) blocked = true;
    } else {
        blocked = true;
    }

    if (!blocked) {
        const int previousTurn = Turn;
        Turn = Turn + 1;
        if (Turn > 4) Turn = 1;
        if (TurnsByTable(kind)) {
            // A turn onto a fixed block would corrupt the well: fixing the piece there writes
            // over the block, and erasing it wipes the block from the screen alone.
            bool lands = false;
            for (const Offset& o : kLayout[kind][Turn])
                if (Board(px + o.dx, py + o.dy) != 0) lands = true;
            if (lands)
                Turn = previousTurn;
            else
                LayOut(*this, kLayout[kind][Turn]);
        }
    }

    if (px > 1 && px < 9) {
        for (int i = -1; i <= 2; ++i)
            for (int j = -2; j <= 1; ++j)
                if (Board(px + i, py + j) > 0) blocked = true;
    } else {
        blocked = true;
    }

    if (!blocked && kind == 2)
        LayOut(*this, Turn == 1 || Turn == 3 ? kStraightLying : kStraightStanding);
}
