/*
 * Moves a translated clip to the frame labelled with the host's language. init() stops the clip
 * and leaves the rest to a frame-1 script, which asks the host found above it.
 */
#include "shell/clips/language_label.h"

#include <string>

#include "shell/clips/clip_host.h"

namespace vr::shell {

void showLanguage(MovieClip* label, const std::string& language) {
  if (label != nullptr && !language.empty()) label->gotoAndStop(language);
}

void LanguageLabelMc::init() {
  stop();
  addFrameScript(1, [this] { firstFrame(); });
}

void LanguageLabelMc::firstFrame() {
  // Frame 1 is entered again whenever code shows it; the label's work is done once.
  if (labelled_) return;
  // Set before the jumps below, so one that enters frame 1 again finds the work done.
  labelled_ = true;
  stop();
  ClipHost* host = clipHostOf(*this);
  const std::string language = host != nullptr ? host->currentLanguage() : std::string();
  switch (variant_) {
    case Variant::Closed:
      setMouseEnabled(false);
      setMouseChildren(false);
      showLanguage(this, language);
      break;
    case Variant::Plain:
      showLanguage(this, language);
      break;
    case Variant::GuardedFallback:
      // A language this clip has no label for also ends on frame 1.
      if (!language.empty() && hasLabel(language)) {
        gotoAndStop(language);
      } else {
        gotoAndStop(1);
      }
      break;
    case Variant::Guarded:
      if (!language.empty()) showLanguage(this, language);
      break;
    case Variant::OverButton:
      setMouseChildren(false);
      showLanguage(this, language);
      break;
  }
}

}  // namespace vr::shell
