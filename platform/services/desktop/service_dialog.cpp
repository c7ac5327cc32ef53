/*
 * Builds a modal dialog out of display objects: the dialog itself draws backdrop and panel, and
 * title, body and buttons are its children. make() assembles all of it without touching a stage;
 * show() then adds the dialog to one and close() removes it from its parent. The button row can be
 * rebuilt at any point through setButtons(), which make() uses as well.
 */
#include "platform/services/desktop/service_dialog.h"

#include "platform/display/stage.h"
#include "platform/display/text_field.h"

namespace vr::services {

namespace {

// Colours are ARGB, so the backdrop's 0xB0000000 is black at 176/255 opacity. A radius of 0 gives
// plain corners, and the stroke colour counts only with a positive strokeWidth.
Shape rectShape(Rect box, std::uint32_t argb, double radius = 0, std::uint32_t stroke = 0, double strokeWidth = 0) {
  Shape s;
  s.kind = radius > 0 ? Shape::Kind::RoundRect : Shape::Kind::Rect;
  s.box = box;
  s.radius = radius;
  s.fill.kind = Paint::Kind::Solid;
  s.fill.color = Color::fromArgb(argb);
  if (strokeWidth > 0) {
    s.stroke = Color::fromArgb(stroke);
    s.strokeWidth = strokeWidth;
  }
  return s;
}

std::shared_ptr<TextField> makeText(Rect box, double size, bool bold, bool multiline) {
  TextSpec textStyle;
  textStyle.size = size;
  textStyle.bold = bold;
  textStyle.color = Color::fromRgb(0xFFFFFF);
  textStyle.align = TextAlign::Center;
  textStyle.multiline = multiline;
  return std::make_shared<TextField>(textStyle, box);
}

constexpr double kButtonW = 130, kButtonH = 44, kButtonGap = 16;

}  // namespace

std::shared_ptr<ServiceDialog> ServiceDialog::make(std::string name, std::string title, std::string body,
                                                   std::vector<Button> buttons) {
  // title_ and body_ are filled in here, and setTitle(), setBody() and body() rely on that, so
  // dialogs have to come from make().
  auto d = std::make_shared<ServiceDialog>();
  d->setName(std::move(name));
  VectorArt art;
  // The backdrop covers the stage, so a press anywhere lands on the dialog.
  art.shapes.push_back(rectShape({0, 0, 800, 480}, 0xB0000000));
  art.shapes.push_back(rectShape({kPanelX, kPanelY, kPanelW, kPanelH}, 0xFF2B3550, 16, 0xFFE0E6F0, 3));
  d->setGraphics(std::move(art));
  d->title_ = makeText({kPanelX + 20, kPanelY + 16, kPanelW - 40, 36}, 24, true, false);
  d->title_->setName("title");
  d->title_->setText(std::move(title));
  d->addChild(d->title_);
  // The children are placed in the same coordinates as the panel. The body box spans y 170 to 280,
  // which leaves it clear of the button row starting at y 306.
  d->body_ = makeText({kPanelX + 24, kPanelY + 60, kPanelW - 48, 110}, 17, false, true);
  d->body_->setName("body");
  d->body_->setText(std::move(body));
  d->addChild(d->body_);
  d->setButtons(std::move(buttons));
  return d;
}

void ServiceDialog::show(Stage& stage) { stage.addChild(shared()); }

void ServiceDialog::close() {
  // Before show() or after an earlier close() there is no parent and nothing happens. The removal
  // may drop the last reference to the dialog, so it stays the last step.
  if (DisplayObjectContainer* p = parent()) p->removeChild(this);
}

void ServiceDialog::setTitle(std::string title) { title_->setText(std::move(title)); }
void ServiceDialog::setBody(std::string body) { body_->setText(std::move(body)); }
const std::string& ServiceDialog::body() const { return body_->text(); }

void ServiceDialog::setButtons(std::vector<Button> buttons) {
  // buttons_ still owns the old buttons here, which keeps the raw pointers valid; title and body
  // are not in it and stay.
  for (const auto& b : buttons_) removeChild(b.get());
  buttons_.clear();
  // A double, so an empty list gives n - 1 = -1 where an unsigned count would wrap.
  const double n = static_cast<double>(buttons.size());
  // Centres the row in the panel. Two buttons take 2 * 130 + 16 = 276, leaving 82 on either side,
  // so they start at x 262 and 408. Three take 422 and still fit the 440 wide panel; four would
  // need 568.
  double x = kPanelX + (kPanelW - (n * kButtonW + (n - 1) * kButtonGap)) / 2;
  const double y = kPanelY + kPanelH - kButtonH - 20;
  for (Button& b : buttons) {
    auto button = std::make_shared<DisplayObjectContainer>();
    button->setName(b.name);
    button->setPosition(x, y);
    VectorArt art;
    // Art and caption use the button's own coordinates, so both follow its position.
    art.shapes.push_back(rectShape({0, 0, kButtonW, kButtonH}, 0xFF2E8B8B, 12, 0xFFFFFFFF, 2));
    button->setGraphics(std::move(art));
    auto caption = makeText({0, 0, kButtonW, kButtonH}, 18, true, false);
    caption->setText(b.label);
    button->addChild(caption);
    button->setButtonMode(true);
    // The action may close the dialog (and so destroy this button): it runs last.
    button->addEventListener(events::kClick, [action = std::move(b.action)](Event&) {
      if (action) action();
    });
    addChild(button);
    buttons_.push_back(button);
    x += kButtonW + kButtonGap;
  }
}

}  // namespace vr::services
