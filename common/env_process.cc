// The real process's environment variables, its own file and its working folder.
#include "common/env_process.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

namespace env_process {

// std::getenv gives null for an unset name; otherwise its text is copied, so an empty value and an
// unset one stay distinct.
std::optional<std::string> Variable(const std::string& name) {
  const char* value = std::getenv(name.c_str());
  if (!value) return std::nullopt;
  return std::string(value);
}

std::string ExecutablePath() {
  std::string buf(4096, '\0');
  // readlink adds no terminating null and fills at most 4096 bytes; its returned count sets the
  // length, and -1 or 0 gives "".
  ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
  if (n <= 0) return "";
  buf.resize(static_cast<size_t>(n));
  return buf;
}

std::string AbsolutePath(const std::string& path) {
  std::error_code ec;
  auto abs = std::filesystem::absolute(path, ec);
  return ec ? path : abs.lexically_normal().string();
}

}  // namespace env_process
