// SPDX-License-Identifier: MIT
#include "window/runtime/form/label.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QFontInfo>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <tuple>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"

namespace rt {

namespace {

// The serif face that carries the Chinese glyphs the Latin faces lack.
constexpr const char* kCjkSerif = "Noto Serif CJK SC";

// The face that the desktop gives for a name: the face itself, or the one fontconfig puts in
// its place (Liberation Serif for Times New Roman). Asking costs a fontconfig sort, so each name
// is asked once.
QString ResolvedFamily(const rt::Font& f, int pixels) {
    static std::map<std::tuple<std::string, int, bool>, QString> resolved;
    const auto key = std::make_tuple(f.name, pixels, f.bold);
    const auto found = resolved.find(key);
    if (found != resolved.end()) return found->second;
    QFont font(QString::fromStdString(f.name));
    font.setPixelSize(pixels);
    font.setBold(f.bold);
    return resolved[key] = QFontInfo(font).family();
}

// How many characters of the text the font's own face, without any fallback, holds.
qsizetype Held(const QFont& font, const QList<uint>& characters) {
    const QRawFont face = QRawFont::fromFont(font);
    return std::count_if(characters.begin(), characters.end(),
                         [&face](uint c) { return face.supportsCharacter(c); });
}

// The list of the resolved face and the CJK serif draws each character in the first of them that
// holds it. Where that is one face for the whole text, a font of that family alone draws the same
// glyphs, and Qt sorts no fallbacks for it.
QFont LabelFont(const rt::Font& f, const QString& text) {
    const int pixels = f.points * 20 / TwipsPerPixel;
    const QString latin = ResolvedFamily(f, pixels);
    const QList<uint> characters = text.toUcs4();
    QFont font(latin);
    font.setPixelSize(pixels);
    font.setBold(f.bold);
    const qsizetype inLatin = Held(font, characters);
    if (inLatin == characters.size()) return font;
    font.setFamily(kCjkSerif);
    if (inLatin == 0 && Held(font, characters) == characters.size()) return font;
    font.setFamilies({latin, kCjkSerif});
    return font;
}

// A label that lays its caption out once for each text and font it is given, and draws it from
// that layout: Qt's label lays the text out again to size itself and on every paint, also when a
// change of the label below repaints the part they share. The size and the pixels are those Qt's
// label gives a plain text aligned to the left and centred upright.
class CaptionLabel : public QLabel {
public:
    CaptionLabel(QWidget* parent, Label::Native& native) : QLabel(parent), native_(native) {}

    // Lays out the text in the font and takes the size of the text.
    void Fit() {
        // Qt sizes a label without text by rules of its own, which cost nothing to ask.
        if (text().isEmpty()) {
            layout_.reset();
            adjustSize();
            return;
        }
        layout_.emplace(text(), font(), this);
        QTextOption option(Qt::AlignLeft);
        option.setTextDirection(Qt::LeftToRight);
        layout_->setTextOption(option);
        layout_->setCacheEnabled(true);
        layout_->beginLayout();
        QTextLine line = layout_->createLine();
        line.setLineWidth(0x01000000);
        line.setPosition(QPointF(0, 0));
        layout_->endLayout();
        height_ = line.ascent() + line.descent();
        resize(static_cast<int>(std::ceil(line.naturalTextWidth())),
               static_cast<int>(std::ceil(height_)));
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent*) override {
        if (!layout_ || text().isEmpty()) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        layout_->lineAt(0).draw(&painter, QPointF(0, (height() - height_) / 2));
    }

private:
    Label::Native& native_;
    std::optional<QTextLayout> layout_;
    qreal height_ = 0;  // of the line, its ascent and descent
};

// Gives the label the font its text needs, and its size; a label given no font keeps Qt's.
void FitToText(Label::Native& native) {
    auto* label = static_cast<CaptionLabel*>(native.label);
    if (!native.font.name.empty()) {
        const QFont font = LabelFont(native.font, label->text());
        if (font != label->font()) label->setFont(font);
    }
    label->Fit();
    native.fitted = true;
}

// Economy: until its window shows, a label is fitted once it shows or is measured, to the text
// and font it has then, so that a caption or font replaced before the window shows, as the
// counters' are, is never laid out for nothing: 0.4 M instructions of 119 M at start-up
// (bench/run, start-up instructions).
void Refit(Label::Native& native) {
    native.fitted = false;
    if (native.label->window()->isVisible()) FitToText(native);
}

bool CaptionLabel::event(QEvent* event) {
    if (event->type() == QEvent::Show && !native_.fitted) FitToText(native_);
    return QLabel::event(event);
}

// The label whose caption names this one, if any.
const QLabel* CaptionOf(const QLabel* label) {
    const QWidget* parent = label->parentWidget();
    if (!parent) return nullptr;
    for (const QObject* o : parent->children())
        if (auto* caption = qobject_cast<const QLabel*>(o); caption && caption->buddy() == label)
            return caption;
    return nullptr;
}

// A captioned label is named by its own text alone, empty while it shows none: a tool that
// reads the screen reads the caption once, from the caption itself, and finds it by the
// relation when it names the value.
class CaptionedAccessible : public QAccessibleWidget {
public:
    explicit CaptionedAccessible(QLabel* label)
        : QAccessibleWidget(label, QAccessible::StaticText) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name) return QAccessibleWidget::text(t);
        return static_cast<const QLabel*>(widget())->text();
    }
};

}  // namespace

