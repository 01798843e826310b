/*
 * Resolves the programs' fixed folders and files, and wraps the file seam from CurrentEnv() for
 * checks, folder making, copying, reading, writing and deleting. GetRunDirectory is the root that
 * RunPath, SettingsFilePath and LockRunDirectory build on: a non-empty test override wins, and
 * otherwise the executable's folder is worked out once and kept. FileExists treats '*' and '?' in
 * the last path component as wildcards, listing the parent folder and matching names by UTF-8
 * character. Copies and writes go through ReplaceFileWith and ReplaceFile rather than writing the
 * target in place.
 */
#include "common/files.h"

#include <string>
#include <vector>

#include "common/env.h"
#include "common/platform.h"

namespace {

// A function-local static, so it exists before any first use; empty means no override.
std::string& RunDirectoryOverride() {
  static std::string folder;
  return folder;
}

// The piece a copy reads and writes at a time.
constexpr size_t kCopyPiece = size_t{1} << 20;

std::string ExecutableFolder() {
  const std::string path = CurrentEnv()->ExecutablePath();
  // "." when the seam cannot tell the executable's path, so RunPath then gives relative names such
  // as "./name".
  return path.empty() ? "." : ParentFolder(path);
}

bool HasWildcard(const std::string& name) { return name.find_first_of("*?") != std::string::npos; }

// The characters of a UTF-8 text, one string each (so '?' stands for one character).
std::vector<std::string> Characters(const std::string& s) {
  std::vector<std::string> out;
  for (size_t i = 0; i < s.size();) {
    size_t n = 1;
    while (i + n < s.size() && (static_cast<unsigned char>(s[i + n]) & 0xC0) == 0x80) ++n;
    out.push_back(s.substr(i, n));
    i += n;
  }
  return out;
}

// Wildcard match: '*' any run of characters, '?' one character.
bool Matches(const std::string& pattern, const std::string& name) {
  std::vector<std::string> p = Characters(pattern), s = Characters(name);
  // star is the last '*' seen and resume the name position it has swallowed up to, so a mismatch
  // can back up to it.
  size_t pi = 0, si = 0, star = std::string::npos, resume = 0;
  while (si < s.size()) {
    if (pi < p.size() && (p[pi] == "?" || p[pi] == s[si])) {
      ++pi, ++si;
    } else if (pi < p.size() && p[pi] == "*") {
      star = pi++, resume = si;
    } else if (star != std::string::npos) {
      // Let the last star absorb one more character and retry. For "a*c" against "abbc", the star
      // takes "b", then "bb", then 'c' matches 'c'.
      pi = star + 1, si = ++resume;
    } else {
      return false;
    }
  }
  while (pi < p.size() && p[pi] == "*") ++pi;
  return pi == p.size();
}

// True when some name in the folder of pattern matches its last component.
bool WildcardExists(const std::string& folder, const std::string& pattern) {
  std::vector<std::string> names;
  // A folder that cannot be listed counts as no match.
  if (!CurrentEnv()->ListDirectory(folder, &names)) return false;
  for (const std::string& name : names) {
    if (Matches(pattern, name)) return true;
  }
  return false;
}

// The value of an environment variable, "" when unset.
std::string Variable(const char* name) { return CurrentEnv()->Variable(name).value_or(""); }

std::string WithTrailingSlash(std::string folder) {
  // An empty folder becomes "/".
  if (folder.empty() || folder.back() != '/') folder += '/';
  return folder;
}

}  // namespace

std::string GetRunDirectory() {
  // The override is checked on every call, so tests may switch it at any time; the static is
  // filled on the first call without one.
  if (!RunDirectoryOverride().empty()) return RunDirectoryOverride();
  static const std::string folder = ExecutableFolder();
  return folder;
}

void SetRunDirectoryForTests(const std::string& folder) {
  std::string f = folder;
  while (f.size() > 1 && f.back() == '/') f.pop_back();
  RunDirectoryOverride() = f;
}

