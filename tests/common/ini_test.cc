/*
 * Exercises ReadIniItem, WriteIniItem and WriteIniItems against real files in a per-test scratch
 * folder. WriteRaw puts exact bytes on disk to stand for hand-edited, UTF-8 or malformed files,
 * and Utf8FileText reads the result back through FromGbk so expectations can be plain UTF-8
 * literals. FailingWriteEnv and UnreadableEnv, installed with EnvSwap, and ScopedFaultEnv replace
 * the file layer to show that a failed or refused write leaves the old bytes in place.
 */
#include "common/ini.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "common/env.h"
#include "common/files.h"
#include "common/text.h"
#include "tests/common/fault_env.h"
#include "tests/common/scratch_folder.h"

namespace {

// The raw bytes are converted from GBK, so comparing the result with a UTF-8 literal checks what
// the file really holds.
std::string Utf8FileText(const std::string& path) {
  ByteSet b = ReadFileToBinary(path);
  return FromGbk(std::string(b.begin(), b.end()));
}

// A failed assertion here returns only from this helper, but it still marks the calling test as
// failed.
void WriteRaw(const std::string& path, const std::string& bytes) {
  ASSERT_TRUE(WriteBinaryToFile(path, ByteSet(bytes.begin(), bytes.end())));
}

class IniTest : public ::testing::Test {
 protected:
  // Declared before ini_, so the folder exists when ini_ is built from it; each test constructs
  // its own fixture and so its own folder.
  ScratchFolder dir_;
  std::string ini_ = dir_.File("配置.ini");
};

// Reading never creates the file, and with no default argument a missing item reads as empty text.
TEST_F(IniTest, MissingFileGivesTheDefault) {
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名", "管理员"), "管理员");
  EXPECT_FALSE(FileExists(ini_));
}

TEST_F(IniTest, WriteThenReadThenDelete) {
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "用户名", "张三"));
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "密码", "123"));
  ASSERT_TRUE(WriteIniItem(ini_, "config", "价格", "12.5"));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "张三");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码"), "123");
  EXPECT_EQ(ReadIniItem(ini_, "config", "价格"), "12.5");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "公司名称", "无"), "无");
  // A new file gets sections in the order they were first written, keys in write order, and bare
  // \n line ends.
  EXPECT_EQ(Utf8FileText(ini_), "[用户设置]\n用户名=张三\n密码=123\n[config]\n价格=12.5\n");

  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "用户名", "李四"));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "李四");

  // A nullopt value deletes only that key.
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "密码", std::nullopt));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码", "def"), "def");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "李四");

  // A nullopt key drops the whole section, header included, so only [config] is left.
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", std::nullopt, std::nullopt));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名", "def"), "def");
  EXPECT_EQ(Utf8FileText(ini_), "[config]\n价格=12.5\n");
}

TEST_F(IniTest, TheFileIsGbkOnDisk) {
  ASSERT_TRUE(WriteIniItem(ini_, "版本号", "tallybench", "3.0"));
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "公司名称", "合同"));
  ByteSet b = ReadFileToBinary(ini_);
  std::string bytes(b.begin(), b.end());
  EXPECT_EQ(bytes, ToGbk("[版本号]\ntallybench=3.0\n[用户设置]\n公司名称=") + "\xBA\xCF\xCD\xAC\n");
  // A hand-written file with \r\n line ends reads without the \r on the value.
  WriteRaw(ini_, ToGbk("[用户设置]\r\n公司名称=钢管租赁\r\n"));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "公司名称"), "钢管租赁");
}

TEST_F(IniTest, WindowsProfileConventions) {
  WriteRaw(ini_, ToGbk("top=no section\r\n"
                       "[Config]\r\n"
                       "  Price  =  12.5  \r\n"
                       "price=second\r\n"
                       "; a note\r\n"
                       "[config]\r\n"
                       "other=in duplicate\r\n"
                       "[用户设置]\r\n"
                       "用户名=张三"));                     // no newline at the end
  // Names match without regard to case, and the first match wins: Price in [Config] is found
  // before price.
  EXPECT_EQ(ReadIniItem(ini_, "CONFIG", "PRICE"), "12.5");  // blanks around '=' are no one's
  // The later [config] section is never searched, so other gives the default.
  EXPECT_EQ(ReadIniItem(ini_, "config", "other", "first section only"), "first section only");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "张三");
  // Leading blanks and line breaks in the given section and key are trimmed before matching.
  EXPECT_EQ(ReadIniItem(ini_, " \t用户设置", "\n用户名"), "张三");
  // A line above the first header belongs to no section.
  EXPECT_EQ(ReadIniItem(ini_, "config", "top", "none"), "none");
  // A blank section, an empty key or a blank path reads as empty text, not as the default.
  EXPECT_EQ(ReadIniItem(ini_, "  ", "用户名", "def"), "");
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "", "def"), "");
  EXPECT_EQ(ReadIniItem(" ", "用户设置", "用户名", "def"), "");
}

