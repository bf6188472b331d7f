/*
 * Holds the run's settings, fills them from KESU_DRIVE_D and the command line, and maps system
 * paths such as d:\a\b onto host paths. At static initialisation it hands the platform layer a
 * pointer to g_settings and a resolver that calls hostPath. hostPath converts GBK to UTF-8, turns
 * backslashes into slashes and replaces a d: prefix with driveD. When the result does not exist,
 * it resolves each path component case-blindly against the directory entries.
 */
#include "common/settings.h"

#include <dirent.h>
#include <sys/stat.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <strings.h>

#include "common/gbk.h"

namespace kesu {

Settings g_settings;

namespace {
// The platform layer reads its run options from g_settings and resolves paths with hostPath.
[[maybe_unused]] const bool g_platformBound = (bindRunOptions(&g_settings, [](std::string_view p) { return hostPath(p); }), true);
}  // namespace

std::string usageText() {
  return "usage: kesu [options]\n"
         "  --drive-d DIR      directory that stands for drive d: (default $KESU_DRIVE_D, else ./d)\n"
         "  --headless         open no window, even when a display exists\n"
         "  --speed F          pacing factor for the animations (0 = no waiting; default 1)\n"
         "  --speech MODE      espeak (default) or off\n"
         "  --frames DIR       write a PNG of the screen after every scene step into DIR\n"
         "  --exit-when-done   end the run after the last sentence instead of waiting for the\n"
         "                     main window to be closed\n"
         "  --help             show this text\n";
}

CommandLineResult parseCommandLine(int argc, const char* const* argv, Settings& s, std::string& message) {
  // The environment is read before the options, so a later --drive-d overrides it; an empty
  // variable is ignored.
  if (const char* env = std::getenv("KESU_DRIVE_D"); env != nullptr && *env != '\0') s.driveD = env;
  auto fail = [&](const std::string& what) {
    message = "kesu: " + what + "\n" + usageText();
    return CommandLineResult::Error;
  };
  for (int i = 1; i < argc; ++i) {
    std::string_view arg = argv[i];
    // Takes the next argument and moves i past it; false when the option is the last argument.
    auto value = [&](std::string& out) -> bool {
      if (i + 1 >= argc) return false;
      out = argv[++i];
      return true;
    };
    std::string v;
    if (arg == "--help" || arg == "-h") {
      message = usageText();
      return CommandLineResult::Help;
    } else if (arg == "--headless") {
      s.headless = true;
    } else if (arg == "--exit-when-done") {
      s.exitWhenDone = true;
    } else if (arg == "--drive-d") {
      if (!value(v) || v.empty()) return fail("--drive-d needs a directory");
      s.driveD = v;
    } else if (arg == "--frames") {
      if (!value(v) || v.empty()) return fail("--frames needs a directory");
      s.framesDir = v;
    } else if (arg == "--speed") {
      if (!value(v)) return fail("--speed needs a number");
      char* end = nullptr;
      errno = 0;
      double f = std::strtod(v.c_str(), &end);
      // Rejects empty text, trailing characters, range errors, infinity, NaN and negatives: "1.5"
      // is taken, while "1.5x" and "-1" fail.
      if (v.empty() || *end != '\0' || errno != 0 || !std::isfinite(f) || f < 0)
        return fail("--speed needs a number of 0 or more, not '" + v + "'");
      s.speed = f;
    } else if (arg == "--speech") {
      if (!value(v)) return fail("--speech needs espeak or off");
      if (v == "espeak") s.speech = SpeechMode::Espeak;
      else if (v == "off") s.speech = SpeechMode::Off;
      else return fail("--speech takes espeak or off, not '" + v + "'");
    } else {
      // An unknown argument ends parsing at once; the options after it are never looked at.
      return fail("unknown option '" + std::string(arg) + "'");
    }
  }
  return CommandLineResult::Run;
}

namespace {

bool exists(const std::string& p) {
  struct stat st;
  return ::stat(p.c_str(), &st) == 0;
}

// Finds `name` in `dir` ignoring letter case; empty when there is no such entry.
std::string findCaseBlind(const std::string& dir, const std::string& name) {
  // An empty dir means the current directory, as for a relative path with no base.
  DIR* d = ::opendir(dir.empty() ? "." : dir.c_str());
  if (d == nullptr) return {};
  std::string found;
  while (dirent* e = ::readdir(d)) {
    // The first matching entry wins; when several names differ only in case, which comes first
    // depends on readdir's order.
    if (::strcasecmp(e->d_name, name.c_str()) == 0) {
      found = e->d_name;
      break;
    }
  }
  ::closedir(d);
  return found;
}

}  // namespace

std::string hostPath(std::string_view systemPath, const Settings& settings) {
  std::string path = gbkToUtf8(systemPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  std::string base;
  std::string rest = path;
  // Example: "D:\x\Y.txt" becomes base driveD and rest "x/Y.txt"; the slashes after the colon are
  // dropped so the join has exactly one slash.
  if (rest.size() >= 2 && (rest[0] == 'd' || rest[0] == 'D') && rest[1] == ':') {
    base = settings.driveD;
    rest = rest.substr(2);
    while (!rest.empty() && rest.front() == '/') rest.erase(0, 1);
  }
  std::string full = base.empty() ? rest : base + "/" + rest;
  if (exists(full)) return full;
  // Resolve each missing component case-blindly.
  std::string built = base;
  std::size_t pos = 0;
  // An existing component is kept as written and a missing one is replaced by its case-blind
  // match; when any component has no match, the unresolved full path is returned.
  while (pos <= rest.size()) {
    std::size_t slash = rest.find('/', pos);
    std::string part = rest.substr(pos, slash == std::string::npos ? std::string::npos : slash - pos);
    // Empty parts from doubled or trailing slashes are skipped.
    if (!part.empty()) {
      std::string candidate = built.empty() ? part : built + "/" + part;
      if (!exists(candidate)) {
        std::string match = findCaseBlind(built, part);
        if (match.empty()) return full;
        candidate = built.empty() ? match : built + "/" + match;
      }
      built = candidate;
    }
    if (slash == std::string::npos) break;
    pos = slash + 1;
  }
  // built is empty only when there was no base and no component, and then full is returned.
  return built.empty() ? full : built;
}

}  // namespace kesu
