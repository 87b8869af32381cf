/*
 * Load merges the stored texts with the record's looks, and Save compares the album with what
 * Remember last noted to choose between no write, a longer log and a new array. Load has to run
 * before Save: a fresh object counts 0 stored looks, so saving a non-empty album would replace the
 * stored array.
 */
#include "core/AlbumStore.h"

#include "core/PlayerData.h"
#include "core/PlayerPrefManager.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

namespace stylora {
namespace {

std::vector<PlayerSkins> ReadLooks(const Prefs& prefs, TextKey key) {
    const std::string text = prefs.GetString(key);
    std::vector<PlayerSkins> looks;
    if (text.empty()) return looks;
    const PlayerData::ReadResult read = PlayerData::AlbumFromJson(text, looks);
    if (!read.parsed) Log::Error("stored \"{}\" is not a list of looks; it is left out of the album", key.name);
    else if (read.wrongTypedCount > 0) Log::Warn("stored \"{}\": {} value(s) of the wrong type kept their default", key.name, read.wrongTypedCount);
    return looks;
}

void AppendAll(std::vector<PlayerSkins>& to, std::vector<PlayerSkins>&& from) {
    to.insert(to.end(), std::make_move_iterator(from.begin()), std::make_move_iterator(from.end()));
}

}  // namespace

std::vector<PlayerSkins> AlbumStore::Read(const Prefs& prefs, std::vector<PlayerSkins> inRecord) {
    std::vector<PlayerSkins> album = ReadLooks(prefs, PlayerPrefManager::PlayerAlbum);
    AppendAll(album, ReadLooks(prefs, PlayerPrefManager::PlayerAlbumLog));
    AppendAll(album, std::move(inRecord));
    return album;
}

std::vector<PlayerSkins> AlbumStore::Load(Prefs& prefs, std::vector<PlayerSkins> inRecord) {
    const bool fold = !inRecord.empty() || !prefs.GetString(PlayerPrefManager::PlayerAlbumLog).empty();
    std::vector<PlayerSkins> album = Read(prefs, std::move(inRecord));
    if (fold) {
        // The array first: killed before the log goes, a start reads the new looks twice, never none.
        prefs.SetString(PlayerPrefManager::PlayerAlbum, PlayerData::AlbumToJson(album));
        prefs.DeleteKey(PlayerPrefManager::PlayerAlbumLog);
    }
    // The log is empty on both paths: just deleted, or empty already when nothing was folded.
    Remember(album, "");
    return album;
}

void AlbumStore::Save(Prefs& prefs, const std::vector<PlayerSkins>& album) {
    // With stored_ at 3, an album of 5 counts as grown when album[2] equals last_. The size test
    // comes first and keeps that index in range.
    const bool grew = album.size() >= stored_ && (stored_ == 0 || album[stored_ - 1] == last_);
    if (grew && album.size() == stored_) return;
    if (!grew || stored_ == 0) {
        prefs.SetString(PlayerPrefManager::PlayerAlbum, PlayerData::AlbumToJson(album));
        prefs.DeleteKey(PlayerPrefManager::PlayerAlbumLog);
        Remember(album, "");
        return;
    }
    const std::vector<PlayerSkins> added(album.begin() + static_cast<std::ptrdiff_t>(stored_), album.end());
    // Only the tail is turned into text: 3 stored of 5 leaves the looks at 3 and 4.
    std::string text = PlayerData::AlbumToJson(added);
    if (!log_.empty()) text = log_.substr(0, log_.size() - 1) + "," + text.substr(1);  // [a,b] and [c] make [a,b,c]
    prefs.SetString(PlayerPrefManager::PlayerAlbumLog, text);
    Remember(album, std::move(text));
}

// Has to follow each write, with exactly the log text stored, because the next Save extends log_
// without reading the key again.
void AlbumStore::Remember(const std::vector<PlayerSkins>& album, std::string log) {
    stored_ = album.size();
    last_ = album.empty() ? PlayerSkins{} : album.back();
    log_ = std::move(log);
}

}  // namespace stylora
