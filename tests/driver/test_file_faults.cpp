// The built program under faults in its files: what can stand in the place of each file it
// reads, and a file-size limit while a library record is appended. The run always ends, and
// ends as the file's absence or failure is meant to end it.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "driver_test_support.h"
#include "program_run.h"

namespace kesu {
namespace {

using namespace test_support;

// The longest silence allowed: these runs take a few seconds, under the sanitizers on a busy
// machine a minute or two, and a run that waits for ever is stopped after it.
constexpr int kRunTimeoutMs = 120000;

const fs::path kSource = KESU_SOURCE_DIR;

// A fresh directory with the hand-over files of a fixture (tests/fixtures/driver) or example.
fs::path freshDrive(const std::string& name, const fs::path& from) {
  char pattern[] = "/tmp/kesu-faults-XXXXXX";
  const char* made = ::mkdtemp(pattern);
  const fs::path dir = made != nullptr ? fs::path(made) / name : fs::path();
  fs::create_directories(dir);
  fs::copy(from, dir, fs::copy_options::recursive);
  return dir;
}

void removeDrive(const fs::path& dir) {
  std::error_code ignored;
  fs::permissions(dir, fs::perms::owner_all, fs::perm_options::add, ignored);
  fs::remove_all(dir.parent_path(), ignored);
}

// A directory on PATH whose xdg-open does nothing, so that no run opens anything on the desktop.
RunConditions quietDesktop(const fs::path& dir) {
  const fs::path bin = dir / ".bin";
  fs::create_directories(bin);
  writeFile(bin / "xdg-open", "#!/bin/sh\nexit 0\n");
  fs::permissions(bin / "xdg-open", fs::perms::owner_all);
  const char* path = std::getenv("PATH");
  return RunConditions{{"PATH=" + bin.string() + ":" + (path != nullptr ? path : "/usr/bin:/bin")}, -1};
}

enum class StandIn { kDirectory, kFifo, kLinkLoop, kUnreadable };

// What stands in the file's place.
void putStandIn(const fs::path& file, StandIn kind) {
  fs::remove(file);
  switch (kind) {
    case StandIn::kDirectory: fs::create_directory(file); break;
    case StandIn::kFifo: ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); break;
    case StandIn::kLinkLoop: fs::create_symlink(file.filename(), file); break;
    case StandIn::kUnreadable:
      writeFile(file, "2");
      fs::permissions(file, fs::perms::none);
      break;
  }
}

// How the run with the stand-in ends: as the run without the file, or refused by name.
enum class Outcome { kAsWithoutTheFile, kRefusedByName };

struct StandInCase {
  std::string label;
  fs::path drive;    // the fixture or example run
  std::string file;  // the file's name on disk (UTF-8)
  StandIn kind;
  Outcome outcome;
};

// A failing case names itself by its label.
void PrintTo(const StandInCase& c, std::ostream* out) { *out << c.label; }

const fs::path kStatement = kSource / "examples/17-statement";
const fs::path kMural = kSource / "tests/fixtures/driver/mural";
const fs::path kIntroduction = kSource / "tests/fixtures/driver/introduction";
const std::string kIntroductionFile = utf8(u8"简介.txt");

std::vector<StandInCase> standInCases() {
  struct File {
    const char* label;
    fs::path drive;
    std::string file;
    Outcome outcome;
  };
  const File files[] = {
      {"Counter", kStatement, "data00.txt", Outcome::kAsWithoutTheFile},
      {"Library", kStatement, "kesu00k.txt", Outcome::kRefusedByName},
      {"SpeechScript", kStatement, "voice.vbs", Outcome::kAsWithoutTheFile},
      {"WallPicture", kMural, "0.JPG", Outcome::kAsWithoutTheFile},
      {"MuralPicture", kMural, "88.JPG", Outcome::kAsWithoutTheFile},
      {"Introduction", kIntroduction, kIntroductionFile, Outcome::kAsWithoutTheFile},
  };
  const std::pair<const char*, StandIn> kinds[] = {{"Directory", StandIn::kDirectory},
                                                   {"Fifo", StandIn::kFifo},
                                                   {"LinkLoop", StandIn::kLinkLoop},
                                                   {"Unreadable", StandIn::kUnreadable}};
  std::vector<StandInCase> cases;
  for (const File& f : files)
    for (const auto& [kindLabel, kind] : kinds)
      cases.push_back({std::string(f.label) + kindLabel, f.drive, f.file, kind, f.outcome});
  return cases;
}

class FileStandIns : public ::testing::TestWithParam<StandInCase> {};

TEST_P(FileStandIns, AreRefusedOrSkippedAndTheRunEnds) {
  const StandInCase& c = GetParam();
  if (c.kind == StandIn::kUnreadable && ::geteuid() == 0) GTEST_SKIP() << "every file is readable for root";
  const fs::path withStandIn = freshDrive("drive", c.drive);
  const fs::path without = freshDrive("drive", c.drive);
  putStandIn(withStandIn / c.file, c.kind);
  fs::remove(without / c.file);

  const ProgramRun run = runKesu(withStandIn, kRunTimeoutMs, {}, quietDesktop(withStandIn));
  const ProgramRun reference = runKesu(without, kRunTimeoutMs, {}, quietDesktop(without));
  ASSERT_NE(run.status, -1) << "the run did not end";
  if (c.outcome == Outcome::kAsWithoutTheFile) {
    EXPECT_EQ(run.status, reference.status);
    EXPECT_EQ(run.console, reference.console);
  } else {
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.console.find("无法打开或写入文件“" + c.file + "”，运行结束。"), std::string::npos);
  }
  removeDrive(withStandIn);
  removeDrive(without);
}

INSTANTIATE_TEST_SUITE_P(Files, FileStandIns, ::testing::ValuesIn(standInCases()),
                         [](const ::testing::TestParamInfo<StandInCase>& info) { return info.param.label; });

// A record appended beyond the file-size limit: the run is not killed, the record is cut off
// again, the library stays byte for byte as it was, and the run ends naming the file.
TEST(FileSizeLimit, AStoreBeyondItLeavesTheLibraryAsItWas) {
  const fs::path drive = freshDrive("drive", kStatement);
  std::string library;
  for (int n = 1; n <= 20; ++n) library += std::string(50, '\n') + "\n0\n0\n0\n" + std::to_string(n) + "\n";
  writeFile(drive / "kesu00k.txt", library);
  writeFile(drive / "data00.txt", "20");
  RunConditions conditions = quietDesktop(drive);
  conditions.fileSizeLimit = static_cast<long long>(library.size()) + 100;  // within the next record
  const ProgramRun run = runKesu(drive, kRunTimeoutMs, {}, conditions);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.console.find("无法打开或写入文件“kesu00k.txt”，运行结束。"), std::string::npos);
  EXPECT_EQ(readFile(drive / "kesu00k.txt"), library);
  EXPECT_EQ(readFile(drive / "data00.txt"), "20");
  removeDrive(drive);
}

}  // namespace
}  // namespace kesu
