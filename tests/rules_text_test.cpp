// SPDX-License-Identifier: MIT
// The numbers of the rules that the README, the manual page, the software centre's metadata and
// the package's description give are the game's: each is measured on the real window and compared
// with every text that states it.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "form_fixture.h"

namespace {

// A text as a reader meets it, every run of white space one blank. A manual page loses its
// requests' names and its escapes for the minus and times signs.
std::string Read(const std::string& name) {
    std::ifstream in(std::string(VARNEL_SOURCE_DIR) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    std::string s = text.str();
    if (name.ends_with(".6.in")) {
        s = std::regex_replace(s, std::regex(R"(\n\.(I|B|BR|IR) )"), "\n");
        s = std::regex_replace(s, std::regex(R"(\\\(mi)"), "−");
        s = std::regex_replace(s, std::regex(R"(\\\(mu)"), "×");
        s = std::regex_replace(s, std::regex(R"(\\-)"), "-");
    }
    return std::regex_replace(s, std::regex(R"(\s+)"), " ");
}

int Number(const std::string& word) {
    static const std::map<std::string, int> kWords = {{"ten", 10}, {"twenty", 20}};
    const auto it = kWords.find(word);
    return it != kWords.end() ? it->second : std::stoi(word);
}

// Where a text states rules: a pattern whose groups are the numbers, by name.
struct Claim {
    const char* file;
    const char* pattern;
    std::vector<std::string> names;
};

const Claim kClaims[] = {
    {"README.md", R"(well (\w+) cells wide and (\w+) high)", {"columns", "rows"}},
    {"README.md",
     R"(Points: (\d+) for each piece that comes to rest, at every level; (\d+) for each removed row, )"
     R"(plus (\d+) for every row beyond the first removed at once \(two rows together give (\d+), )"
     R"(four give (\d+)\))",
     {"piece", "row", "extra row", "two rows", "four rows"}},
    {"README.md",
     R"(The level rises by one at the (\d+)st row removed in a game and then at every further (\d+)th row)",
     {"first rise", "every rise"}},
    {"README.md",
     R"(At level n a piece falls one row every (\d+) − (\d+) × n ms, and from level (\d+) up every (\d+) ms)",
     {"slowest", "step", "fastest level", "fastest"}},
    {"README.md", R"(raises the level by one, up to (\d+) \|)", {"top level"}},
    {"README.md", R"(lowers the level by one, down to (\d+) \|)", {"bottom level"}},
    {"data/varnel.6.in", R"(a well (\w+) cells wide and (\w+) cells high)", {"columns", "rows"}},
    {"data/varnel.6.in",
     R"(Each piece that comes to rest gives (\d+) points, at every level\. Each removed row gives )"
     R"((\d+) points, and every row beyond the first removed at once another (\d+): two rows )"
     R"(together give (\d+), four give (\d+)\.)",
     {"piece", "row", "extra row", "two rows", "four rows"}},
    {"data/varnel.6.in",
     R"(The level rises by one at the (\d+)st row removed in a game, and then at every further (\d+)th row)",
     {"first rise", "every rise"}},
    {"data/varnel.6.in",
     R"(At level n a piece falls one row every (\d+) − (\d+) × n ms, and from level (\d+) up every (\d+) ms)",
     {"slowest", "step", "fastest level", "fastest"}},
    {"data/varnel.6.in", R"(Raise the level by one, up to (\d+)\.)", {"top level"}},
    {"data/varnel.6.in", R"(Lower the level by one, down to (\d+)\.)", {"bottom level"}},
    {"data/org.varnel.Varnel.metainfo.xml.in",
     R"(well (\w+) cells wide and (\w+) high)",
     {"columns", "rows"}},
    {"data/org.varnel.Varnel.metainfo.xml.in",
     R"(fall faster at the (\d+)st removed row and then at every further (\d+)th)",
     {"first rise", "every rise"}},
    {"cmake/Package.cmake", R"(a well (\w+) cells wide and (\w+) high)", {"columns", "rows"}},
    {"cmake/Package.cmake",
     R"(fall faster at the (\d+)st removed row and then at every further (\d+)th)",
     {"first rise", "every rise"}},
};

class RulesTextTest : public FormTest {
protected:
    // A game at this level with a straight piece upright in column 10 over `full` rows that lack
    // only that column; returns the points that fixing it gives.
    int PointsForFixing(int full) {
        form->Level = 3;
        rt::FeedRandom({Draw(2), Draw(2), Draw(2)});
        form->Start();
        SetBoard(std::vector<std::string>(full, "#########."));
        UprightInColumn10();
        const int before = form->Score.value_or(0);
        form->Landed = 1;
        form->Tick();
        return form->Score.value_or(0) - before;
    }

    // The straight piece upright in column 10, its lowest cell in row 20.
    void UprightInColumn10() {
        const model::Piece p = model::Laid(2, 2, 10, 19);
        form->Kind = 2;
        form->Turn = 2;
        for (int i = 1; i <= 4; ++i) {
            form->CellX(i) = p.x[i - 1];
            form->CellY(i) = p.y[i - 1];
        }
    }

    int IntervalAt(int level) {
        form->Level = level;
        form->Tick();
        return form->Timer1.Interval();
    }

    // Every number of the rules, as the game plays them.
    std::map<std::string, int> Measured() {
        std::map<std::string, int> rules = {{"columns", kWellCols}, {"rows", kWellRows}};
        rules["piece"] = PointsForFixing(0);
        const int one = PointsForFixing(1) - rules["piece"];
        const int two = PointsForFixing(2) - rules["piece"];
        rules["row"] = one;
        rules["extra row"] = two - 2 * one;
        rules["two rows"] = two;
        rules["four rows"] = PointsForFixing(4) - rules["piece"];

        // Rows removed one at a time from level 1: the counts at which the level rises.
        form->Level = 1;
        rt::FeedRandom(std::vector<double>(100, Draw(2)));
        form->Start();
        std::vector<int> rises;
        for (int removed = 1; rises.size() < 2 && removed <= 100; ++removed) {
            const int level = form->Level;
            SetBoard({"#########."});
            UprightInColumn10();
            form->Landed = 1;
            form->Tick();
            if (form->Level != level) rises.push_back(removed);
        }
        rules["first rise"] = rises.empty() ? 0 : rises[0];
        rules["every rise"] = rises.size() < 2 ? 0 : rises[1] - rises[0];

        // The interval of each level, in a fresh game, which the ticks do not end.
        rt::FeedRandom(std::vector<double>(10, Draw(2)));
        form->Start();
        const int step = IntervalAt(1) - IntervalAt(2);
        rules["step"] = step;
        rules["slowest"] = IntervalAt(1) + step;
        rules["fastest"] = IntervalAt(1000);
        int level = 1;
        while (level < 100 && IntervalAt(level) != rules["fastest"])
            ++level;
        rules["fastest level"] = level;

        form->End();
        for (int i = 0; i < 100; ++i)
            form->LevelUp();
        rules["top level"] = form->Level;
        for (int i = 0; i < 100; ++i)
            form->LevelDown();
        rules["bottom level"] = form->Level;
        return rules;
    }
};

TEST_F(RulesTextTest, EveryNumberATextGivesIsTheGames) {
    const std::map<std::string, int> game = Measured();
    std::map<std::string, int> checked;
    for (const Claim& claim : kClaims) {
        SCOPED_TRACE(std::string(claim.file) + ": " + claim.pattern);
        std::smatch found;
        const std::string text = Read(claim.file);
        if (!std::regex_search(text, found, std::regex(claim.pattern))) {
            ADD_FAILURE() << claim.file << " no longer says this; keep the pattern with the text";
            continue;
        }
        ASSERT_EQ(found.size(), claim.names.size() + 1);
        for (std::size_t i = 0; i < claim.names.size(); ++i) {
            EXPECT_EQ(Number(found[i + 1]), game.at(claim.names[i])) << claim.names[i];
            ++checked[claim.names[i]];
        }
    }
    // No rule measured goes unchecked.
    for (const auto& [name, value] : game)
        EXPECT_GT(checked[name], 0) << name << " (" << value << ") is stated by no text";
}

}  // namespace
