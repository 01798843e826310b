#pragma once
// The real process's answers for the file seam: its environment variables, its own file and
// its working folder (the real file system, PosixEnv(), gives them).
#include <optional>
#include <string>

namespace env_process {

// The value of the environment variable name; nullopt when unset.
std::optional<std::string> Variable(const std::string& name);
// The running program's own file, "" when it cannot be told.
std::string ExecutablePath();
// path made absolute against the working folder, "." and ".." resolved by name; path itself
// when the working folder cannot be told.
std::string AbsolutePath(const std::string& path);

}  // namespace env_process
