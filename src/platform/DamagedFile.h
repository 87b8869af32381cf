#pragma once
#include <array>
#include <ctime>
#include <filesystem>

namespace stylora {

// The files SQLite keeps beside a database, by the suffix of their name.
inline constexpr std::array<const char*, 3> kSqliteCompanionSuffixes = {"-wal", "-shm", "-journal"};

// Renames a damaged file to "<name>.corrupt-YYYYMMDD-HHMMSS" (local time of
// `when`, with "-2", "-3", ... when that name is taken) so nothing is lost,
// and moves its SQLite companions ("-wal", "-shm", "-journal") along under the
// same new name: left behind, a stale log would be replayed into the fresh
// file. Never overwrites or deletes anything. Returns the new path of `file`;
// throws std::filesystem::filesystem_error when a rename fails.
std::filesystem::path SetAsideDamagedFile(const std::filesystem::path& file, std::time_t when);

}  // namespace stylora
