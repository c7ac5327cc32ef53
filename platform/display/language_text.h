// Translated-text clips built from the string table: a clip with one frame per
// language, frame k showing the key's text in the k-th language of LanguageArray.
// The labelled form names frame k after that language ("english" .. "dutch"), so code
// shows a text with gotoAndStop(languge); the tile form has no labels and is moved by
// tile number 1..20. Both stop on frame 1 when made.
#pragma once

#include <memory>
#include <string_view>

#include "platform/display/timeline.h"
#include "platform/graphics/vector_art.h"

namespace vr {

class MovieClip;
class StringTable;

enum class LanguageFrames { ByLabel, ByTile };

// The timeline of such a clip (its texts taken from `strings` now; with no table, or a
// key the table lacks, each frame shows the key).
std::shared_ptr<const Timeline> languageTextTimeline(const StringTable* strings, std::string_view key,
                                                     const TextSpec& style, const Rect& box, LanguageFrames frames);
std::shared_ptr<MovieClip> makeLanguageTextClip(const StringTable* strings, std::string_view key,
                                                const TextSpec& style, const Rect& box, LanguageFrames frames);

}  // namespace vr
