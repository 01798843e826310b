#pragma once
// Start-up: the checks before any window, and what the main window's creation does after the
// login has closed.

// Before any window: false, after a message naming the missing file, when 合同.rdb or 合同.rdt
// is missing while the other holds contracts' dockets; the program then ends touching nothing.
bool ContractFilesMayBeCompleted();
// Writes the table files the run directory must hold (合同.rdb, 出租单数据.rdb, 合同.rdt) from
// the stored templates when missing; "写入失败，" for each that cannot be written.
void WriteMissingTableFiles();
// Opens the contract table under "合同" for the whole run; "打开合同失败" when it cannot be
// opened. Nothing is opened when the main window is already gone.
void OpenContractTable();