// A value with blanks at either end, or one that starts and ends with a quote, is wrapped in one
// more pair of quotes; reading strips only that pair. A lone quote or an unclosed leading quote is
// written bare.
TEST_F(IniTest, AValueReadsBackWithItsBlanksAndQuotes) {
  const struct {
    const char* value;
    const char* line;  // as the file holds it
  } cases[] = {
      {"是 ", "密码=\"是 \""}, {" lead", "密码=\" lead\""}, {"\tboth ", "密码=\"\tboth \""},
      {"   ", "密码=\"   \""}, {"\"q\"", "密码=\"\"q\"\""}, {"\"\"", "密码=\"\"\"\""},
      {"\"", "密码=\""},       {"a b", "密码=a b"},         {"", "密码="},
      {"\"x", "密码=\"x"},
  };
  for (const auto& c : cases) {
    // Each write replaces the previous case's value, so the file holds exactly one item line.
    ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "密码", c.value));
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码"), c.value) << c.line;
    EXPECT_EQ(Utf8FileText(ini_), std::string("[用户设置]\n") + c.line + "\n");
  }
}

// Blanks around '=' and around the value belong to neither key nor value, as the profile
// format has it, so hand-edited files read as they look; double quotes keep a value whole.
TEST_F(IniTest, HandEditedLinesReadAsTheyLook) {
  const struct {
    const char* line;
    const char* value;
  } cases[] = {
      {"密码 = 123", "123"},           {"密码\t=\t123\t", "123"}, {"  密码=123  ", "123"},
      {"密码 = \" 12 3 \"", " 12 3 "}, {"密码=\"\"", ""},         {"密码 =", ""},
      {"密码=\"123", "\"123"},         {"密码='123'", "'123'"},   {"密码=1 = 2", "1 = 2"},
  };
  // Only the first '=' splits the line, so 1 = 2 stays whole; an unclosed quote and single quotes
  // are kept as typed.
  for (const auto& c : cases) {
    WriteRaw(ini_, ToGbk(std::string("[用户设置]\r\n") + c.line + "\r\n"));
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码", "def"), c.value) << c.line;
  }
}

// Editors save UTF-8, with or without a byte order mark: such a file reads as UTF-8, and the
// next write stores the whole file as GBK.
TEST_F(IniTest, AUtf8FileReadsAndIsWrittenBackAsGbk) {
  // 김 is a character GBK cannot hold, so it shows what the rewrite loses.
  const std::string body =
      "[用户设置]\r\n使用密码=是\r\n密码 = 旧密\r\n用户名=김 经理\r\n[config]\r\n价格=12\r\n";
  // The same body is tried with and without a UTF-8 byte order mark.
  for (const std::string& file : {"\xEF\xBB\xBF" + body, body}) {
    WriteRaw(ini_, file);
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "使用密码"), "是");
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码"), "旧密");
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "김 经理") << "read as it stands";
    ASSERT_TRUE(WriteIniItem(ini_, "config", "价格", "15"));
    ByteSet b = ReadFileToBinary(ini_);
    // The rewrite drops the mark, turns 김 into '?', and keeps the \r\n ends and the spaced 密码 line
    // byte for byte.
    EXPECT_EQ(std::string(b.begin(), b.end()),
              ToGbk("[用户设置]\r\n使用密码=是\r\n密码 = 旧密\r\n用户名=? 经理\r\n[config]\r\n"
                    "价格=15\r\n"));
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "密码"), "旧密");
  }
  // GBK bytes are no UTF-8, so a GBK file is never taken for one.
  WriteRaw(ini_, ToGbk("[用户设置]\n单位名称=钢管租赁\n"));
  // The GBK bytes here are not valid UTF-8, so the file is read as GBK.
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "单位名称"), "钢管租赁");
}

TEST_F(IniTest, APathGbkLacksIsUsedAsItStands) {
  const std::string folder = dir_.File("김철수");
  ASSERT_TRUE(MakeDirectory(folder));
  const std::string ini = folder + "/配置.ini";
  ASSERT_TRUE(WriteIniItem(ini, "用户设置", "单位名称", "永安"));
  EXPECT_EQ(ReadIniItem(ini, "用户设置", "单位名称"), "永安");
  // Leading blanks are trimmed from the path too.
  EXPECT_EQ(ReadIniItem(" \t" + ini, "用户设置", "单位名称"), "永安");
  EXPECT_TRUE(FileExists(ini));
}

