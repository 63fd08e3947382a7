/*
 * Reads and writes perms by zero-based index, creating their stack on demand in either direction.
 */
#include "league/DataOps.h"

namespace goalvane {

// Stack -13 holds perms 1..4; a database without it gets four empty perms on first use.
bool DataOps::ensurePermStack() {
    if (store_.hasStack(FixedStack::Perms)) return true;
    if (store_.createStack(FixedStack::Perms, sizeof(PermRecord)) == 0) return false;
    const PermRecord empty{};
    for (int i = 0; i < kPermCount; ++i) store_.insert(FixedStack::Perms, &empty);
    return true;
}

bool DataOps::getPerm(int perm, PermRecord& out) {
    // Cleared before the checks, so a bad index or a failed stack creation still hands back an
    // empty perm.
    out = PermRecord{};
    if (perm < 0 || perm >= kPermCount || !ensurePermStack()) return false;
    return getRecord(FixedStack::Perms, static_cast<std::uint32_t>(perm), out);
}

bool DataOps::putPerm(int perm, const PermRecord& in) {
    // The range test comes first, so a bad index never creates the stack.
    if (perm < 0 || perm >= kPermCount || !ensurePermStack()) return false;
    if (!putRecord(FixedStack::Perms, static_cast<std::uint32_t>(perm), in, true)) return false;
    markDirty();
    return true;
}

} // namespace goalvane
