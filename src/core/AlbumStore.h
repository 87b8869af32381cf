#pragma once
#include <string>
#include <vector>

#include "core/PlayerRecords.h"

namespace stylora {

class Prefs;

// The album is stored apart from the rest of the player's record, so that a
// save after a new look writes that look, not the whole album again:
// "PlayerAlbum" holds the looks as they were at the last start (a JSON array
// of album entries), "PlayerAlbumLog" the looks added since (another), and
// each start folds the log into the array. The record's own "ListPlayerSkins"
// is stored empty; looks found there (an album stored before the split, or
// looks an older version of the game added to it) join the album at start.
class AlbumStore {
public:
    // The stored album: the array, the log, then `inRecord`. Folds the log
    // and `inRecord` into the array when there are any.
    std::vector<PlayerSkins> Load(Prefs& prefs, std::vector<PlayerSkins> inRecord);
    // Stores the album as it is now: looks added since the last load or save
    // are appended to the log; any other change writes the array anew.
    void Save(Prefs& prefs, const std::vector<PlayerSkins>& album);
    // The whole stored album, changing nothing (a tool or test reading a store).
    static std::vector<PlayerSkins> Read(const Prefs& prefs, std::vector<PlayerSkins> inRecord);

private:
    void Remember(const std::vector<PlayerSkins>& album, std::string log);

    size_t stored_ = 0;  // looks stored, in the array and the log
    PlayerSkins last_;   // the last of them: an album that still ends with it only grew
    std::string log_;    // the log's text as stored
};

}  // namespace stylora
