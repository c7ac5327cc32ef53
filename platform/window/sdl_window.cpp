#include "platform/window/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/graphics/canvas.h"

namespace vr::window {

struct SdlWindow::Impl {
  SDL_Window* window = nullptr;
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  SDL_Cursor* arrow = nullptr;
  SDL_Cursor* hand = nullptr;
  int stageWidth = 800;
  int stageHeight = 480;
  bool handShown = false;
  bool textInput = false;
  bool active = true;
  bool needsPresent = true;
  bool textureFilled = false;

  ~Impl() {
    if (hand != nullptr) SDL_FreeCursor(hand);
    if (arrow != nullptr) SDL_FreeCursor(arrow);
    if (texture != nullptr) SDL_DestroyTexture(texture);
    if (renderer != nullptr) SDL_DestroyRenderer(renderer);
    if (window != nullptr) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    // The last SDL user out also releases what SDL keeps for the whole process (its
    // D-Bus connection); sound, if still open, keeps SDL alive and does this itself.
    if (SDL_WasInit(0) == 0) SDL_Quit();
  }

  StageFit fit() const {
    StageFit f;
    f.stageWidth = stageWidth;
    f.stageHeight = stageHeight;
    SDL_GetWindowSize(window, &f.windowWidth, &f.windowHeight);
    return f;
  }

  Point stagePoint(int x, int y) const { return fit().toStage(x, y); }

  void setActive(bool nowActive, InputSink& sink) {
    if (nowActive == active) return;
    active = nowActive;
    if (active) sink.activate();
    else sink.deactivate();
  }

  void handle(const SDL_Event& e, InputSink& sink) {
    switch (e.type) {
      // The close button of the last window, and SIGTERM and SIGINT: SDL's own signal
      // handlers only set a flag, and the next pump turns it into SDL_QUIT, so the app
      // ends on this thread, between events.
      case SDL_QUIT:
      case SDL_APP_TERMINATING:
        sink.quit();
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        setActive(false, sink);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        setActive(true, sink);
        break;
      case SDL_WINDOWEVENT:
        switch (e.window.event) {
          case SDL_WINDOWEVENT_FOCUS_LOST:
          case SDL_WINDOWEVENT_MINIMIZED:
          case SDL_WINDOWEVENT_HIDDEN:
            setActive(false, sink);
            break;
          case SDL_WINDOWEVENT_FOCUS_GAINED:
          case SDL_WINDOWEVENT_RESTORED:
          case SDL_WINDOWEVENT_SHOWN:
            setActive(true, sink);
            needsPresent = true;
            break;
          case SDL_WINDOWEVENT_LEAVE:
            sink.pointerLeave();
            break;
          case SDL_WINDOWEVENT_EXPOSED:
          case SDL_WINDOWEVENT_SIZE_CHANGED:
          case SDL_WINDOWEVENT_RESIZED:
          case SDL_WINDOWEVENT_MAXIMIZED:
            needsPresent = true;
            break;
          default:
            break;
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT) sink.pointerDown(stagePoint(e.button.x, e.button.y));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT) sink.pointerUp(stagePoint(e.button.x, e.button.y));
        break;
      case SDL_MOUSEMOTION:
        sink.pointerMove(stagePoint(e.motion.x, e.motion.y));
        break;
      case SDL_KEYDOWN: {
        SDL_Scancode sc = e.key.keysym.scancode;
        bool repeat = e.key.repeat != 0;
        if (sc == SDL_SCANCODE_ESCAPE || sc == SDL_SCANCODE_AC_BACK) {
          // Holding the key down must not open and close the exit panel over and over.
          if (!repeat) sink.backKey();
        } else if (sc == SDL_SCANCODE_RETURN || sc == SDL_SCANCODE_KP_ENTER) {
          if (!repeat) sink.enterKey();
        } else if (sc == SDL_SCANCODE_BACKSPACE) {
          sink.backspaceKey();
        }
        break;
      }
      case SDL_TEXTINPUT:
        sink.textInput(e.text.text);
        break;
      default:
        break;
    }
  }
};

