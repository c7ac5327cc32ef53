/*
 * Builds the shell in a fixed order: texts, class registration, symbol library, root clip, stage.
 * start() returns an error text at the first step that fails and an empty string on success.
 * `root_` also tells whether the shell is running: start(), stop() and the two state queries test
 * it before doing anything else.
 */
#include "shell/root/shell_app.h"

#include "platform/display/runtime.h"
#include "platform/display/stage.h"
#include "platform/display/symbol_library.h"
#include "shell/assets/shell_assets.h"
#include "shell/clips/click_through.h"
#include "shell/clips/frame_stop.h"
#include "shell/clips/language_label.h"
#include "shell/clips/language_panel.h"
#include "shell/clips/popups.h"
#include "shell/root/promotion_clips.h"
#include "shell/root/shell_root.h"

namespace vr::shell {

void registerShellClasses(ClassRegistry& registry, const ShellContext& context) {
  // The lambda copies the context, so a root is made from the context as it stood at registration;
  // later changes to the caller's object do not reach it.
  registry.add("ShellRootMc", [context] { return std::make_shared<ShellRootMc>(context); });
  registry.add<FrameStopMc>("FrameStopMc");
  using CT = ClickThroughMc::Variant;
  registry.add("ClickThroughMc_closed", [] { return std::make_shared<ClickThroughMc>(CT::Closed); });
  registry.add("ClickThroughMc_self", [] { return std::make_shared<ClickThroughMc>(CT::Self); });
  registry.add("ClickThroughMc_playing", [] { return std::make_shared<ClickThroughMc>(CT::Playing); });
  using LL = LanguageLabelMc::Variant;
  registry.add("LanguageLabelMc_closed", [] { return std::make_shared<LanguageLabelMc>(LL::Closed); });
  registry.add("LanguageLabelMc_plain", [] { return std::make_shared<LanguageLabelMc>(LL::Plain); });
  registry.add("LanguageLabelMc_guardedFallback",
               [] { return std::make_shared<LanguageLabelMc>(LL::GuardedFallback); });
  registry.add("LanguageLabelMc_guarded", [] { return std::make_shared<LanguageLabelMc>(LL::Guarded); });
  registry.add("LanguageLabelMc_overButton", [] { return std::make_shared<LanguageLabelMc>(LL::OverButton); });
  registry.add<NoticePopupMc>("NoticePopupMc");
  registry.add<WarningPopupMc>("WarningPopupMc");
  registry.add<LoginPopupMc>("LoginPopupMc");
  registry.add<StartLanguagePanelMc>("StartLanguagePanelMc");
  registry.add<LanguagePanelMc>("LanguagePanelMc");
  registerPromotionClasses(registry);
}

ShellApp::ShellApp(ShellContext context) : context_(std::move(context)) {}

ShellApp::~ShellApp() { stop(); }

std::string ShellApp::start(Runtime& runtime) {
  // Starting a shell that already has its root counts as success and changes nothing, so no second
  // root gets onto the stage.
  if (root_) return {};
  if (std::string error = strings_.loadJson(shellStringsJson()); !error.empty()) {
    return "the shell's texts are not sound: " + error;
  }
  // Has to come before registerShellClasses: the root's maker copies the context there, and a copy
  // taken earlier would miss this pointer.
  context_.strings = &strings_;
  registerShellClasses(classes_, context_);
  LibraryOptions options;
  options.registry = &classes_;
  options.strings = &strings_;
  LibraryLoad load = loadLibrary(shellLibraryJson(), options);
  if (!load.ok()) {
    std::string text = "the shell's symbols are not sound:";
    for (const std::string& e : load.errors) text += "\n  " + e;
    return text;
  }
  library_ = load.library;
  std::string error;
  std::shared_ptr<MovieClip> clip = library_->createClip("ShellRootMc", &error);
  // The cast yields null both when no clip was made and when the symbol is of another class, so
  // the one check below covers both cases.
  root_ = std::dynamic_pointer_cast<ShellRootMc>(clip);
  if (!root_) return "the shell's root cannot be made: " + error;
  runtime.stage().addChild(root_);
  return {};
}

void ShellApp::stop() {
  if (!root_) return;
  // `root_` keeps the clip alive during the removal and is released afterwards. A root that has no
  // parent is just released.
  if (DisplayObjectContainer* parent = root_->parent()) parent->removeChild(root_.get());
  root_.reset();
}

// Before start() and after stop() there is no state to ask, so "english" is the answer.
std::string ShellApp::language() const { return root_ ? root_->st().languge : std::string("english"); }

// Without a root the caller gets a new object, tied to no settings.
Value ShellApp::settingsObject() const { return root_ ? root_->st().sharedobj3 : Value::newObject(); }

}  // namespace vr::shell
