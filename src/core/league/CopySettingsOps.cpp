/*
 * Stores and fetches copy settings in a stack whose id is itself a setting, not a fixed number.
 * Reading and writing both go through ensureCopySettingsStack first, then search with a key
 * record.
 */
#include "league/DataOps.h"

#include "league/Orderings.h"

namespace goalvane {

// One record per report, ordered by report id; the stack is made when first needed.
bool DataOps::ensureCopySettingsStack() {
    if (settings_.copySettingsStack == 0 || !store_.hasStack(settings_.copySettingsStack)) {
        const StackId created = store_.createStack(0, sizeof(CopySettingsRecord));
        if (created == 0) return false;
        settings_.copySettingsStack = created;
    }
    return setOrderIfSized(settings_.copySettingsStack, compareCopySettings, sizeof(CopySettingsRecord));
}

bool DataOps::getCopySettings(std::uint16_t reportId, CopySettingsRecord& out) {
    // Filled before anything can fail, so a report with nothing stored still gets a default record
    // under its own id, along with false.
    out = CopySettingsRecord{};
    out.reportId = reportId;
    if (!ensureCopySettingsStack()) return false;
    CopySettingsRecord key = out;
    if (store_.find(settings_.copySettingsStack, &key) < 0) return false;
    out = key;
    return true;
}

bool DataOps::putCopySettings(const CopySettingsRecord& in) {
    if (!ensureCopySettingsStack()) return false;
    CopySettingsRecord key = in;
    const std::int32_t at = store_.find(settings_.copySettingsStack, &key);
    // The report id is unchanged, so a found record keeps its place in the order and is
    // overwritten there.
    const bool ok = at < 0
                        ? store_.insert(settings_.copySettingsStack, &in)
                        : store_.put(settings_.copySettingsStack, static_cast<std::uint32_t>(at), &in, true);
    if (ok) markDirty();
    return ok;
}

} // namespace goalvane
