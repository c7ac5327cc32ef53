// The program: command line, wiring and the frame loop.
#include <cstdio>
#include <cstring>

int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("vorarevir %s\n", VR_VERSION);
      return 0;
    }
  }
  std::printf("vorarevir %s\n", VR_VERSION);
  return 0;
}
