#include "history/TeamKeys.h"

#include "league/DataOps.h"
#include "league/FixedText.h"

namespace goalvane {

TeamKeys::TeamKeys(DataOps& data) {
    TeamAliasRecord alias;
    for (std::uint32_t i = 0; data.getAlias(i, alias); ++i)
        join(textOf(alias.replaceName), textOf(alias.withName));
}

std::string TeamKeys::root(std::string name) const {
    for (auto found = parent_.find(name); found != parent_.end(); found = parent_.find(name))
        name = found->second;
    return name;
}

void TeamKeys::join(std::string_view a, std::string_view b) {
    std::string rootA = root(std::string(withoutTrailingBlanks(a)));
    std::string rootB = root(std::string(withoutTrailingBlanks(b)));
    if (rootA == rootB) return;
    // The smaller name stays the root, so the key does not depend on the order of joining.
    if (rootB < rootA) std::swap(rootA, rootB);
    parent_[rootB] = rootA;
}

std::string TeamKeys::key(std::string_view name) const {
    return root(std::string(withoutTrailingBlanks(name)));
}

} // namespace goalvane
