// `vrgame`: builds a game's package file from its source folder.
//
//   vrgame --game N --out FILE [--engine-texts FILE] [--engine-props FILE] SOURCE...
//
// Each SOURCE is a file or a folder whose *.json, *.yaml and *.tsv files are read in
// name order. JSON files are the builder's form; YAML files and text tables are the
// authoring form (game_source.h), expanded with the engine's props. The body is built
// (package_builder.h), checked (package_check.h) and written with
// the package writer; a package that fails a check is not written, and an earlier
// file at FILE is left as it was. Exit status: 0 written, 1 not written, 2 bad usage.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/families/families.h"
#include "engine/package/game_source.h"
#include "engine/package/package_builder.h"
#include "engine/package/package_check.h"
#include "platform/display/class_registry.h"
#include "platform/package/package_file.h"

namespace fs = std::filesystem;

namespace {

bool readText(const fs::path& p, std::string& out) {
  std::ifstream in(p, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return static_cast<bool>(in) || in.eof();
}

int usage() {
  std::cerr << "usage: vrgame --game N --out FILE [--engine-texts FILE] [--engine-props FILE] SOURCE...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  int game = 0;
  std::string out, engineTexts = VR_ENGINE_TEXTS, engineProps = VR_ENGINE_PROPS;
  std::vector<fs::path> sources;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--game" && i + 1 < argc) {
      try {
        game = std::stoi(argv[++i]);
      } catch (...) {
        return usage();
      }
    } else if (a == "--out" && i + 1 < argc) {
      out = argv[++i];
    } else if (a == "--engine-texts" && i + 1 < argc) {
      engineTexts = argv[++i];
    } else if (a == "--engine-props" && i + 1 < argc) {
      engineProps = argv[++i];
    } else if (!a.empty() && a[0] == '-') {
      return usage();
    } else {
      sources.emplace_back(a);
    }
  }
  if (game < 1 || game > 101 || out.empty() || sources.empty()) return usage();

  std::vector<fs::path> files;
  for (const fs::path& s : sources) {
    std::error_code ec;
    if (fs::is_directory(s, ec)) {
      std::vector<fs::path> inDir;
      for (const auto& e : fs::directory_iterator(s, ec))
        if (e.is_regular_file() && (e.path().extension() == ".json" || e.path().extension() == ".yaml" ||
                                    e.path().extension() == ".tsv"))
          inDir.push_back(e.path());
      std::sort(inDir.begin(), inDir.end());
      files.insert(files.end(), inDir.begin(), inDir.end());
    } else {
      files.push_back(s);
    }
  }
  std::vector<std::string> texts;
  vr::engine::GameSource authored;
  for (const fs::path& f : files) {
    std::string t;
    if (!readText(f, t)) {
      std::cerr << "vrgame: cannot read " << f.string() << "\n";
      return 1;
    }
    if (f.extension() == ".yaml")
      authored.addYaml(t, f.filename().string());
    else if (f.extension() == ".tsv")
      authored.addTextTable(t, f.filename().string());
    else
      texts.push_back(std::move(t));
  }
  std::vector<std::string> sourceErrors;
  if (!authored.empty()) {
    std::string props;
    if (!readText(engineProps, props)) {
      std::cerr << "vrgame: cannot read the engine's props " << engineProps << "\n";
      return 1;
    }
    authored.addYaml(props, fs::path(engineProps).filename().string());
    nlohmann::ordered_json expanded = authored.expand(sourceErrors);
    if (sourceErrors.empty()) texts.push_back(expanded.dump());
  }
  std::string engineTextData;
  if (!readText(engineTexts, engineTextData)) {
    std::cerr << "vrgame: cannot read the engine's texts " << engineTexts << "\n";
    return 1;
  }

  vr::engine::BuiltBody built;
  if (sourceErrors.empty()) built = vr::engine::buildPackageBody(texts, engineTextData);
  std::vector<std::string> errors = sourceErrors;
  errors.insert(errors.end(), built.errors.begin(), built.errors.end());
  if (errors.empty()) {
    vr::ClassRegistry registry;
    vr::engine::registerEngineClasses(registry);
    errors = vr::engine::checkGamePackageBody(built.body, game, registry);
  }
  std::vector<std::uint8_t> bytes;
  if (errors.empty()) {
    std::string error;
    auto written = vr::package::writePackage(game, built.body, &error);
    if (!written)
      errors.push_back(error);
    else
      bytes = std::move(*written);
  }
  if (!errors.empty()) {
    std::cerr << "vrgame: the package of game " << game << " is not written:\n";
    for (const std::string& e : errors) std::cerr << "  " << e << "\n";
    return 1;
  }
  fs::path target(out);
  std::error_code ec;
  if (target.has_parent_path()) fs::create_directories(target.parent_path(), ec);
  fs::path temp = target;
  temp += ".part";
  {
    std::ofstream o(temp, std::ios::binary | std::ios::trunc);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!o) {
      std::cerr << "vrgame: cannot write " << temp.string() << "\n";
      return 1;
    }
  }
  fs::rename(temp, target, ec);
  if (ec) {
    std::cerr << "vrgame: cannot write " << target.string() << ": " << ec.message() << "\n";
    fs::remove(temp, ec);
    return 1;
  }
  return 0;
}
