#pragma once
// The question both docket windows ask before they store dockets that would leave more
// material returned than issued.
#include <array>

#include "common/quantities.h"

// Who asks: the docket entry window before it stores a docket ("……你确定要录入吗？……"), the
// docket edit window before it saves ("……你确定要保存吗？……").
enum class NegativeRentAsker { kDocketEntry, kDocketEdit };

// Asks one OK/Cancel question for each material, in material order, whose on-rent balance
// lies below -kTolerance: "<material>入库数量比出库数量多了", the excess, and the closing of
// the asker's question, which starts with the material's unit word. False as soon as the
// clerk cancels.
bool ConfirmNegativeRents(const std::array<double, kMaterialCount>& balance,
                          NegativeRentAsker asker);