// The file has no trailing newline, a comment line and mixed-case names.
TEST_F(IniTest, WritingKeepsEveryOtherLine) {
  std::string before = "; settings\r\n[a]\r\nx=1\r\n\r\n[B]\r\ny=2\r\n\r\n[c]\r\nz=3";
  WriteRaw(ini_, before);
  ASSERT_TRUE(WriteIniItem(ini_, "b", "Y", "20"));
  ASSERT_TRUE(WriteIniItem(ini_, "a", "w", "0"));
  ASSERT_TRUE(WriteIniItem(ini_, "c", "v", "9"));
  ASSERT_TRUE(WriteIniItem(ini_, "d", "u", "8"));
  // New keys go right after their section's last item, before its blank lines. [B] keeps the
  // file's spelling while Y takes the caller's. z=3 gains a line end, and the new [d] goes at the
  // end with \r\n like the rest.
  EXPECT_EQ(Utf8FileText(ini_),
            "; settings\r\n[a]\r\nx=1\r\nw=0\r\n\r\n[B]\r\nY=20\r\n\r\n[c]\r\nz=3\r\nv=9\r\n"
            "[d]\r\nu=8\r\n");
}

// Deleting a missing key or section reports success and neither creates nor changes the file.
TEST_F(IniTest, DeletingWhatIsNotThereChangesNothing) {
  EXPECT_TRUE(WriteIniItem(ini_, "a", "x", std::nullopt));
  EXPECT_TRUE(WriteIniItem(ini_, "a", std::nullopt, std::nullopt));
  EXPECT_FALSE(FileExists(ini_));
  WriteRaw(ini_, "[a]\nx=1\n");
  EXPECT_TRUE(WriteIniItem(ini_, "a", "y", std::nullopt));
  EXPECT_TRUE(WriteIniItem(ini_, "b", std::nullopt, std::nullopt));
  EXPECT_EQ(Utf8FileText(ini_), "[a]\nx=1\n");
}

// Covers a file with no item, a key without '=', an unclosed header that still opens section s, a
// NUL inside a value, an over-long value that is cut, and an over-long line that does not hide the
// key after it.
TEST_F(IniTest, OddFilesReadWithoutHarm) {
  const std::string long_value(20000, 'v');
  struct Case {
    std::string bytes;
    std::string value;
  } cases[] = {
      {"", "def"},
      {"\n\n\n", "def"},
      {"[s]", "def"},
      {"[s]\nk", "def"},
      {"[s]\nk=", ""},
      {"[s\nk=open bracket", "open bracket"},
      {"\xFF\xFE\n[s]\nk=\xFF\x80", "\uFFFD€"},
      {std::string("[s]\nk=a\0b\n", 10), std::string("a\0b", 3)},
      {"[s]\nk=" + long_value, long_value.substr(0, 10239)},
      {"[s]\n" + std::string(15000, 'x') + "=1\nk=2", "2"},
  };
  for (const Case& c : cases) {
    WriteRaw(ini_, c.bytes);
    EXPECT_EQ(ReadIniItem(ini_, "s", "k", "def"), c.value) << c.bytes.substr(0, 20);
  }
}

// 5118 ASCII bytes plus 3000 GBK characters of 2 bytes each make 11118 bytes. The cut at 10239
// leaves 5121 GBK bytes, which is 2560 whole characters plus one dropped byte, so 10238 bytes
// remain. In UTF-8 each character takes 3 bytes, hence the 3 * 2560 below.
TEST_F(IniTest, ALongValueIsCutAt10239Bytes) {
  std::string value(5118, 'a');
  for (int i = 0; i < 3000; ++i) value += "合";  // 5118 + 6000 bytes in GBK
  ASSERT_TRUE(WriteIniItem(ini_, "s", "k", value));
  std::string read = ReadIniItem(ini_, "s", "k");
  EXPECT_EQ(GetTextLength(read), 10239 - 1);  // the half character at the cut is dropped
  EXPECT_EQ(read, value.substr(0, 5118 + 3 * 2560));
}

