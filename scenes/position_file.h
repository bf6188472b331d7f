// The position files and the speech-sync file of the scene steps.
//
// A position file ("d:\图形主位置.txt" for subjects, "d:\图形宾位置.txt" for objects) is written
// by the front end and only read here: decimal integers, each followed by a comma, in x,y
// pairs, one pair per figure of the role. At most positionReadLimit bytes (settings, 1000) are
// read and the text is the bytes up to the first zero byte; at most positionParseLimit bytes
// (199) of it are parsed (a longer text is cut there). A number counts only when a comma follows it; a text with fewer than two commas
// changes no value; a value keeps what it held until a later parse overwrites it; at most 200
// values are kept (numbers beyond them are ignored). Numbers are read as atoi reads them but
// saturate at the int32 bounds.
//
// The speech-sync file "d:\语音同步.txt" gets the decimal text of the sentence number plus
// the scene's clause number, nothing else; it is never read by the system.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "scenes/blackboard.h"
#include "scenes/scene_settings.h"

namespace kesu {

// The byte index of every comma (0x2C) of the text up to its first zero byte, ascending;
// empty when there is none.
std::vector<std::int32_t> findCommaPositions(std::string_view text);
// The number of commas, counted by the same scan.
std::int32_t countCommas(std::string_view text);

// The role's text and buffers: the subject file's or the object file's.
PositionBuffers& positionBuffers(PositionRole role);
std::string& positionText(PositionRole role);

// Reads the role's file through the scene file object (read, deny write). On success the
// role's text becomes the bytes read up to the first zero byte; otherwise the text stays and,
// when `report` is set, "创建文件失败0！" is written to the console (no line end).
bool readPositionFile(PositionRole role, bool report = true);
// Parses the role's text into the role's values (also after a failed read).
void parsePositionText(PositionRole role);
// Parses `text` into `values` as a position text (the role's working buffers are used for
// the cut). Exposed for the tests and the benchmark.
void parsePositionTextInto(std::string_view text, PositionBuffers& buffers, std::string& field);

// Rewrites the speech-sync file with the sentence number + `clause` (create, write, deny
// read). On failure (the open, or a write that does not complete) "创建文件失败0！" is
// written to the console, false is returned and nothing else happens.
bool writeSpeechSync(int clause);

}  // namespace kesu
