// vrpack --game N IN.json OUT: makes the package file of game N from its JSON body.
#include <iostream>
#include <string>
#include <vector>

#include "platform/package/package_build.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  // Content checks of the game's tables are added to this list.
  std::vector<vr::package::BodyCheck> checks;
  return vr::package::runVrpack(args, checks, std::cerr);
}
