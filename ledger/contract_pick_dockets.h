#pragma once
// The working docket file: the picked contract's dockets written out from its 数据 field,
// open under kWorkingDocketAlias while a docket window is open, and stored back after every
// docket the entry window stores and when it closes.
#include <string>

// The working docket file's path: the run directory + "/出租数据.rdb".
std::string WorkingDocketFile();
// Sets PickedContract's name from its record, writes that contract's dockets out as the
// working file and opens it (it becomes the current table). Shows "选择合同写出数据库失败"
// or "选择合同打开数据库失败" and returns false when either step fails.
bool OpenPickedContractDockets();
// What became of a store of the working file into the picked contract.
enum class DocketStore {
  kStored,     // 数据 holds the working file
  kNotStored,  // 数据 keeps its former bytes
  // 数据 holds its former bytes or the working file, as the disk now shows: a write failed
  // after it could have reached the disk, in this store or in an earlier one since the pick
  kUncertain,
};
// Stores the working file's bytes into the picked contract's 数据, open or closed (the contract
// table is current afterwards). Shows nothing; a working file that cannot be read as a table is
// not stored.
DocketStore StoreWorkingDockets();
