// SPDX-License-Identifier: MIT
#include "window/runtime/form/label.h"

#include <QAccessibleWidget>
#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPaintEvent>
#include <QPainter>
#include <QRawFont>
#include <QTextLayout>

#include <cmath>
#include <optional>

#include "window/runtime/access/accessible.h"
#include "window/runtime/form/form_window.h"
#include "window/runtime/paint/caption_line.h"
#include "window/runtime/paint/digit_run.h"
#include "window/runtime/paint/font_face.h"

namespace rt {

namespace {

// A label that lays its caption out once for each text and font it is given, and draws it from
// that layout: Qt's label lays the text out again to size itself and on every paint, also when a
// change of the label below repaints the part they share. The size and the pixels are those Qt's
// label gives a plain text aligned to the left and centred upright.
// Economy: Qt's own way cost the start 0.4 M instructions more (bench/run's start-up
// instructions, ratio 1).
class CaptionLabel : public QLabel {
public:
    CaptionLabel(QWidget* parent, Label::Native& native) : QLabel(parent), native_(native) {}

    // Lays out the text in the font and takes the size of the text.
    void Fit() {
        digitsLaid_ = false;
        // Qt sizes a label without text by rules of its own, which cost nothing to ask.
        if (text().isEmpty()) {
            layout_.reset();
            adjustSize();
            return;
        }
        const qreal ratio = devicePixelRatioF();
        if (DigitRun::IsDigits(text()) && DigitRun::Draws(QTransform::fromScale(ratio, ratio)) &&
            FitDigits())
            return;
        LayOut();
        resize(static_cast<int>(std::ceil(layout_->lineAt(0).naturalTextWidth())),
               static_cast<int>(std::ceil(height_)));
    }

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override {
        if ((!layout_ && !digitsLaid_) || text().isEmpty()) return;
        if (layout_ && !event->region().intersects(Ink())) return;
        QPainter painter(this);
        painter.setPen(QPen(palette().brush(foregroundRole()), painter.pen().widthF()));
        if (digitsLaid_ && DigitRun::Draws(painter.deviceTransform())) {
            digits_->Draw(painter, (height() - height_) / 2);
            return;
        }
        // Drawn at another scale, on another screen or into a picture, the label lays its digits
        // out as Qt does: the size stays.
        if (digitsLaid_) LayOut();
        layout_->lineAt(0).draw(&painter, QPointF(0, (height() - height_) / 2));
    }

private:
    // Holds every pixel the laid-out line may draw: its glyphs' boxes, and a margin for the edges
    // that blend into the background. Found when a paint first asks for part of the label.
    // Economy: the caption above the pieces counter, which the counter's box overlaps by two
    // rows of pixels that its glyphs never reach, draws nothing when the counter changes: a tick
    // at level 40 costs 46.5 k instructions where it cost 47.2 k at ratio 1, 60.1 k for 61.6 k
    // at ratio 2 (bench/run's instructions per tick at level 40).
    const QRect& Ink() {
        if (!ink_) {
            // A run's own box is the line's; each glyph's is its ink.
            QRectF glyphs;
            for (const QGlyphRun& run : layout_->glyphRuns()) {
                const QList<quint32> indexes = run.glyphIndexes();
                const QList<QPointF> positions = run.positions();
                for (qsizetype i = 0; i < indexes.size(); ++i)
                    glyphs |= run.rawFont().boundingRect(indexes[i]).translated(positions[i]);
            }
            constexpr int kEdge = 2;
            ink_ = glyphs.translated(0, (height() - height_) / 2)
                       .toAlignedRect()
                       .adjusted(-kEdge, -kEdge, kEdge, kEdge);
        }
        return *ink_;
    }

    void LayOut() {
        digitsLaid_ = false;
        ink_.reset();
        layout_.emplace(text(), font(), this);
        layout_->setCacheEnabled(true);
        const QTextLine line = LayOutOneLine(*layout_);
        height_ = line.ascent() + line.descent();
    }

    // A caption of digits from its font's digits laid out once. They are laid out at the second
    // caption of digits in a font, so that a caption that is one number all along, as the level's
    // at the start, never pays for them.
    bool FitDigits() {
        if (!digits_ || digits_->font() != font()) {
            if (digitsFont_ != font()) {
                digitsFont_ = font();
                return false;
            }
            digits_.emplace();
            digits_->LayDigits(font());
        }
        if (!digits_->Lay(text())) return false;
        layout_.reset();
        digitsLaid_ = true;
        height_ = digits_->Height();
        resize(static_cast<int>(std::ceil(digits_->Width())), static_cast<int>(std::ceil(height_)));
        return true;
    }

    Label::Native& native_;
    std::optional<QTextLayout> layout_;
    std::optional<QRect> ink_;         // of `layout_`, once asked for
    std::optional<QFont> digitsFont_;  // of the first caption of digits
    std::optional<DigitRun> digits_;
    bool digitsLaid_ = false;  // the caption is drawn from `digits_`
    qreal height_ = 0;         // of the line, its ascent and descent
};

// Gives the label the font its text needs, and its size; a label given no font keeps Qt's.
void FitToText(Label::Native& native) {
    auto* label = static_cast<CaptionLabel*>(native.label);
    if (!native.font.name.empty()) {
        const QFont font =
            CaptionFont(QString::fromStdString(native.font.name),
                        native.font.points * 20 / TwipsPerPixel, native.font.bold, label->text());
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
