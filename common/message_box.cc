// Message boxes over the platform.
#include "common/message_box.h"

#include "common/platform.h"
#include "common/text.h"

namespace {

// The answer as the programs test it: one the desktop does not name counts as OK.
MessageBoxAnswer Named(MessageBoxAnswer answer) {
  const int n = static_cast<int>(answer);
  return n >= static_cast<int>(MessageBoxAnswer::kOk) &&
                 n <= static_cast<int>(MessageBoxAnswer::kNo)
             ? answer
             : MessageBoxAnswer::kOk;
}

}  // namespace

MessageBoxAnswer ShowMessageBox(const std::string& message, MessageBoxFlags flags,
                                const std::string& title) {
  if (!HasFlags(flags, MessageBoxFlags::kSystemModal)) flags = flags | MessageBoxFlags::kTaskModal;
  return Named(CurrentPlatform().MessageBox(message, flags, title));
}

MessageBoxAnswer ShowMessageBox(const char* message, MessageBoxFlags flags,
                                const std::string& title) {
  return ShowMessageBox(std::string(message ? message : ""), flags, title);
}

MessageBoxAnswer ShowMessageBox(const Value& message, MessageBoxFlags flags,
                                const std::string& title) {
  return ShowMessageBox(ToText(message), flags, title);
}
