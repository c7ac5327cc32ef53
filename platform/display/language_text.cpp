#include "platform/display/language_text.h"

#include <string>

#include "platform/display/movie_clip.h"
#include "platform/display/text_field.h"
#include "platform/text/languages.h"
#include "platform/text/string_table.h"

namespace vr {

std::shared_ptr<const Timeline> languageTextTimeline(const StringTable* strings, std::string_view key,
                                                     const TextSpec& style, const Rect& box, LanguageFrames frames) {
  auto t = std::make_shared<Timeline>();
  t->totalFrames = kLanguageCount;
  for (int k = 1; k <= kLanguageCount; ++k) {
    std::string language(LanguageArray[static_cast<std::size_t>(k)]);
    if (frames == LanguageFrames::ByLabel) t->labels.push_back({language, k});
    TextSpec textStyle = style;
    textStyle.key.clear();
    textStyle.language = language;
    textStyle.text = strings ? strings->text(key, language) : std::string(key);
    Placement p;
    p.name = "label";
    p.firstFrame = p.lastFrame = k;
    p.make = [textStyle, box]() -> std::shared_ptr<DisplayObject> { return std::make_shared<TextField>(textStyle, box); };
    t->placements.push_back(std::move(p));
  }
  return t;
}

std::shared_ptr<MovieClip> makeLanguageTextClip(const StringTable* strings, std::string_view key,
                                                const TextSpec& style, const Rect& box, LanguageFrames frames) {
  auto clip = std::make_shared<MovieClip>();
  clip->setTimeline(languageTextTimeline(strings, key, style, box, frames));
  clip->stop();
  return clip;
}

}  // namespace vr