QAccessibleInterface* LabelAccessible(QObject* object) {
    auto* label = qobject_cast<QLabel*>(object);
    if (!label || !CaptionOf(label)) return nullptr;
    return new CaptionedAccessible(label);
}

Label::Label(Form& form)
    : Caption([this] { return native_->label->text().toStdString(); },
              [this](const std::string& s) {
                  const QString text = QString::fromStdString(s);
                  // The counters are all given their captions whenever one of them changes; a
                  // label already fitted to the same text has nothing to do.
                  if (native_->fitted && text == native_->label->text()) return;
                  native_->label->setText(text);
                  Refit(*native_);
              }),
      ForeColor([this] { return native_->color; },
                [this](const Color& c) {
                    native_->color = c;
                    QPalette palette = native_->label->palette();
                    palette.setColor(QPalette::WindowText, ToQColor(c));
                    palette.setColor(QPalette::Disabled, QPalette::WindowText, ToQColor(c));
                    native_->label->setPalette(palette);
                }),
      Font([this] { return native_->font; },
           [this](const rt::Font& f) {
               native_->font = f;
               Refit(*native_);
           }),
      Left(
          [this] { return native_->label->x() * TwipsPerPixel; },
          [this](const int& twips) { native_->label->move(ToPixels(twips), native_->label->y()); }),
      Top([this] { return native_->label->y() * TwipsPerPixel; },
          [this](const int& twips) { native_->label->move(native_->label->x(), ToPixels(twips)); }),
      Width([this] {
          if (!native_->fitted) FitToText(*native_);
          return native_->label->width() * TwipsPerPixel;
      }),
      Height([this] {
          if (!native_->fitted) FitToText(*native_);
          return native_->label->height() * TwipsPerPixel;
      }),
      native_(std::make_unique<Native>()) {
    QLabel* label = new CaptionLabel(form.native().surface, *native_);
    label->setFocusPolicy(Qt::NoFocus);
    label->setAutoFillBackground(false);
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setTextFormat(Qt::PlainText);
    // Labels are scenery: the mouse passes through to the window.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Sized by its fit alone, never by Qt's label as it shows.
    label->setAttribute(Qt::WA_Resized);
    native_->label = label;
}

Label::~Label() = default;

void Label::LabelFor(Label& other) {
    native_->label->setBuddy(other.native_->label);
    // Qt makes a label's interface as its text is first set; made before the caption, it would
    // be Qt's own, which names an empty label by its caption.
    Forget(other.native_->label);
}

}  // namespace rt
