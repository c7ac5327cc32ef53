// The `LanguageLabelMc` family: translated texts whose frames are labelled by language
// name. Each does its work on its first frame only, so a label shows the language that
// was current when it appeared (screens relabel their named texts on entry).
//   LanguageLabelMc_closed          stops; to the current language's frame; neither
//                                   it nor its children take the mouse
//   LanguageLabelMc_plain           stops; to the current language's frame
//   LanguageLabelMc_guardedFallback stops; to the language frame when a language is
//                                   set, else to frame 1
//   LanguageLabelMc_guarded         stops; to the language frame when a language is
//                                   set, else stays on frame 1
//   LanguageLabelMc_overButton      stops; to the language frame; its children take no
//                                   mouse (the clip itself is the button)
#pragma once

#include "platform/display/movie_clip.h"

namespace vr::shell {

class LanguageLabelMc : public MovieClip {
 public:
  enum class Variant { Closed, Plain, GuardedFallback, Guarded, OverButton };
  explicit LanguageLabelMc(Variant variant) : variant_(variant) {}
  void init() override;

 private:
  void firstFrame();
  Variant variant_;
  bool labelled_ = false;
};

// Moves a label clip to the frame of `language` (nothing when it lacks that label).
void showLanguage(MovieClip* label, const std::string& language);

}  // namespace vr::shell
