/*
 * Builds a small demo scene and wires it to input, timers, sound and life cycle events. The
 * helpers at the top make clips, texts and shapes; start() assembles them under root_, adds the
 * listeners and puts the finished tree on the stage as its last step. The listeners hold raw
 * pointers into that tree, so it must live as long as they can fire. For this reason stop() first
 * removes the listeners registered on the stage and the life cycle, which are not part of the
 * tree, and then lets the tree go.
 */
#include "app/demo_stage.h"

#include <cmath>
#include <ctime>

#include "platform/display/events.h"
#include "platform/display/movie_clip.h"
#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/text_field.h"
#include "platform/display/vector_shape.h"
#include "platform/sound/sound_player.h"

namespace vr::app {
namespace {

std::shared_ptr<MovieClip> makeClip(int frames = 1) {
  auto clip = std::make_shared<MovieClip>();
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = frames;
  clip->setTimeline(timeline);
  return clip;
}

std::shared_ptr<TextField> makeText(std::string name, std::string text, Rect box, double size,
                                    TextAlign align = TextAlign::Left, bool bold = false) {
  TextSpec textStyle;
  textStyle.text = std::move(text);
  textStyle.size = size;
  textStyle.bold = bold;
  textStyle.color = Color::fromRgb(0xFFFFFF);
  textStyle.align = align;
  auto field = std::make_shared<TextField>(textStyle, box);
  field->setName(std::move(name));
  return field;
}

// A radius of 0 or less gives a plain rectangle, a larger one rounded corners.
Shape rectShape(Rect box, Paint fill, double radius = 0) {
  Shape s;
  s.kind = radius > 0 ? Shape::Kind::RoundRect : Shape::Kind::Rect;
  s.box = box;
  s.radius = radius;
  s.fill = fill;
  return s;
}

Paint solid(std::uint32_t rgb) {
  Paint p;
  p.kind = Paint::Kind::Solid;
  p.color = Color::fromRgb(rgb);
  return p;
}

VectorArt backgroundArt() {
  Paint sky;
  sky.kind = Paint::Kind::Linear;
  sky.from = {0, 0};
  sky.to = {0, 480};
  sky.stops = {{0, Color::fromRgb(0x1B2A4A)}, {1, Color::fromRgb(0x3E6A8A)}};
  VectorArt art;
  art.shapes.push_back(rectShape({0, 0, 800, 480}, sky));
  Shape sun;
  sun.kind = Shape::Kind::Ellipse;
  sun.box = {24, 14, 64, 64};
  sun.fill = solid(0xF2C14E);
  art.shapes.push_back(sun);
  Shape hill;
  hill.kind = Shape::Kind::Polygon;
  // The outline starts and ends in the stage's bottom corners, so the area below the ridge is
  // filled down to the edge.
  hill.points = {{0, 480}, {0, 400}, {200, 340}, {420, 390}, {620, 330}, {800, 380}, {800, 480}};
  hill.fill = solid(0x2F4F3A);
  art.shapes.push_back(hill);
  return art;
}

VectorArt bladeArt() {
  VectorArt art;
  Shape star;
  star.kind = Shape::Kind::Polygon;
  // Ten points, 36 degrees apart, alternate between radius 50 and 20 and so give five tips. Point
  // 0 is (0, -50), straight up since y grows downward; point 1 is about (11.8, -16.2). The star is
  // centred on the origin, which lets it turn on the spot.
  for (int i = 0; i < 10; ++i) {
    double r = i % 2 == 0 ? 50 : 20;
    double a = i * M_PI / 5;
    star.points.push_back({r * std::sin(a), -r * std::cos(a)});
  }
  star.fill = solid(0xE07A5F);
  star.stroke = Color::fromRgb(0xFFFFFF);
  star.strokeWidth = 2;
  art.shapes.push_back(star);
  return art;
}

// A clip of 24 frames whose blade turns once a second while it plays.
std::shared_ptr<MovieClip> makeSpinner() {
  auto timeline = std::make_shared<Timeline>();
  timeline->totalFrames = 24;
  Placement blade;
  blade.name = "blade";
  blade.firstFrame = 1;
  blade.lastFrame = 24;
  // Makes a new shape with each call, so clips built from this timeline do not share a blade.
  blade.make = [] { return std::make_shared<VectorShape>(bladeArt()); };
  PropertyKey from;
  from.frame = 1;
  from.rotation = 0;
  from.tween = true;
  PropertyKey to;
  to.frame = 24;
  // Stops 15 degrees short of a full turn: 23 steps of 15 degrees lead from frame 1 to frame 24,
  // and the jump back to frame 1 is the 24th step. With 360 here, the blade would stand still for
  // one frame in each turn.
  to.rotation = 345;
  blade.keys = {from, to};
  timeline->placements.push_back(blade);
  auto clip = std::make_shared<MovieClip>();
  clip->setTimeline(timeline);
  clip->setName("spinner");
  return clip;
}

std::string wallClockText(double wallMs) {
  // floor() rounds down for times before 1970 too: -500 ms becomes second -1, where a bare cast
  // would give 0. 1500 ms becomes second 1.
  std::time_t t = static_cast<std::time_t>(std::floor(wallMs / 1000));
  std::tm tm{};
  // Uses UTC, so the text does not depend on the machine's time zone, and the variant that writes
  // into the caller's struct instead of a shared static one.
  gmtime_r(&t, &tm);
  char buf[64];
  std::strftime(buf, sizeof buf, "%Y-%m-%d %H:%M:%S UTC", &tm);
  return std::string("Wall clock: ") + buf;
}

}  // namespace

// Returns an empty string for success. The order of the addChild() calls is the stacking order,
// with the background first and so at the bottom.
std::string DemoHost::start(AppContext& context) {
  Runtime& runtime = context.runtime;
  Stage& stage = runtime.stage();
  stage.setBackgroundColor(Color::fromRgb(0x1B2A4A));
  runtime.lifecycle().setIdleThreshold(static_cast<double>(context.settings.integer("idle.seconds")));

  root_ = makeClip();
  root_->setName("DemoRoot");
  auto background = std::make_shared<VectorShape>(backgroundArt());
  background->setName("background");
  root_->addChild(background);
  root_->addChild(makeText("title", "Vorarevir", {0, 16, 800, 56}, 40, TextAlign::Center, true));
  root_->addChild(makeText("greeting", "Hello · Bonjour · Привет · مرحبا · 你好 · こんにちは · 안녕하세요",
                           {20, 80, 760, 40}, 22, TextAlign::Center));

  auto button = makeClip();
  button->setName("tapButton");
  VectorArt buttonArt;
  buttonArt.shapes.push_back(rectShape({0, 0, 200, 70}, solid(0xF2A541), 14));
  button->setGraphics(buttonArt);
  button->setButtonMode(true);
  button->setPosition(80, 160);
  button->addChild(makeText("label", "Tap me", {0, 16, 200, 40}, 26, TextAlign::Center, true));
  root_->addChild(button);
  // The box covers x 80 to 204 and y 245 to 281: below the button, which ends at y 230, and left
  // of the hint, which starts at x 212.
  auto counter = makeText("counter", "Taps: 0", {80, 245, 124, 36}, 24);
  root_->addChild(counter);

  root_->addChild(makeText("nameLabel", "Your name, then Enter:", {340, 140, 260, 28}, 18));
  TextSpec inputSpec;
  inputSpec.size = 22;
  inputSpec.color = Color::fromRgb(0x10202F);
  auto nameField = std::make_shared<TextField>(inputSpec, Rect{340, 172, 220, 40}, TextField::Type::Input);
  nameField->setName("nameField");
  nameField->setMaxChars(24);
  nameField->setBackground(Color::fromRgb(0xF4F1DE));
  nameField->setBorder(Color::fromRgb(0xFFFFFF));
  root_->addChild(nameField);
  auto echo = makeText("echo", "", {340, 222, 300, 36}, 22);
  root_->addChild(echo);

  // A token to drag onto the goal; dropped elsewhere it goes back to its place.
  auto goal = makeClip();
  goal->setName("goal");
  VectorArt goalArt;
  Shape ring;
  ring.kind = Shape::Kind::Ellipse;
  ring.box = {0, 0, 90, 90};
  ring.fill = solid(0x264653);
  ring.stroke = Color::fromRgb(0xF4F1DE);
  ring.strokeWidth = 3;
  goalArt.shapes.push_back(ring);
  goal->setGraphics(goalArt);
  goal->setPosition(470, 300);
  root_->addChild(goal);
  auto token = makeClip();
  token->setName("token");
  VectorArt tokenArt;
  Shape coin;
  coin.kind = Shape::Kind::Ellipse;
  // The coin is drawn around its own origin, so the token's position is the coin's centre, whereas
  // the ring's position is its top left corner.
  coin.box = {-22, -22, 44, 44};
  coin.fill = solid(0xF2C14E);
  tokenArt.shapes.push_back(coin);
  token->setGraphics(tokenArt);
  token->setButtonMode(true);
  token->setPosition(380, 345);
  root_->addChild(token);
  auto dropText = makeText("dropText", "Drag the coin into the ring", {40, 372, 300, 30}, 18);
  root_->addChild(dropText);

  auto spinner = makeSpinner();
  spinner->setPosition(680, 250);
  spinner->setButtonMode(true);
  root_->addChild(spinner);
  // A tap stops the spinner or sets it going again.
  MovieClip* spinnerClip = spinner.get();
  // Captures a raw pointer, because a shared_ptr to the clip inside the clip's own listener would
  // form a cycle and keep it alive.
  spinner->addEventListener(events::kClick, [spinnerClip](Event&) {
    if (spinnerClip->isPlaying()) spinnerClip->stop();
    else spinnerClip->play();
  });

  auto backCount = makeText("backCount", "Back: 0", {40, 300, 160, 30}, 20);
  auto lifeText = makeText("lifeText", "playing", {40, 334, 300, 30}, 20);
  auto clockText = makeText("clockText", wallClockText(runtime.wallClockMs()), {40, 420, 720, 32}, 20);
  root_->addChild(backCount);
  root_->addChild(lifeText);
  root_->addChild(clockText);

  // Shown from the third tap on.
  auto hint = makeText("hint", "Three taps!", {212, 250, 124, 30}, 18);
  hint->setVisible(false);
  root_->addChild(hint);

  // Texts are laid out clear of the token and the button: a text box on top takes
  // the pointer's hit for its parent.
  // Objects capture each other by raw pointer: the root owns them all.
  TextField* counterText = counter.get();
  TextField* hintText = hint.get();
  sound::SoundPlayer* sound = &context.sound;
  // The count has to outlive start(), so the listener shares its ownership; copies of the listener
  // would still count in the same place.
  auto taps = std::make_shared<int>(0);
  button->addEventListener(events::kClick, [counterText, hintText, sound, taps](Event&) {
    ++*taps;
    counterText->setText("Taps: " + std::to_string(*taps));
    hintText->setVisible(*taps >= 3);
    sound->play("click", 0.8);
  });

  MovieClip* tokenClip = token.get();
  MovieClip* goalClip = goal.get();
  TextField* drop = dropText.get();
  token->addEventListener(events::kMouseDown, [tokenClip](Event&) { tokenClip->startDrag(); });
  token->addEventListener(events::kMouseUp, [tokenClip, goalClip, drop](Event&) {
    // The drag ends before the position is set, so the pointer no longer moves the token once it
    // has been placed.
    tokenClip->stopDrag();
    if (tokenClip->hitTestObject(*goalClip)) {
      drop->setText("Dropped in the ring!");
      // Half of the ring's 90 units is added on each axis to centre the coin: with the ring at
      // (470, 300) it lands on (515, 345).
      tokenClip->setPosition(goalClip->x() + 45, goalClip->y() + 45);
    } else {
      drop->setText("Missed: try again");
      // These are the coordinates the token was given when it was built; change both together.
      tokenClip->setPosition(380, 345);
    }
  });

  TextField* nameText = nameField.get();
  TextField* echoText = echo.get();
  TextField* backText = backCount.get();
  auto backs = std::make_shared<int>(0);
  stage_ = &stage;
  // Listens on the stage, so Enter greets whichever object has the focus. The returned id is kept
  // because stop() needs it to remove the listener.
  keyListener_ = stage.addEventListener(events::kKeyDown, [nameText, echoText, backText, backs](Event& e) {
    if (e.keyCode == keys::kBack) {
      ++*backs;
      backText->setText("Back: " + std::to_string(*backs));
    } else if (e.keyCode == keys::kEnter) {
      echoText->setText("Hello, " + nameText->text() + "!");
    }
  });

  TextField* life = lifeText.get();
  Lifecycle& lc = runtime.lifecycle();
  lifecycle_ = &lc;
  lifecycleListeners_ = {
      lc.on(Lifecycle::Event::Deactivate, [life] { life->setText("paused (in the background)"); }),
      lc.on(Lifecycle::Event::Activate, [life] { life->setText("playing"); }),
      lc.on(Lifecycle::Event::UserIdle, [life] { life->setText("idle"); }),
      lc.on(Lifecycle::Event::UserPresent, [life] { life->setText("playing"); }),
  };

  TextField* clock = clockText.get();
  Runtime* rt = &runtime;
  // The text is refreshed once a second, so a moved wall clock shows at the next tick and not at
  // once.
  root_->setInterval(1000, [clock, rt] { clock->setText(wallClockText(rt->wallClockMs())); });

  stage.addChild(root_);
  return {};
}

DisplayObject* DemoHost::root() { return root_.get(); }

void DemoHost::registerServices(headless::ServiceRegistry& registry) {
  // The handler captures nothing and so does not depend on the scene. "service demo ping a b"
  // answers "pong a b"; another event name gives an error.
  registry.add("demo", [](const std::string& event, const std::vector<std::string>& args) {
    headless::ServiceReply r;
    if (event != "ping") {
      r.ok = false;
      r.error = "the demo service knows only the event ping";
      return r;
    }
    r.output = "pong";
    for (const std::string& a : args) r.output += " " + a;
    return r;
  });
}

void DemoHost::stop() {
  // Removed before the tree is released, since this listener writes to text fields in it. An id of
  // 0 means that none was registered.
  if (stage_ != nullptr && keyListener_ != 0) stage_->removeEventListener(keyListener_);
  if (lifecycle_ != nullptr)
    for (std::uint64_t id : lifecycleListeners_) lifecycle_->off(id);
  // With the pointers, the ids and finally root_ cleared, a second call finds nothing to do, and a
  // call without a start() before it is just as harmless.
  stage_ = nullptr;
  lifecycle_ = nullptr;
  keyListener_ = 0;
  lifecycleListeners_.clear();
  // The parent holds its own reference to the root, so resetting root_ alone would leave the scene
  // on the stage.
  if (root_ && root_->parent() != nullptr) root_->parent()->removeChild(root_.get());
  root_.reset();
}

}  // namespace vr::app
