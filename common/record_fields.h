#pragma once
// The names the programs keep on the disk, each written here once: the files of the tables and
// the aliases they are opened under, the working copies of a contract's dockets, the sections
// and keys of the settings file (itself SettingsFilePath(), common/files.h), and the fields of
// the three tables in stored order, each with its 1-based number and its stored name. The
// stored templates carry exactly these fields; code reads a field by number or, where a window
// looks it up by name, by name: both reach the same field.
#include "common/quantities.h"

// ContractTable: 合同.rdb with its companion 合同.rdt, open under "合同" for rentdesk's whole run.
inline constexpr const char* kContractTableFile = "合同.rdb";
inline constexpr const char* kContractCompanionFile = "合同.rdt";
inline constexpr const char* kContractAlias = "合同";
// The empty DocketTable written at start-up and given to a contract that has no dockets yet.
inline constexpr const char* kDocketTemplateFile = "出租单数据.rdb";
// The working docket file: a contract's dockets written out from its 数据 (by the contract pick
// and by every settlement run).
inline constexpr const char* kWorkingDocketFile = "出租数据.rdb";
inline constexpr const char* kWorkingDocketAlias = "出租数据";
// The working docket file's copy sorted by date (docket editing and the settlement).
inline constexpr const char* kSortedDocketFile = "出租单临时数据.rdb";
inline constexpr const char* kSortedDocketAlias = "出租单临时数据";
// TallyTable: 码单数据库.rdb with its companion 码单数据库.RDT, opened without an alias.
inline constexpr const char* kTallyTableFile = "码单数据库.rdb";
inline constexpr const char* kTallyCompanionFile = "码单数据库.RDT";

// rentdesk's section of the settings file and its keys.
inline constexpr const char* kUserSettingsSection = "用户设置";
inline constexpr const char* kUserNameKey = "用户名";
inline constexpr const char* kCompanyNameKey = "单位名称";
inline constexpr const char* kUsePasswordKey = "使用密码";
inline constexpr const char* kPasswordKey = "密码";
inline constexpr const char* kBackupFolderKey = "备份目录";
// The two values of 使用密码: the login asks for the password only with the first.
inline constexpr const char* kPasswordUsed = "是";
inline constexpr const char* kPasswordNotUsed = "否";
// tallybench's sections and keys: its version, written at every start, and the handling fee per
// tonne.
inline constexpr const char* kVersionSection = "版本号";
inline constexpr const char* kVersionKey = "tallybench";
inline constexpr const char* kTallyConfigSection = "config";
inline constexpr const char* kHandlingFeePriceKey = "价格";

struct RecordField {
  int number;        // 1-based position in the record
  const char* name;  // as stored; looked up without regard to letter case
};

// ContractRecord.
inline constexpr RecordField kContractNumber{1, "合同号"};
inline constexpr RecordField kContractUnitName{2, "建筑单位名称"};
inline constexpr RecordField kContractStartDate{3, "合同开始日期"};
inline constexpr RecordField kContractMissingScrewPrice{4, "差螺丝赔偿单价"};
inline constexpr RecordField kContractPipeRent{5, "钢管租金"};
inline constexpr RecordField kContractFastenerRent{6, "扣件租金"};
inline constexpr RecordField kContractJackBaseRent{7, "顶托租金"};
inline constexpr RecordField kContractIBeamRent{8, "工字钢租金"};
// The four daily rents, in material order.
inline constexpr RecordField kContractRents[kMaterialCount] = {
    kContractPipeRent, kContractFastenerRent, kContractJackBaseRent, kContractIBeamRent};
inline constexpr RecordField kContractRemark{9, "备注"};
inline constexpr RecordField kContractWashPrice{10, "扣件洗油费"};
inline constexpr RecordField kContractSerial{11, "合同序号"};
// The contract's whole docket table file, as bytes.
inline constexpr RecordField kContractDockets{12, "数据"};
inline constexpr int kContractFieldCount = 12;

// DocketRecord (the docket template and the working copies).
inline constexpr RecordField kDocketNumber{1, "单号"};
inline constexpr RecordField kDocketDate{2, "日期"};
// True for an issue (出库), false for a return (入库).
inline constexpr RecordField kDocketDirection{3, "出入"};
// The quantities are signed: a return's are stored negative.
inline constexpr RecordField kDocketPipeQuantity{4, "钢管数量"};
inline constexpr RecordField kDocketFastenerQuantity{5, "扣件数量"};
inline constexpr RecordField kDocketJackBaseQuantity{6, "顶托数量"};
inline constexpr RecordField kDocketIBeamQuantity{7, "工字钢数量"};
// The four quantities, in material order.
inline constexpr RecordField kDocketQuantities[kMaterialCount] = {
    kDocketPipeQuantity, kDocketFastenerQuantity, kDocketJackBaseQuantity, kDocketIBeamQuantity};
inline constexpr RecordField kDocketMissingScrews{8, "差螺丝赔偿"};
inline constexpr RecordField kDocketRemark{9, "其它备注"};
inline constexpr int kDocketFieldCount = 9;

// TallyRecord.
inline constexpr RecordField kTallyDate{1, "日期"};
// The grid save file of the tally.
inline constexpr RecordField kTallyGrid{2, "码单数据"};
inline constexpr RecordField kTallyFasteners{3, "扣件"};
inline constexpr RecordField kTallyMetres{4, "钢管"};
// True for the single layout.
inline constexpr RecordField kTallySingleLayout{5, "单双"};
inline constexpr RecordField kTallyUnitName{6, "单位名称"};
inline constexpr int kTallyFieldCount = 6;