std::string RunPath(const std::string& name) { return GetRunDirectory() + "/" + name; }

std::string SettingsFilePath() { return RunPath("配置.ini"); }

LockAttempt LockRunDirectory(const std::string& lock_name) {
  return CurrentEnv()->LockFile(RunPath(lock_name), 0);
}

std::string GetHomeDirectory() {
  std::string folder = CurrentEnv()->Variable("HOME").value_or("");
  while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  return folder;
}

bool FileExists(const std::string& path) {
  if (path.empty()) return false;
  size_t slash = path.rfind('/');
  std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
  // Only the last component is checked for wildcards; '*' or '?' in an earlier folder is passed on
  // as a literal name.
  if (!HasWildcard(last)) return CurrentEnv()->Exists(path);
  return WildcardExists(ParentFolder(path), last);
}

bool MakeDirectory(const std::string& path) {
  // The parent is synced only after the folder is made, so that the new entry itself survives a
  // crash.
  return !path.empty() && CurrentEnv()->MakeDirectory(path) &&
         CurrentEnv()->SyncDirectory(ParentFolder(path));
}

Replacement CopyDiskFile(const std::string& from, const std::string& to) {
  auto source = CurrentEnv()->Open(from, OpenMode::kRead);
  // A source that cannot be opened leaves to untouched.
  if (!source) return Replacement::kOldKept;
  return ReplaceFileWith(to, Durability::kDurable, [&](File& copy) {
    ByteSet piece(kCopyPiece);
    // Reads 1 MiB pieces at offsets 0, 1 MiB, 2 MiB and so on; a short read ends the copy. A 2.5
    // MiB file takes three reads, while an exactly 2 MiB file takes a third read that gets 0 bytes
    // and writes nothing.
    for (uint64_t at = 0;; at += piece.size()) {
      size_t got = 0;
      if (!source->ReadAt(at, piece.data(), piece.size(), &got)) return false;
      if (got > 0 && !copy.WriteAt(at, piece.data(), got)) return false;
      if (got < piece.size()) return true;
    }
  });
}

bool DeleteDiskFile(const std::string& path) { return !path.empty() && CurrentEnv()->Remove(path); }

ByteSet ReadFileToBinary(const std::string& path) {
  ByteSet bytes;
  // A partial read is dropped, so callers get either the whole file or nothing.
  if (!ReadWholeFile(path, &bytes)) bytes.clear();
  return bytes;
}

Replacement WriteBinaryToFile(const std::string& path, const ByteSet& bytes,
                              Durability durability) {
  if (path.empty()) return Replacement::kOldKept;
  return ReplaceFile(path, bytes, durability);
}

// The temporary folder is the user's own, as on the desktop the programs come from: a shared
// folder would let another user create or link the programs' fixed-name files first.
std::string GetSpecialFolder(int kind) {
  // Only kind 11 is handled.
  if (kind != 11) return "";
  const std::string runtime = Variable("XDG_RUNTIME_DIR");
  // The session's runtime folder is tried first; if its private subfolder cannot be made, the
  // shared temporary folder is used instead.
  if (!runtime.empty() && CurrentEnv()->MakePrivateDirectory(runtime + "/rentdesk"))
    return runtime + "/rentdesk/";
  std::string shared = Variable("TMPDIR");
  if (shared.empty()) shared = "/tmp";
  std::string user = Variable("USER");
  // A USER containing '/' would reach outside the folder name, so it is dropped, which leaves
  // plain "rentdesk".
  if (user.find('/') != std::string::npos) user.clear();
  const std::string own = WithTrailingSlash(shared) + "rentdesk" + (user.empty() ? "" : "-" + user);
  // own has no trailing slash until this point.
  return CurrentEnv()->MakePrivateDirectory(own) ? own + "/" : "";
}

std::string BrowseForFolder(const std::string& title, bool list_files) {
  return CurrentPlatform().BrowseForFolder(title, list_files);
}
