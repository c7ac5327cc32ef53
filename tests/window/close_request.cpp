#include "tests/window/close_request.h"

#include <X11/Xlib.h>

#include <cstdlib>

namespace vr::testing {
namespace {

// The window may be gone by the time a later request reaches the server: its error
// is expected, and Xlib's default handler would end the test for it.
int ignoreErrors(Display*, XErrorEvent*) { return 0; }

}  // namespace

std::string sendCloseRequest(const std::string& display, const std::string& window, int times) {
  char* end = nullptr;
  unsigned long id = std::strtoul(window.c_str(), &end, 10);
  if (window.empty() || end == nullptr || *end != '\0') return "not a window id: \"" + window + "\"";
  Display* d = XOpenDisplay(display.c_str());
  if (d == nullptr) return "cannot open the display " + display;
  XErrorHandler before = XSetErrorHandler(ignoreErrors);
  XEvent e{};
  e.xclient.type = ClientMessage;
  e.xclient.window = id;
  e.xclient.message_type = XInternAtom(d, "WM_PROTOCOLS", False);
  e.xclient.format = 32;
  e.xclient.data.l[0] = static_cast<long>(XInternAtom(d, "WM_DELETE_WINDOW", False));
  e.xclient.data.l[1] = CurrentTime;
  Status sent = 1;
  for (int i = 0; i < times; ++i) sent = sent && XSendEvent(d, id, False, NoEventMask, &e);
  XSync(d, False);
  XSetErrorHandler(before);
  XCloseDisplay(d);
  return sent ? "" : "the close request could not be sent";
}

}  // namespace vr::testing
