// SPDX-License-Identifier: MIT
// Every text of the window can be drawn by the font that shows it. Without a font that has the
// Chinese glyphs, captions and menus show empty boxes and nothing else notices.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QTextLayout>
#include <QToolTip>

#include <algorithm>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "tests/form_fixture.h"
#include "tests/runtime_testing.h"
#include "window/fonts.h"

namespace {

struct ShownText {
    std::string where;
    QString text;
    QFont font;
};

// Whether the font, with the fallbacks the font system gives it, has a glyph for the character.
bool CanDraw(const QFont& font, const QString& character) {
    QTextLayout layout(character, font);
    layout.beginLayout();
    layout.createLine();
    layout.endLayout();
    const QList<QGlyphRun> runs = layout.glyphRuns();
    if (runs.isEmpty()) return false;
    for (const QGlyphRun& run : runs)
        for (const quint32 glyph : run.glyphIndexes())
            if (glyph == 0) return false;
    return true;
}

void AddMenu(const QMenu& menu, std::vector<ShownText>& texts) {
    for (QAction* action : menu.actions()) {
        if (action->isSeparator()) continue;
        texts.push_back({"menu item", action->text(), menu.font()});
        if (action->menu()) AddMenu(*action->menu(), texts);
    }
}

class FontsTest : public FormTest {
protected:
    // Every caption, menu text and tool tip of the window, with the font it is drawn in.
    std::vector<ShownText> Texts() {
        std::vector<ShownText> texts;
        QMainWindow& window = *rt::WindowOf(*form);
        for (QAction* action : window.menuBar()->actions()) {
            texts.push_back({"menu title", action->text(), window.menuBar()->font()});
            if (action->menu()) AddMenu(*action->menu(), texts);
        }
        for (const QLabel* label : window.findChildren<QLabel*>()) {
            if (!label->text().isEmpty())
                texts.push_back({"caption", label->text(), label->font()});
            if (!label->toolTip().isEmpty())
                texts.push_back({"tool tip", label->toolTip(), QToolTip::font()});
        }
        return texts;
    }
};

TEST_F(FontsTest, EveryCharacterShownHasAGlyph) {
    const std::vector<ShownText> texts = Texts();
    // The window has Chinese captions, menus and tool tips: an empty list would prove nothing.
    ASSERT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const ShownText& t) { return t.where == "tool tip"; }));
    ASSERT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const ShownText& t) { return t.where == "menu title"; }));

    std::string missing;
    for (const ShownText& shown : texts) {
        QString characters;
        for (const QChar ch : shown.text) {
            // '&' marks the access key and is not drawn.
            if (ch.isSpace() || ch == u'&' || CanDraw(shown.font, QString(ch))) continue;
            characters +=
                QStringLiteral(" %1 (U+%2)").arg(ch).arg(ch.unicode(), 4, 16, QChar(u'0'));
        }
        if (characters.isEmpty()) continue;
        missing += QStringLiteral("  %1 \"%2\" in %3:%4\n")
                       .arg(QString::fromStdString(shown.where), shown.text,
                            shown.font.families().join(u','), characters)
                       .toStdString();
    }
    EXPECT_TRUE(missing.empty()) << "no installed font can draw these characters; install "
                                    "fonts-noto-cjk:\n"
                                 << missing;
}

// The packages that the desktop of this run lacks, as VARNEL_MISSING_FONTS names them: none on a
// desktop with every font the window needs, which the other runs take away.
TEST_F(FontsTest, SaysWhichPackageToInstall) {
    struct Package {
        std::string name;
        std::regex line;
    };
    const Package packages[] = {
        {"fonts-noto-cjk",
         std::regex("varnel: no installed font can draw [^;]*文[^;]* of the captions, menus and "
                    "tool tips, which show as empty boxes; install fonts-noto-cjk")},
        {"fonts-liberation",
         std::regex("varnel: the counters' face, Times New Roman or its twin Liberation Serif, is "
                    "not installed and [^;]+ stands in; install fonts-liberation")},
    };
    const char* const named = std::getenv("VARNEL_MISSING_FONTS");
    const std::string missing = named ? named : "";

    testing::internal::CaptureStderr();
    SayMissingFonts(*form);
    std::istringstream said(testing::internal::GetCapturedStderr());

    std::vector<std::string> lines;
    for (std::string line; std::getline(said, line);)
        lines.push_back(line);
    std::size_t expected = 0;
    for (const Package& package : packages) {
        if (missing.find(package.name) == std::string::npos) continue;
        ++expected;
        EXPECT_TRUE(
            std::any_of(lines.begin(), lines.end(),
                        [&](const std::string& l) { return std::regex_match(l, package.line); }))
            << "no line names " << package.name;
    }
    EXPECT_EQ(lines.size(), expected) << testing::PrintToString(lines);
}

}  // namespace
