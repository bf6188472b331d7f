#include "platform/run_options.h"

#include "platform/gbk_codec.h"

namespace kesu {
namespace {

// The binding: constant-initialized, so it is in place before any dynamic initialization
// (the program binds from its own static start-up).
struct RunOptionsBinding {
  const RunOptions* options = nullptr;
  HostPathResolver resolver = nullptr;
};
constinit RunOptionsBinding g_binding{};

constinit const RunOptions kDefaultRunOptions{};

}  // namespace

void bindRunOptions(const RunOptions* options, HostPathResolver resolver) {
  g_binding.options = options;
  g_binding.resolver = resolver;
}

const RunOptions& runOptions() { return g_binding.options != nullptr ? *g_binding.options : kDefaultRunOptions; }

std::string hostFileName(std::string_view systemPath) {
  if (g_binding.resolver != nullptr) return g_binding.resolver(systemPath);
  std::string path = gbkToUtf8(systemPath);
  for (char& c : path)
    if (c == '\\') c = '/';
  return path;
}

}  // namespace kesu
