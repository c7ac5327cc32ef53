// `SwapPuzzleMc`: a panel of tiles put into their goal places by swapping two at a
// time. Frame 1 is the unsolved panel, frame 2 the solved face. Tile k (its child
// `S<k>` by default) stands on place k when frame 1 shows; its `id` is the place it
// occupies. Two taps on two different tiles swap their positions and ids (a tap on the
// tile already chosen does nothing); once every tile k stands on its goal place the
// tiles take no tap, the solved flag is stored and, after the delay and only while the
// panel is still shown, the panel shows its solved face, whose actions ("face") run on
// every showing of it. A panel shown with its flag set shows the face at once. A twin
// shows the same state and takes no tap.
#pragma once

#include <string>
#include <vector>

#include "engine/families/family_table.h"
#include "engine/families/staged_clip.h"

namespace vr::engine {

class SwapPuzzleMc : public StagedClip {
 public:
  // The place each tile occupies now (tile k at index k - 1).
  const std::vector<int>& ids() const { return ids_; }

 protected:
  StagePlan readPlan(const Value& params, std::vector<std::string>& errors) override;
  void armCustom(std::size_t stage) override;

 private:
  void tapTile(std::size_t k);
  void check();

  std::vector<std::string> tiles_;
  std::vector<int> goal_;
  std::vector<int> ids_;
  std::vector<std::size_t> selection_;
  std::string solved_;
  int delayMs_ = 500;
};

MemberReading readSwapPuzzle(const Value& params, std::vector<std::string>& errors);
void checkSwapPuzzle(const Value& params, const MemberReading& reading, const MemberShape& member,
                     std::vector<std::string>& errors);

}  // namespace vr::engine
