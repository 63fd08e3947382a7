/*
 * Keeps the team aliases in their fixed stack. Saving, reading and finding start with
 * ensureAliasStack, which makes the stack if needed and sets its order. Callers pass and receive
 * plain names, and the two helpers convert them at the border.
 */
#include "league/DataOps.h"

#include "league/FixedText.h"
#include "league/Orderings.h"

namespace goalvane {

// Aliases are stored with both names blank-padded to 24 characters, ordered by the replaced
// name, and handed out without the trailing blanks.

namespace {

TeamAliasRecord padded(std::string_view replaceName, std::string_view withName) {
    TeamAliasRecord alias{};
    setText(alias.replaceName, blankPadded(replaceName));
    setText(alias.withName, blankPadded(withName));
    return alias;
}

void stripBlanks(TeamAliasRecord& alias) {
    setText(alias.replaceName, withoutTrailingBlanks(textOf(alias.replaceName)));
    setText(alias.withName, withoutTrailingBlanks(textOf(alias.withName)));
}

} // namespace

bool DataOps::ensureAliasStack() {
    if (!store_.hasStack(FixedStack::Aliases) &&
        store_.createStack(FixedStack::Aliases, sizeof(TeamAliasRecord)) == 0)
        return false;
    // Refuses a stack whose records are of another size, so the callers stop before such a record
    // is read into a TeamAliasRecord.
    return setOrderIfSized(FixedStack::Aliases, compareAliases, sizeof(TeamAliasRecord));
}

bool DataOps::saveAlias(const TeamAliasRecord& alias) {
    // A name that already finds a team cannot be replaced.
    if (findTeamByName(textOf(alias.replaceName)) != 0 || !ensureAliasStack()) return false;
    const TeamAliasRecord record = padded(textOf(alias.replaceName), textOf(alias.withName));
    // find writes the record it finds over its key, as findAlias relies on, so the search gets a
    // copy and record keeps the new withName.
    TeamAliasRecord key = record;
    const std::int32_t at = store_.find(FixedStack::Aliases, &key);
    if (at >= 0) store_.remove(FixedStack::Aliases, static_cast<std::uint32_t>(at));
    // Marked before the insert, since a removal above is a change even when the insert fails.
    markDirty();
    return store_.insert(FixedStack::Aliases, &record);
}

bool DataOps::deleteAlias(std::uint32_t index) {
    if (!store_.remove(FixedStack::Aliases, index)) return false;
    markDirty();
    return true;
}

bool DataOps::getAlias(std::uint32_t index, TeamAliasRecord& out) {
    if (!ensureAliasStack() || !store_.get(FixedStack::Aliases, index, &out)) return false;
    stripBlanks(out);
    return true;
}

std::int32_t DataOps::findAlias(std::string_view replaceName, TeamAliasRecord& out) {
    if (!ensureAliasStack()) return -1;
    // The blank withName plays no part in the search, as the order goes by the replaced name.
    TeamAliasRecord key = padded(replaceName, {});
    const std::int32_t at = store_.find(FixedStack::Aliases, &key);
    if (at < 0) return -1;
    out = key;
    stripBlanks(out);
    return at;
}

std::uint32_t DataOps::aliasCount() {
    return store_.recordCount(FixedStack::Aliases);
}

} // namespace goalvane