// Each refused call leaves no file behind, while '=' and brackets inside a value are accepted.
TEST_F(IniTest, NamesWithBracketsOrLineBreaksAreRefused) {
  EXPECT_FALSE(WriteIniItem(ini_, "a]b", "k", "v"));
  EXPECT_FALSE(WriteIniItem(ini_, "s", "k=1", "v"));
  EXPECT_FALSE(WriteIniItem(ini_, "s", "[k", "v"));
  EXPECT_FALSE(WriteIniItem(ini_, "s", "k", "v\n[用户设置]\n密码=1"));
  EXPECT_FALSE(WriteIniItem(ini_, "s\r", "k", "v"));
  EXPECT_FALSE(WriteIniItem(ini_, "", "k", "v"));
  EXPECT_FALSE(WriteIniItem(ini_, "s", " ", "v"));
  EXPECT_FALSE(WriteIniItem("", "s", "k", "v"));
  EXPECT_FALSE(FileExists(ini_));
  EXPECT_TRUE(WriteIniItem(ini_, "s", "k", "a=b [c]"));
  EXPECT_EQ(ReadIniItem(ini_, "s", "k"), "a=b [c]");
}

TEST_F(IniTest, NamesGbkLacksStillMatchWhatWasWritten) {
  ASSERT_TRUE(WriteIniItem(ini_, "s😀", "k", "1"));
  ASSERT_TRUE(WriteIniItem(ini_, "s😀", "k", "2"));
  EXPECT_EQ(ReadIniItem(ini_, "s😀", "k"), "2");
  // The stored name is s?, yet reading by s😀 still finds it, because the name is matched against
  // what the write stored.
  EXPECT_EQ(Utf8FileText(ini_), "[s?]\nk=2\n");
}

// A name that is not UTF-8 is no text of the programs: its bytes would read back as the '?' of
// a section or key GBK lacks (or as another character), so it names nothing. Writing by it
// changes no byte and reading by it gives the default, whatever the file holds.
TEST_F(IniTest, ANameThatIsNotUtf8NamesNothing) {
  // [?] and ?=1 would catch any name that turned into '?', and the raw line tests a name read byte
  // for byte.
  const std::string before = "[?]\n?=1\n[s]\nk=2\n\xB0\xA1=3\n";
  const char* const names[] = {"\xAA\xBC", "\xFF", "\xB0\xA1", "用\xE6"};
  for (const char* name : names) {
    SCOPED_TRACE(testing::PrintToString(std::string(name)));
    WriteRaw(ini_, before);
    EXPECT_EQ(ReadIniItem(ini_, name, "?", "def"), "def");
    EXPECT_EQ(ReadIniItem(ini_, "s", name, "def"), "def");
    EXPECT_FALSE(WriteIniItem(ini_, name, std::nullopt, std::nullopt));
    EXPECT_FALSE(WriteIniItem(ini_, name, "k", "v"));
    EXPECT_FALSE(WriteIniItem(ini_, "s", name, "v"));
    EXPECT_FALSE(WriteIniItem(ini_, "s", name, std::nullopt));
    // One bad name refuses the whole batch.
    EXPECT_FALSE(WriteIniItems(ini_, "s", {{"k", "3"}, {name, "v"}}));
    const ByteSet b = ReadFileToBinary(ini_);
    EXPECT_EQ(std::string(b.begin(), b.end()), before);
  }
}

// Several items go in with one replacement of the file, in order, or none does.
TEST_F(IniTest, SeveralItemsAreWrittenAllOrNone) {
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "密码", "old"));
  ASSERT_TRUE(
      WriteIniItems(ini_, "用户设置", {{"用户名", "张三"}, {"单位名称", "永安"}, {"密码", "新"}}));
  // The existing 密码 is updated where it stands, and new keys follow in the order given.
  EXPECT_EQ(Utf8FileText(ini_), "[用户设置]\n密码=新\n用户名=张三\n单位名称=永安\n");
  EXPECT_FALSE(WriteIniItems(ini_, "用户设置", {{"用户名", "李四"}, {"k=1", "v"}}));
  EXPECT_FALSE(WriteIniItems(ini_, "a]b", {{"用户名", "李四"}}));
  EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "张三");
  // A passing call is run first to count its writes; the loop then fails each of them in turn.
  int writes = 0;
  {
    ScopedFaultEnv env;
    ASSERT_TRUE(WriteIniItems(ini_, "用户设置", {{"用户名", "李四"}, {"单位名称", "宏达"}}));
    writes = env->writes();
  }
  for (int n = 1; n <= writes; ++n) {
    SCOPED_TRACE(n);
    // The file is reset to the old pair before each injected failure.
    ASSERT_TRUE(WriteIniItems(ini_, "用户设置", {{"用户名", "张三"}, {"单位名称", "永安"}}));
    ScopedFaultEnv env;
    env->FailWrite(n);
    EXPECT_FALSE(WriteIniItems(ini_, "用户设置", {{"用户名", "李四"}, {"单位名称", "宏达"}}));
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名") + ReadIniItem(ini_, "用户设置", "单位名称"),
              "张三永安");
  }
}

