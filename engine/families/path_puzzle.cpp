/*
 * Runs a puzzle of pieces that are tapped from face to face until each shows face 1.
 * readPathPuzzle fills the PathConfig, and the length of its start list decides how many pieces
 * the check, the dealing and the win test walk through. A tap goes through Move_puz to checkFun,
 * which on a win stores the flag, disarms the pieces and has the stage played after the delay.
 */
#include "engine/families/path_puzzle.h"

#include "engine/content/value_reader.h"
#include "engine/families/room_families.h"
#include "engine/game/game_mc.h"

namespace vr::engine {
namespace {

constexpr const char* kWhere = "params.pieces";

// Indexes count from 0 and piece names from 1, so index 0 is N1.
std::string pieceName(std::size_t i) { return "N" + std::to_string(i + 1); }

}  // namespace

MemberReading readPathPuzzle(const Value& params, std::vector<std::string>& errors, PathConfig* out) {
  ValueReader r(errors);
  MemberReading m = readPlanWithOwnLastStage(params, "pieces", "the puzzle's solve", errors);

  PathConfig config;
  Value pieces = params.get("pieces");
  if (params.has("pieces") && r.object(pieces, kWhere, {"start", "delayMs"})) {
    Value start = pieces.get("start");
    const std::string sw = ValueReader::at(kWhere, "start");
    if (!start.isArray() || start.array().dense.empty()) {
      r.error(sw, "expected a list of start faces, one per piece");
    } else {
      for (std::size_t i = 0; i < start.array().dense.size(); ++i) {
        long long n = 0;
        // A bad entry is reported but not added, which moves the later faces one piece down. The
        // config therefore matches the pieces only when no error was added.
        if (!wholeNumber(start.array().dense[i], n) || n < 1 || n > 1000)
          r.error(ValueReader::at(sw, i), "expected a face number from 1");
        else
          config.start.push_back(static_cast<int>(n));
      }
    }
    r.integer(pieces, "delayMs", kWhere, config.delayMs, 0, 600000);
  }
  if (out != nullptr) *out = config;
  return m;
}

void checkPathPuzzle(const PathConfig& config, const MemberShape& member, std::vector<std::string>& errors) {
  const std::string sw = ValueReader::at(kWhere, "start");
  for (std::size_t i = 0; i < config.start.size(); ++i) {
    auto piece = member.child(pieceName(i));
    if (!piece)
      errors.push_back(ValueReader::at(sw, i) + ": no piece " + pieceName(i) + " in the puzzle");
    else if (piece->frames() < config.start[i])
      errors.push_back(ValueReader::at(sw, i) + ": piece " + pieceName(i) + " has fewer faces than its start face");
  }
}

StagePlan PathPuzzleMc::readPlan(const Value& params, std::vector<std::string>& errors) {
  return readPathPuzzle(params, errors, &config_).plan;
}

// Dealing does not test for a win, so a puzzle dealt with each piece on face 1 still waits for a
// tap.
void PathPuzzleMc::armCustom(std::size_t /*stage*/) {
  for (std::size_t i = 0; i < config_.start.size(); ++i) {
    auto piece = childClip(pieceName(i));
    if (!piece) continue;
    piece->gotoAndStop(config_.start[i]);
    MovieClip* raw = piece.get();
    answerTaps(*raw, [this, raw] { Move_puz(*raw); });
  }
}

void PathPuzzleMc::Move_puz(MovieClip& piece) {
  piece.gotoAndStop(piece.currentFrame() >= piece.totalFrames() ? 1 : piece.currentFrame() + 1);
  checkFun();
}

void PathPuzzleMc::checkFun() {
  GameMc* e = engine();
  if (e == nullptr) return;
  for (std::size_t i = 0; i < config_.start.size(); ++i) {
    auto piece = childClip(pieceName(i));
    // A missing piece counts as unsolved, although armCustom merely skips it.
    if (!piece || piece->currentFrame() != 1) return;
  }
  // Needs at least one stage, or the subtraction would wrap around; readPlanWithOwnLastStage
  // reports a plan that has none.
  std::size_t stage = plan().stages.size() - 1;
  e->setFlag(plan().stages[stage].flag);
  for (std::size_t i = 0; i < config_.start.size(); ++i) disarm(pieceName(i));
  playStageLater(stage, config_.delayMs);
}

}  // namespace vr::engine
