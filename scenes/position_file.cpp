/*
 * Reads the position files into per-role buffers, parses their comma-terminated integers into the
 * role's values, and writes the speech-sync file. A role selects the subject set or the object set
 * of path, text, buffers and field, and None returns at once. Parsing works only from the stored
 * text. A parse after a failed read therefore reads the previous text again.
 */
#include "scenes/position_file.h"

#include <algorithm>
#include <string>

#include "common/console.h"
#include "common/file_object.h"
#include "common/settings.h"
#include "common/shared_objects.h"
#include "scenes/scene_numeric.h"
#include "state/sentence_state.h"

namespace kesu {
namespace {

// The same message is used for the failed opens of both files and for a failed speech-sync write.
constexpr const char* kOpenFailed = "创建文件失败0！";

// Cutting at the first zero byte makes a zero inside a buffer end the text, as a C string would.
std::string_view upToZero(std::string_view text) {
  const std::size_t end = text.find('\0');
  return end == std::string_view::npos ? text : text.substr(0, end);
}

}  // namespace

// The indices are relative to the cut text, which is the same text parsePositionTextInto slices.
std::vector<std::int32_t> findCommaPositions(std::string_view text) {
  text = upToZero(text);
  std::vector<std::int32_t> positions;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == ',') positions.push_back(static_cast<std::int32_t>(i));
  return positions;
}

std::int32_t countCommas(std::string_view text) {
  text = upToZero(text);
  return static_cast<std::int32_t>(std::count(text.begin(), text.end(), ','));
}

PositionBuffers& positionBuffers(PositionRole role) {
  return role == PositionRole::Object ? g_blackboard.objectPosition : g_blackboard.subjectPosition;
}

std::string& positionText(PositionRole role) {
  return role == PositionRole::Object ? g_shared.objectPositionText : g_shared.subjectPositionText;
}

bool readPositionFile(PositionRole role, bool report) {
  if (role == PositionRole::None) return false;
  SharedFile& file = g_shared.sceneFile;
  const std::string& path = role == PositionRole::Object ? g_shared.objectPositionPath : g_shared.subjectPositionPath;
  // A failed open returns before raw or the text is touched.
  if (!file.open(path, kModeRead | kShareDenyWrite)) {
    if (report) consoleWrite(kOpenFailed);
    return false;
  }
  PositionBuffers& buffers = positionBuffers(role);
  // A negative limit is clamped to 0, so nothing is read.
  buffers.raw = file.readUpTo(static_cast<std::size_t>(std::max(g_settings.numbers.positionReadLimit, 0)));
  file.close();
  positionText(role) = std::string(upToZero(buffers.raw));
  return true;
}

void parsePositionTextInto(std::string_view text, PositionBuffers& b, std::string& field) {
  // The working copy holds at most positionParseLimit bytes of the text.
  b.chars = std::string(upToZero(text).substr(0, static_cast<std::size_t>(std::max(g_settings.numbers.positionParseLimit, 0))));
  const std::vector<std::int32_t> commas = findCommaPositions(b.chars);
  const std::int32_t count = countCommas(b.chars);
  // Fewer than two commas leaves every value unchanged: "12," changes nothing.
  if (count < 2) return;
  // Only numbers ended by a comma are parsed, up to the capacity of values. "10,20,30" has two
  // commas, so it sets values[0] = 10 and values[1] = 20 and ignores 30.
  const std::size_t kept = std::min<std::size_t>(static_cast<std::size_t>(count), b.values.size());
  for (std::size_t i = 0; i < kept; ++i) {
    // The number between comma i - 1 (or the start) and comma i, on its own bytes only.
    const std::size_t begin = i == 0 ? 0 : static_cast<std::size_t>(commas[i - 1]) + 1;
    const std::size_t end = static_cast<std::size_t>(commas[i]);
    b.piece = b.chars.substr(begin, end - begin);
    // The role's shared field keeps the last piece parsed, since each piece passes through it.
    field = b.piece;
    b.values[i] = parseIntSaturating(field);
  }
}

void parsePositionText(PositionRole role) {
  if (role == PositionRole::None) return;
  std::string& field = role == PositionRole::Object ? g_shared.objectPositionField : g_shared.subjectPositionField;
  parsePositionTextInto(positionText(role), positionBuffers(role), field);
}

bool writeSpeechSync(int clause) {
  SharedFile& file = g_shared.sceneFile;
  if (!file.open(g_shared.speechSyncPath, kModeCreate | kModeWrite | kShareDenyRead)) {
    consoleWrite(kOpenFailed);
    return false;
  }
  // The sum is taken in 64 bits, so adding the clause cannot overflow int32 before it is
  // formatted.
  g_blackboard.speechSyncText = std::to_string(std::int64_t{g_run.i036} + clause);
  // A write that fails once the file is open (a full disk) is a failure like the open's.
  const bool written = file.write(g_blackboard.speechSyncText);
  // The file is closed whether or not the write succeeded.
  file.close();
  if (!written) consoleWrite(kOpenFailed);
  return written;
}

}  // namespace kesu
