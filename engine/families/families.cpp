/*
 * Binds class names to the C++ clip classes that are built for them, first the engine's own clips
 * and then the families of the family table.
 */
#include "engine/families/families.h"

#include "engine/game/game_mc.h"
#include "engine/game/game_root.h"
#include "engine/game/interface_clips.h"
#include "platform/display/class_registry.h"

namespace vr::engine {

void registerEngineClasses(ClassRegistry& registry) {
  registry.add<GameRootMc>("GameRootMc");
  registry.add<GameMc>("GameMc");
  registry.add<InventorySlotMc>("InventorySlotMc");
  registry.add<ContinuePopupMc>("ContinuePopupMc");
  registry.add<ItemTipMc>("ItemTipMc");
  registry.add<PausePanelMc>("PausePanelMc");
  registry.add<LanguageButtonMc>("LanguageButtonMc");
  registry.add<WalkthroughButtonMc>("WalkthroughButtonMc");
  registry.add<MainMenuButtonMc>("MainMenuButtonMc");
  registry.add<InfoPanelMc>("InfoPanelMc");
  registry.add<RateButtonMc>("RateButtonMc");
  registry.add<HandCursorMc>("HandCursorMc");
  registry.add<ClickThroughMc>("ClickThroughMc");
  registry.add<StoreLinkMc>("StoreLinkMc");
  registry.add<LanguageTextMc>("LanguageTextMc");
  registry.add<StillMc>("StillMc");
  registry.add<SocialLinkMc>("SocialLinkMc");
  // A new row in the family table is registered through this loop, with no line to add here.
  for (const FamilyRow& row : familyTable()) registry.add(std::string(row.name), row.make);
}

std::vector<std::string> engineClassNames() {
  // A temporary registry is filled by the same function, so the returned names cannot differ from
  // what is really registered.
  ClassRegistry r;
  registerEngineClasses(r);
  return r.names();
}

}  // namespace vr::engine
