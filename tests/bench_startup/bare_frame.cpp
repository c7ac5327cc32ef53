// The yardstick for start-up: the least a program of this kind does to show one
// frame. It draws a few shapes and a text with cairo into an 800x480 image and, unless
// --headless, opens an SDL window, shows the image stretched to it once, and exits.
//   bare_frame [--headless [--png FILE]]   (--png: also writes the image)
#include <SDL.h>
#include <cairo.h>

#include <cstring>

int main(int argc, char** argv) {
  bool headless = argc > 1 && std::strcmp(argv[1], "--headless") == 0;
  const char* png = argc > 3 && std::strcmp(argv[2], "--png") == 0 ? argv[3] : nullptr;
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 800, 480);
  cairo_t* cr = cairo_create(surface);
  cairo_set_source_rgb(cr, 0.1, 0.15, 0.25);
  cairo_paint(cr);
  cairo_set_source_rgb(cr, 0.9, 0.6, 0.2);
  cairo_rectangle(cr, 100, 100, 200, 120);
  cairo_fill(cr);
  cairo_arc(cr, 500, 240, 80, 0, 6.2832);
  cairo_fill(cr);
  cairo_set_source_rgb(cr, 1, 1, 1);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 32);
  cairo_move_to(cr, 100, 400);
  cairo_show_text(cr, "One frame");
  cairo_surface_flush(surface);

  int status = 0;
  if (!headless) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 2;
    SDL_Window* w = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 800, 480,
                                     SDL_WINDOW_RESIZABLE);
    SDL_Renderer* r = w != nullptr ? SDL_CreateRenderer(w, -1, 0) : nullptr;
    SDL_Texture* t = r != nullptr ? SDL_CreateTexture(r, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 800, 480)
                                  : nullptr;
    if (t == nullptr) {
      status = 2;
    } else {
      SDL_UpdateTexture(t, nullptr, cairo_image_surface_get_data(surface), cairo_image_surface_get_stride(surface));
      SDL_RenderCopy(r, t, nullptr, nullptr);
      SDL_RenderPresent(r);
      SDL_Event e;
      while (SDL_PollEvent(&e) != 0) {
      }
    }
    if (t != nullptr) SDL_DestroyTexture(t);
    if (r != nullptr) SDL_DestroyRenderer(r);
    if (w != nullptr) SDL_DestroyWindow(w);
    SDL_Quit();
  } else {
    // Read a pixel so the drawing cannot be left out.
    status = cairo_image_surface_get_data(surface)[0] == 0 ? 3 : 0;
    if (png != nullptr && cairo_surface_write_to_png(surface, png) != CAIRO_STATUS_SUCCESS) status = 4;
  }
  cairo_destroy(cr);
  cairo_surface_destroy(surface);
  return status;
}
