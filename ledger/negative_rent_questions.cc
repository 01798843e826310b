/*
 * Builds each question from a table of texts kept in material order: the prefix, then the absolute
 * excess, then the asker's closing.
 */
#include "ledger/negative_rent_questions.h"

#include <string>

#include "common/message_box.h"
#include "common/text.h"

namespace {

struct QuestionText {
  const char* prefix;
  const char* entry_closing;
  const char* edit_closing;
};
constexpr std::array<QuestionText, kMaterialCount> kQuestions = {{
    {"钢管入库数量比出库数量多了", "米， 你确定要录入吗？这样会产生负租金。",
     "米， 你确定要保存吗？这样会产生负租金。"},
    {"扣件入库数量比出库数量多了", "套， 你确定要录入吗？这样会产生负租金。",
     "套， 你确定要保存吗？这样会产生负租金。"},
    {"顶托入库数量比出库数量多了", "个， 你确定要录入吗？这样会产生负租金。",
     "个， 你确定要保存吗？这样会产生负租金。"},
    {"工字钢入库数量比出库数量多了", "米， 你确定要录入吗？这样会产生负租金。",
     "米， 你确定要保存吗？这样会产生负租金。"},
}};

}  // namespace

bool ConfirmNegativeRents(const std::array<double, kMaterialCount>& balance,
                          NegativeRentAsker asker) {
  for (int m = 0; m < kMaterialCount; ++m) {
    // Balances at or above -kTolerance are treated as zero and ask nothing.
    if (balance[m] >= -kTolerance) continue;
    const QuestionText& q = kQuestions[m];
    const char* closing =
        asker == NegativeRentAsker::kDocketEntry ? q.entry_closing : q.edit_closing;
    const std::string text = q.prefix + ToText(AbsoluteValue(balance[m])) + closing;
    // Any answer but OK stops at once, and later materials are not asked.
    if (ShowMessageBox(text, MessageBoxFlags::kOkCancel) != MessageBoxAnswer::kOk) return false;
  }
  return true;
}
