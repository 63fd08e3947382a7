/*
 * Reads, saves and deletes the fields and officials of the current league. Each call starts from
 * settings_.currentLeague, finds that league's record and takes the stack id from it, so a league
 * must be selected first. Reads use leagueMemberStack, which creates nothing, while saves use
 * ensureLeagueMemberStack, which can create a stack and save the league record that names it. An
 * index is only a position in the stack and can change after a save or delete.
 */
#include "league/DataOps.h"

#include "league/Orderings.h"

namespace goalvane {

// Fields and officials live in one stack each per league; both records start with their id.

namespace {

// Scans the first count positions through the given getter. On a miss, out is reset to an empty
// record, so callers must not expect its old contents to survive a failed search.
template <class T>
std::int32_t findById(DataOps& db, std::uint32_t id, T* out, std::uint32_t count,
                      bool (DataOps::*get)(std::uint32_t, T&)) {
    T record;
    for (std::uint32_t i = 0; i < count; ++i) {
        if ((db.*get)(i, record) && record.id == id) {
            if (out) *out = record;
            return static_cast<std::int32_t>(i);
        }
    }
    if (out) *out = T{};
    return -1;
}

} // namespace

// Gives 0 when no league is current; the getters and counts pass that on as their stack id.
StackId DataOps::leagueMemberStack(bool fields) {
    LeagueRecord league;
    if (findLeague(settings_.currentLeague, &league) < 0) return 0;
    return fields ? league.fieldsStack : league.officialsStack;
}

bool DataOps::getField(std::uint32_t index, FieldRecord& out) {
    return getRecord(leagueMemberStack(true), index, out);
}

std::uint32_t DataOps::fieldCount() {
    return store_.recordCount(leagueMemberStack(true));
}

bool DataOps::getOfficial(std::uint32_t index, OfficialRecord& out) {
    return getRecord(leagueMemberStack(false), index, out);
}

std::uint32_t DataOps::officialCount() {
    return store_.recordCount(leagueMemberStack(false));
}

std::int32_t DataOps::findField(std::uint32_t id, FieldRecord* out) {
    return findById(*this, id, out, fieldCount(), &DataOps::getField);
}

std::int32_t DataOps::findOfficial(std::uint32_t id, OfficialRecord* out) {
    return findById(*this, id, out, officialCount(), &DataOps::getOfficial);
}

// The current league's fields (officials) stack, created with the league saved on first use.
StackId DataOps::ensureLeagueMemberStack(bool fields) {
    LeagueRecord league;
    if (findLeague(settings_.currentLeague, &league) < 0) return 0;
    StackId stack = fields ? league.fieldsStack : league.officialsStack;
    if (stack == 0 || !store_.hasStack(stack)) {
        stack = store_.createStack(0, fields ? sizeof(FieldRecord) : sizeof(OfficialRecord));
        if (stack == 0) return 0;
        if (fields)
            league.fieldsStack = stack;
        else
            league.officialsStack = stack;
        // The league record must be saved with the new stack id, or the next call would find none
        // and create another.
        if (saveLeague(league) < 0) return 0;
    }
    // Only fields get an order here; officials are left without one.
    if (fields) setOrderIfSized(stack, compareFields, sizeof(FieldRecord));
    return stack;
}

bool DataOps::saveField(FieldRecord& field) {
    const StackId stack = ensureLeagueMemberStack(true);
    if (stack == 0) return false;
    // A record with an id replaces the stored one by removal and insertion, so its index may
    // change. An id not found in the stack is kept and simply inserted. Id 0 asks for a new one
    // from the counter.
    if (field.id != 0) {
        const std::int32_t at = findField(field.id);
        if (at >= 0) store_.remove(stack, static_cast<std::uint32_t>(at));
    } else {
        field.id = applyIdRule(field.id, false);
    }
    markDirty();
    return insertRecord(stack, field);
}

bool DataOps::saveOfficial(OfficialRecord& official) {
    const StackId stack = ensureLeagueMemberStack(false);
    if (stack == 0) return false;
    if (official.id != 0) {
        const std::int32_t at = findOfficial(official.id);
        if (at >= 0) store_.remove(stack, static_cast<std::uint32_t>(at));
    } else {
        official.id = applyIdRule(official.id, false);
    }
    markDirty();
    return insertRecord(stack, official);
}

bool DataOps::deleteField(std::uint32_t index) {
    if (!store_.remove(leagueMemberStack(true), index)) return false;
    // Reached only after a successful removal, so a bad index does not mark the data as changed.
    markDirty();
    return true;
}

bool DataOps::deleteOfficial(std::uint32_t index) {
    if (!store_.remove(leagueMemberStack(false), index)) return false;
    markDirty();
    return true;
}

} // namespace goalvane
