#pragma once
// Message boxes. Flags and answers keep the Windows message-box numbers, from the programs
// through the platform to the desktop.
#include <string>

#include "common/value.h"

// What a box shows, combined with |: one set of buttons (the low four bits), at most one icon
// (the next four) and, when asked, system-modal (ShowMessageBox makes every other box
// task-modal).
enum class MessageBoxFlags : int {
  kOk = 0,
  kOkCancel = 1,
  kAbortRetryIgnore = 2,
  kYesNoCancel = 3,
  kYesNo = 4,
  kRetryCancel = 5,
  kIconStop = 0x10,
  kIconQuestion = 0x20,
  kIconExclamation = 0x30,
  kIconInformation = 0x40,
  kSystemModal = 0x1000,
  kTaskModal = 0x2000,
};
constexpr MessageBoxFlags operator|(MessageBoxFlags a, MessageBoxFlags b) {
  return static_cast<MessageBoxFlags>(static_cast<int>(a) | static_cast<int>(b));
}
// The buttons of the flags (kOk ... kRetryCancel).
constexpr MessageBoxFlags ButtonsOf(MessageBoxFlags f) {
  return static_cast<MessageBoxFlags>(static_cast<int>(f) & 0x0F);
}
// The icon of the flags (kIconStop ... kIconInformation; kOk, no bit, for none).
constexpr MessageBoxFlags IconOf(MessageBoxFlags f) {
  return static_cast<MessageBoxFlags>(static_cast<int>(f) & 0xF0);
}
// True when the flags carry all the bits of `bits`.
constexpr bool HasFlags(MessageBoxFlags f, MessageBoxFlags bits) {
  return (static_cast<int>(f) & static_cast<int>(bits)) == static_cast<int>(bits);
}

// The button that closed a box.
enum class MessageBoxAnswer : int { kOk = 0, kCancel, kAbort, kRetry, kIgnore, kYes, kNo };

// Shows the message (as ToText shows it) with the flags and title ("信息：" by default) and
// returns the button pressed (kOk for an answer the desktop does not name).
MessageBoxAnswer ShowMessageBox(const std::string& message,
                                MessageBoxFlags flags = MessageBoxFlags::kOk,
                                const std::string& title = "信息：");
MessageBoxAnswer ShowMessageBox(const char* message, MessageBoxFlags flags = MessageBoxFlags::kOk,
                                const std::string& title = "信息：");
// Any value: numbers, dates, bools and byte sets as ToText writes them; an omitted value shows
// an empty message.
MessageBoxAnswer ShowMessageBox(const Value& message, MessageBoxFlags flags = MessageBoxFlags::kOk,
                                const std::string& title = "信息：");