TEST_F(IniTest, GbkSecondBytesAreNotTakenForBrackets) {
  const std::string bracket = FromGbk("\x81\x5D");  // its second byte is ']'
  ASSERT_EQ(GetTextLength(bracket), 2);
  ASSERT_TRUE(WriteIniItem(ini_, bracket + "x", "k", "1"));
  EXPECT_EQ(ReadIniItem(ini_, bracket + "x", "k"), "1");
  // A name that is only a prefix of the stored section does not match it.
  EXPECT_EQ(ReadIniItem(ini_, bracket, "k", "def"), "def");
}

// Lets reads through but fails every write, as a full disk does.
class FailingWriteEnv : public EnvWrapper {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    // Every mode other than reading is refused, so no file can be created or rewritten.
    if (mode != OpenMode::kRead) return nullptr;
    return PosixEnv()->Open(path, mode);
  }
  bool MakeDirectory(const std::string&) override { return false; }
  bool Remove(const std::string&) override { return false; }
  bool Rename(const std::string&, const std::string&) override { return false; }
};

// Has the file but cannot read it.
class UnreadableEnv : public FailingWriteEnv {
 public:
  std::unique_ptr<File> Open(const std::string& path, OpenMode mode) override {
    // Reading is refused while writing and renaming reach the real file, so any write attempt
    // could land.
    return mode == OpenMode::kRead ? nullptr : PosixEnv()->Open(path, mode);
  }
  bool Rename(const std::string& a, const std::string& b) override {
    return PosixEnv()->Rename(a, b);
  }
};

// Must be declared after the env it installs, so it resets the current env before that env is
// destroyed.
class EnvSwap {
 public:
  explicit EnvSwap(Env* env) { SetCurrentEnv(env); }
  ~EnvSwap() { SetCurrentEnv(nullptr); }
};

TEST_F(IniTest, AFailedWriteLeavesTheOldFile) {
  ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "用户名", "张三"));
  ByteSet before = ReadFileToBinary(ini_);
  {
    FailingWriteEnv failing;
    EnvSwap swap(&failing);
    EXPECT_FALSE(WriteIniItem(ini_, "用户设置", "用户名", "李四"));
    // Deleting a section fails the same way, while reading still works.
    EXPECT_FALSE(WriteIniItem(ini_, "用户设置", std::nullopt, std::nullopt));
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "用户名"), "张三");
  }
  EXPECT_EQ(ReadFileToBinary(ini_), before);
}

// A write that fails at any of its writes leaves the file as it was, a UTF-8 one too; with no
// failure the whole file is GBK afterwards.
TEST_F(IniTest, AWriteFailingAtAnyPointLeavesTheFileAsItWas) {
  const std::string before = "\xEF\xBB\xBF[用户设置]\n单位名称=永安\n";
  int writes = 0;
  {
    WriteRaw(ini_, before);
    ScopedFaultEnv env;
    ASSERT_TRUE(WriteIniItem(ini_, "用户设置", "密码", " 1 2 "));
    writes = env->writes();
  }
  ASSERT_GT(writes, 0);
  // A successful write converts the file to GBK without the mark and quotes the blank-edged value.
  EXPECT_EQ(Utf8FileText(ini_), "[用户设置]\n单位名称=永安\n密码=\" 1 2 \"\n");
  for (int n = 1; n <= writes; ++n) {
    WriteRaw(ini_, before);
    ScopedFaultEnv env;
    env->FailWrite(n);
    EXPECT_FALSE(WriteIniItem(ini_, "用户设置", "密码", " 1 2 ")) << n;
    ByteSet b = ReadFileToBinary(ini_);
    EXPECT_EQ(std::string(b.begin(), b.end()), before) << n;
    EXPECT_EQ(ReadIniItem(ini_, "用户设置", "单位名称"), "永安");
  }
}

TEST_F(IniTest, AnUnreadableFileIsNotReplaced) {
  ASSERT_TRUE(WriteIniItem(ini_, "a", "x", "1"));
  ByteSet before = ReadFileToBinary(ini_);
  {
    UnreadableEnv unreadable;
    EnvSwap swap(&unreadable);
    EXPECT_EQ(ReadIniItem(ini_, "a", "x", "def"), "def");
    // The file exists but cannot be read, and the write is refused rather than replacing it.
    EXPECT_FALSE(WriteIniItem(ini_, "b", "y", "2"));
  }
  EXPECT_EQ(ReadFileToBinary(ini_), before);
}

}  // namespace
