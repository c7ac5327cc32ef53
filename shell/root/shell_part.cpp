/*
 * The helpers forward to the root, so a part keeps no copy of shared state. Their bodies stand
 * here because the header only forward-declares ShellRootMc, and these calls need its full
 * definition.
 */
#include "shell/root/shell_part.h"

#include "shell/root/shell_root.h"

namespace vr::shell {

ShellState& ShellPart::st() const { return root_.st(); }

const ShellContext& ShellPart::context() const { return root_.context(); }

const config::BuildSettings* ShellPart::settings() const { return root_.context().settings; }

std::shared_ptr<MovieClip> ShellPart::clipNamed(std::string_view name) const { return root_.clipNamed(name); }

void ShellPart::relabel(const std::shared_ptr<MovieClip>& label) const { root_.relabel(label); }

void ShellPart::storeData1(const Value& record) const { root_.storeData1(record); }

}  // namespace vr::shell
