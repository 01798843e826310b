// The user's documents folder as the desktop names it (the XDG user directories): the line
// XDG_DOCUMENTS_DIR="..." of user-dirs.dirs in the user's configuration folder, else the
// variable of that name; the home folder where neither names a folder that is there.
#include <string>

#include "common/env.h"
#include "common/files.h"

namespace {

std::string Trimmed(const std::string& s) {
  const size_t first = s.find_first_not_of(" \t\r");
  if (first == std::string::npos) return "";
  return s.substr(first, s.find_last_not_of(" \t\r") + 1 - first);
}

// A value of the file as the shell reads it: quotes taken off, backslash escapes undone, and
// a leading $HOME (the only variable the file's format allows) replaced by home.
std::string FolderOf(const std::string& value, const std::string& home) {
  std::string text = value;
  if (text.size() >= 2 && text.front() == '"' && text.back() == '"') {
    text = text.substr(1, text.size() - 2);
  }
  std::string plain;
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\\' && i + 1 < text.size()) ++i;
    plain += text[i];
  }
  if (plain.rfind("$HOME", 0) == 0 && (plain.size() == 5 || plain[5] == '/')) {
    plain = home + plain.substr(5);
  } else if (plain.rfind("${HOME}", 0) == 0 && (plain.size() == 7 || plain[7] == '/')) {
    plain = home + plain.substr(7);
  }
  return plain;
}

// The documents folder the file names (its last line for it), "" when none.
std::string DocumentsLine(const std::string& text, const std::string& home) {
  std::string folder;
  size_t from = 0;
  while (from < text.size()) {
    size_t end = text.find('\n', from);
    if (end == std::string::npos) end = text.size();
    const std::string line = Trimmed(text.substr(from, end - from));
    from = end + 1;
    const std::string key = "XDG_DOCUMENTS_DIR";
    if (line.rfind(key, 0) != 0) continue;
    const std::string rest = Trimmed(line.substr(key.size()));
    if (rest.empty() || rest[0] != '=') continue;
    folder = FolderOf(Trimmed(rest.substr(1)), home);
  }
  return folder;
}

bool IsAbsoluteFolder(const std::string& path) {
  return !path.empty() && path[0] == '/' && CurrentEnv()->IsDirectory(path);
}

std::string WithoutTrailingSlash(std::string folder) {
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

}  // namespace

std::string GetDocumentsDirectory() {
  const std::string home = GetHomeDirectory();
  std::string config = CurrentEnv()->Variable("XDG_CONFIG_HOME").value_or("");
  if (config.empty() || config[0] != '/') config = home.empty() ? "" : home + "/.config";
  ByteSet bytes;
  std::string named;
  if (!config.empty() && ReadWholeFile(config + "/user-dirs.dirs", &bytes)) {
    named = DocumentsLine(std::string(bytes.begin(), bytes.end()), home);
  }
  if (named.empty()) named = CurrentEnv()->Variable("XDG_DOCUMENTS_DIR").value_or("");
  if (IsAbsoluteFolder(named)) return WithoutTrailingSlash(named);
  return IsAbsoluteFolder(home) ? home : "";
}
