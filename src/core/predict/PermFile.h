#pragma once

// Perm files (".PRM"): the four perms one after the other, 174 bytes each, no header.

#include "league/Records.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace goalvane {

class DataOps;

using PermSet = std::array<PermRecord, kPermCount>;

constexpr std::size_t kPermFileSize = sizeof(PermRecord) * kPermCount; // 696
static_assert(sizeof(PermSet) == kPermFileSize);

// The four perms of a perm file's bytes; nothing when there are fewer than 696 (bytes after them
// are not read, as the file is read record by record).
std::optional<PermSet> parsePermFile(std::span<const std::uint8_t> bytes);

std::optional<PermSet> readPermFile(const std::string& path);

// Replaces the file whole: a failed write leaves the old file as it was.
bool writePermFile(const std::string& path, const PermSet& perms);

// The database's four perms into a perm file / from one. A file that cannot be opened or holds
// fewer than 696 bytes is refused and the database's perms stay as they were.
bool savePermFile(DataOps& db, const std::string& path);
bool loadPermFile(DataOps& db, const std::string& path);

} // namespace goalvane
