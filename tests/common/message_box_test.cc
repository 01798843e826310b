/*
 * Checks ShowMessageBox against a FakePlatform that records each box and returns its preset
 * button. It checks how the desktop's answer numbers map onto MessageBoxAnswer, which Windows flag
 * numbers the flags become, the default title, and how each kind of Value is turned into the box
 * text.
 */
#include "common/message_box.h"

#include <gtest/gtest.h>

#include <string>

#include "common/dates.h"
#include "tests/common/fake_platform.h"

namespace {

// The desktop's answer comes back as it is, by its number 0 OK ... 6 No; a number outside them
// counts as OK.
TEST(MessageBoxTest, AnswersKeepTheirNumbers) {
  using A = MessageBoxAnswer;
  struct Case {
    int given;  // the desktop's answer, by number
    MessageBoxAnswer result;
  } cases[] = {{0, A::kOk},  {1, A::kCancel}, {2, A::kAbort}, {3, A::kRetry}, {4, A::kIgnore},
               {5, A::kYes}, {6, A::kNo},     {7, A::kOk},    {-1, A::kOk},   {11, A::kOk}};
  FakePlatform platform;
  for (const Case& c : cases) {
    // The int is cast straight into the enum, so out-of-range numbers such as 7, -1 and 11 reach
    // ShowMessageBox as they are.
    platform.button = static_cast<MessageBoxAnswer>(c.given);
    EXPECT_EQ(ShowMessageBox("确定要删除吗？", MessageBoxFlags::kOkCancel), c.result) << c.given;
  }
}

// The flags reach the desktop as the Windows message-box numbers.
TEST(MessageBoxTest, TaskModalUnlessSystemModal) {
  using F = MessageBoxFlags;
  FakePlatform platform;
  ShowMessageBox("添加成功");
  ShowMessageBox("密码错误", F::kIconStop);
  ShowMessageBox("x", F::kYesNo | F::kIconQuestion | F::kSystemModal, "询问：");
  ASSERT_EQ(platform.boxes.size(), 3u);
  EXPECT_EQ(platform.boxes[0].text, "添加成功");
  // With no flags given, the box is task-modal (0x2000) with the default title.
  EXPECT_EQ(static_cast<int>(platform.boxes[0].flags), 0x2000);
  EXPECT_EQ(platform.boxes[0].title, "信息：");
  EXPECT_EQ(static_cast<int>(platform.boxes[1].flags), 0x2000 | 16);
  // System-modal (0x1000) takes the place of the task-modal bit, so 0x2000 is absent here.
  EXPECT_EQ(static_cast<int>(platform.boxes[2].flags), 4 | 32 | 0x1000);
  EXPECT_EQ(platform.boxes[2].title, "询问：");
}

TEST(MessageBoxTest, ValuesShowAsText) {
  struct Case {
    Value v;
    std::string text;
  } cases[] = {
      {Value{0.1 + 0.2}, "0.3"},
      {Value{int32_t{42}}, "42"},
      {Value{MakeDateTime(2014, 1, 5)}, "2014年1月5日"},
      {Value{true}, "真"},
      {Value{std::string("找不到tallybench。")}, "找不到tallybench。"},
      {Value{}, ""},
  };
  FakePlatform platform;
  for (const Case& c : cases) {
    ShowMessageBox(c.v);
    EXPECT_EQ(platform.boxes.back().text, c.text);
    EXPECT_EQ(platform.boxes.back().title, "信息：");
  }
  ShowMessageBox(std::string("text"), MessageBoxFlags::kOk, "t");
  EXPECT_EQ(platform.boxes.back().text, "text");
  EXPECT_EQ(platform.boxes.back().title, "t");
}

}  // namespace