SdlWindow::SdlWindow(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
SdlWindow::~SdlWindow() = default;

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("cannot start the video system: ") + SDL_GetError();
    return nullptr;
  }
  // Without a display SDL falls back to drivers that show nothing; a player would be
  // left with an invisible program. Those run only when asked for by name.
  const char* driver = SDL_GetCurrentVideoDriver();
  bool invisible = driver != nullptr && (std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0);
  if (invisible && SDL_getenv("SDL_VIDEODRIVER") == nullptr) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    if (SDL_WasInit(0) == 0) SDL_Quit();
    error = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";
    return nullptr;
  }
  auto impl = std::make_unique<Impl>();
  impl->stageWidth = options.stageWidth;
  impl->stageHeight = options.stageHeight;
  // The stage is stretched, so filter it when it is scaled.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // The back key belongs to the app (it opens the exit panel); on phones it must not
  // also go to the system, which would close the app.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  // Made hidden and shown once the renderer exists: a renderer that needs other window
  // flags makes SDL re-create the window, and the hide and show of that would reach
  // the app as the window going to the background at start-up.
  impl->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  std::max(1, options.width), std::max(1, options.height),
                                  SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (impl->window == nullptr) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  impl->renderer = SDL_CreateRenderer(impl->window, -1, 0);
  if (impl->renderer == nullptr) impl->renderer = SDL_CreateRenderer(impl->window, -1, SDL_RENDERER_SOFTWARE);
  if (impl->renderer == nullptr) {
    error = std::string("cannot draw into the window: ") + SDL_GetError();
    return nullptr;
  }
  // cairo's ARGB32 is 32-bit native-endian ARGB, which is SDL's ARGB8888.
  impl->texture = SDL_CreateTexture(impl->renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING,
                                    impl->stageWidth, impl->stageHeight);
  if (impl->texture == nullptr) {
    error = std::string("cannot make the stage texture: ") + SDL_GetError();
    return nullptr;
  }
  SDL_ShowWindow(impl->window);
  // Text input starts off; it follows the keyboard focus of input fields.
  SDL_StopTextInput();
  impl->arrow = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW);
  impl->hand = SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND);
  return std::unique_ptr<SdlWindow>(new SdlWindow(std::move(impl)));
}

bool SdlWindow::pumpEvents(int timeoutMs, InputSink& sink) {
  SDL_Event e;
  bool any = timeoutMs > 0 ? SDL_WaitEventTimeout(&e, timeoutMs) != 0 : SDL_PollEvent(&e) != 0;
  if (!any) return false;
  impl_->handle(e, sink);
  while (SDL_PollEvent(&e) != 0) impl_->handle(e, sink);
  return true;
}

void SdlWindow::present(const Canvas& stage, const Rect& dirty) {
  Impl& m = *impl_;
  int w = std::min(stage.width(), m.stageWidth);
  int h = std::min(stage.height(), m.stageHeight);
  SDL_Rect r{0, 0, w, h};
  if (!dirty.empty() && m.textureFilled) {
    int x0 = std::clamp(static_cast<int>(std::floor(dirty.x)), 0, w);
    int y0 = std::clamp(static_cast<int>(std::floor(dirty.y)), 0, h);
    int x1 = std::clamp(static_cast<int>(std::ceil(dirty.right())), 0, w);
    int y1 = std::clamp(static_cast<int>(std::ceil(dirty.bottom())), 0, h);
    r = {x0, y0, x1 - x0, y1 - y0};
  }
  if (r.w > 0 && r.h > 0) {
    const std::uint8_t* first = stage.pixels() + static_cast<std::ptrdiff_t>(r.y) * stage.stride() + r.x * 4;
    SDL_UpdateTexture(m.texture, &r, first, stage.stride());
    m.textureFilled = true;
  }
  SDL_RenderCopy(m.renderer, m.texture, nullptr, nullptr);
  SDL_RenderPresent(m.renderer);
  m.needsPresent = false;
}

bool SdlWindow::needsPresent() const { return impl_->needsPresent; }

void SdlWindow::setHandCursor(bool hand) {
  if (hand == impl_->handShown) return;
  impl_->handShown = hand;
  SDL_Cursor* c = hand ? impl_->hand : impl_->arrow;
  if (c != nullptr) SDL_SetCursor(c);
}

bool SdlWindow::handCursor() const { return impl_->handShown; }

void SdlWindow::setTextInput(bool on) {
  if (on == impl_->textInput) return;
  impl_->textInput = on;
  if (on) SDL_StartTextInput();
  else SDL_StopTextInput();
}

bool SdlWindow::textInput() const { return impl_->textInput; }

StageFit SdlWindow::fit() const { return impl_->fit(); }

}  // namespace vr::window
